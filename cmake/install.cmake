# The game looks for share/tendra beside the folder that it runs from.
install(TARGETS tendra DESTINATION bin)
# The bake's record of what it made stays behind: the game does not read it.
install(DIRECTORY ${baked_assets} DESTINATION share PATTERN .baked EXCLUDE)
install(FILES packaging/tendra.desktop DESTINATION share/applications)
install(FILES assets/icon/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tendra.svg)
