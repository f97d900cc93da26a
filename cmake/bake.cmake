# The baker turns assets/ into share/tendra/. It runs on every build and redoes only what has changed;
# both presets share its cache.
tendra_library(bake tools/bake LINKS fmt::fmt PkgConfig::baking tendra::data_formats Threads::Threads)
tendra_program(tendra-bake tools/bake LINKS bake)

if(DEFINED ENV{TENDRA_BAKE_CACHE})
    set(default_cache $ENV{TENDRA_BAKE_CACHE})
else()
    set(default_cache ${PROJECT_SOURCE_DIR}/build/bake-cache)
endif()
set(TENDRA_BAKE_CACHE ${default_cache} CACHE PATH "Where the baker keeps its results")
set(baked_assets ${PROJECT_BINARY_DIR}/share/tendra)

# The libraries that the baker draws and plays with keep memory until exit. Rigs are checked by the game's own
# reader, against the pictures just baked.
add_custom_target(assets ALL
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tendra-bake>
        --source ${PROJECT_SOURCE_DIR}/assets --out ${baked_assets} --cache ${TENDRA_BAKE_CACHE}
    COMMAND tendra-rig --check
    DEPENDS tendra-bake
    COMMENT "Baking assets")
