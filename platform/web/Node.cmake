# The unit suite and the headless runner compiled by emscripten and run under node, to check that
# the browser's compiler and library build the same game. Needs GoogleTest built for WebAssembly
# (scripts/install-web-gtest.sh; CRATELUNE_WEB_GTEST names its prefix). Neither is part of the
# page: both are left out of the default build and made by scripts/test-web-node.sh.
set(CRATELUNE_WEB_GTEST "" CACHE PATH "GoogleTest built for WebAssembly (empty: no node targets)")
if(NOT CRATELUNE_WEB_GTEST)
  return()
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${CRATELUNE_WEB_GTEST}")
find_package(GTest REQUIRED CONFIG PATHS "${CRATELUNE_WEB_GTEST}/lib/cmake/GTest" NO_DEFAULT_PATH)

# Node reads the real disk (the generated assets, scripts, the tests' save folders) through NODERAWFS.
# Node has a fetch of its own, which this emscripten would try on the file: the module is
# compiled at once instead.
set(NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1 -sALLOW_MEMORY_GROWTH=1
                      -sWASM_ASYNC_COMPILATION=0)

file(GLOB_RECURSE NODE_HEADLESS_SOURCES CONFIGURE_DEPENDS platform/headless/*.cpp)
file(GLOB NODE_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
list(REMOVE_ITEM NODE_APP_SOURCES ${CMAKE_SOURCE_DIR}/app/main.cpp)
add_library(cratelune_node_app STATIC EXCLUDE_FROM_ALL ${NODE_APP_SOURCES} ${NODE_HEADLESS_SOURCES} ${FILES_SOURCES}
                                                       platform/web/SyncingStorage.cpp)
target_link_libraries(cratelune_node_app PUBLIC cratelune_game)
target_compile_definitions(cratelune_node_app PRIVATE CRATELUNE_DEFAULT_ASSETS="${CRATELUNE_WEB_ASSETS}")

add_executable(cratelune_node EXCLUDE_FROM_ALL app/main.cpp)
target_link_libraries(cratelune_node PRIVATE cratelune_node_app)
target_link_options(cratelune_node PRIVATE ${NODE_LINK_OPTIONS})

# Left out by name, each for what node cannot give it.
set(NODE_LEFT_OUT_SOURCES
    tests/app_headless.cpp          # runs the native binary
    tests/curl_library_loading.cpp  # libcurl, opened at run time
    tests/engine_sceneservice_death.cpp  # a death test, which forks
    tests/leaderboard_loopback.cpp  # libcurl against a loopback server on a thread
    tests/leaderboard_screen.cpp    # libcurl against a loopback server on a thread
    tests/sdl_draw_flipbook.cpp     # SDL's renderer and the decoder's worker threads
    tests/sdl_draw_frame_patches.cpp  # SDL's renderer and the decoder's worker threads
    tests/sdl_draw_output_size.cpp  # an SDL window and the decoder's worker threads
    tests/sdl_image_decoder.cpp     # SDL_image and the decoder's worker threads
    tests/sdl_platform.cpp          # an SDL window
    tests/sdl_software_draw.cpp     # SDL's software renderer
    tests/web_first_package.cpp     # runs the page build's split script in a shell
)
set(NODE_LEFT_OUT_TESTS
    DataDirOption.*       # runs the native binary
    ResumeWriterThread.*  # the desktop's writer thread: this build has no threads
    ClipDecoder.WaitsOnlyForTheSoundTheWorkerIsDecoding  # the sound decoder's worker thread
    SoundsAhead.AStoreTakesOverADecoderMadeBeforeIt       # the sound decoder's worker thread
)
file(GLOB_RECURSE NODE_TEST_SOURCES CONFIGURE_DEPENDS tests/*.cpp)
foreach(source IN LISTS NODE_LEFT_OUT_SOURCES)
  list(REMOVE_ITEM NODE_TEST_SOURCES ${CMAKE_SOURCE_DIR}/${source})
endforeach()
add_executable(cratelune_node_tests EXCLUDE_FROM_ALL ${NODE_TEST_SOURCES} platform/sdl/FramePacer.cpp)
target_include_directories(cratelune_node_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# SDL's headers only, for the frame pacer's test (the pacer itself is plain C++).
target_include_directories(cratelune_node_tests PRIVATE $<TARGET_PROPERTY:SDL2::SDL2-static,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(cratelune_node_tests PRIVATE cratelune_node_app GTest::gtest GTest::gtest_main)
target_compile_definitions(cratelune_node_tests PRIVATE CRATELUNE_TEST_ASSETS="${CRATELUNE_WEB_ASSETS}")
target_link_options(cratelune_node_tests PRIVATE ${NODE_LINK_OPTIONS})

list(JOIN NODE_LEFT_OUT_TESTS ":" NODE_FILTER)
list(JOIN NODE_LEFT_OUT_SOURCES " " NODE_LEFT_OUT_LIST)
add_custom_target(run_node_tests
  COMMAND node $<TARGET_FILE:cratelune_node_tests> --gtest_brief=1 --gtest_filter=-${NODE_FILTER}
  DEPENDS cratelune_node_tests USES_TERMINAL
  COMMENT "The unit suite under node, less ${NODE_LEFT_OUT_LIST} ${NODE_FILTER}")
