enable_testing()
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
add_executable(tendra-tests ${test_sources})
target_include_directories(tendra-tests PRIVATE tests)
target_link_libraries(tendra-tests PRIVATE
    driver bake sound_sheet rig_preview PkgConfig::httplib GTest::gmock GTest::gtest_main)
target_precompile_headers(tendra-tests PRIVATE ${library_headers} <gmock/gmock.h> <gtest/gtest.h> <engine/prelude.h>)
# Test bodies gain nothing from the optimiser, and take twice as long to compile with it.
target_compile_options(tendra-tests PRIVATE -O0)
gtest_discover_tests(tendra-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
# The real window, on a display of its own.
add_test(NAME WindowEndsCleanly COMMAND ${PROJECT_SOURCE_DIR}/tests/app/window_exit.sh $<TARGET_FILE:tendra>)
