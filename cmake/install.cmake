# The game looks for share/tendra beside the folder that it runs from.
install(TARGETS tendra DESTINATION bin)
install(DIRECTORY ${baked_assets} DESTINATION share)
install(FILES packaging/tendra.desktop DESTINATION share/applications)
install(FILES assets/icon/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME tendra.svg)
