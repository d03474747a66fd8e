# The browser build (the "web" preset, under emscripten): the game, the SDL platform and the
# browser's pieces linked into one page. Art is not drawn here: artgen runs natively (make web)
# and CRATELUNE_WEB_ASSETS names the folder of the first package, packed into the page's data
# file; scripts/build-web.sh packs the rest into the package the page loads after its first frame.
set(CRATELUNE_WEB_ASSETS "" CACHE PATH "The generated asset folder to pack into the page")
if(NOT EXISTS "${CRATELUNE_WEB_ASSETS}/.generated")
  message(FATAL_ERROR "CRATELUNE_WEB_ASSETS must name a generated asset folder (make web does this)")
endif()
set(CRATELUNE_WEB_PREFIX "" CACHE PATH "SDL2, SDL2_image, SDL2_ttf and freetype built for the browser")
list(APPEND CMAKE_FIND_ROOT_PATH "${CRATELUNE_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${CRATELUNE_WEB_PREFIX}")
# emscripten's own sysroot has an SDL2 package file that means its ports, which are downloaded.
find_package(SDL2 REQUIRED CONFIG PATHS "${CRATELUNE_WEB_PREFIX}/lib/cmake/SDL2" NO_DEFAULT_PATH)
# stb_image reads the PNGs, but SDL2_image's package file asks for libpng all the same.
if(NOT TARGET PNG::PNG)
  add_library(PNG::PNG INTERFACE IMPORTED)
endif()
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(freetype REQUIRED CONFIG)

# The save reader throws on a damaged file, so the page needs real exceptions.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS engine/*.cpp)
add_library(cratelune_engine STATIC ${ENGINE_SOURCES})
target_include_directories(cratelune_engine PUBLIC ${CMAKE_SOURCE_DIR})

include(engine/audio/StbVorbis.cmake)

file(GLOB_RECURSE GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(cratelune_game STATIC ${GAME_SOURCES})
target_link_libraries(cratelune_game PUBLIC cratelune_engine)

file(GLOB_RECURSE FILES_SOURCES CONFIGURE_DEPENDS platform/files/*.cpp)
file(GLOB_RECURSE SDL_SOURCES CONFIGURE_DEPENDS platform/sdl/*.cpp)
file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS platform/web/*.cpp app/web/*.cpp)
add_executable(cratelune ${FILES_SOURCES} ${SDL_SOURCES} ${WEB_SOURCES} app/Game.cpp app/Options.cpp app/LateAssets.cpp)
target_link_libraries(cratelune PRIVATE cratelune_game SDL2_ttf::SDL2_ttf-static SDL2_image::SDL2_image-static
                                        freetype SDL2::SDL2-static)
set_target_properties(cratelune PROPERTIES SUFFIX ".html")
set(WEB_PAGE ${CMAKE_SOURCE_DIR}/platform/web/page)
target_link_options(cratelune PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web -sMINIFY_HTML=0
  -sEXPORTED_FUNCTIONS=_main,_CrateluneDump,_CrateluneKeepGame
  # The late asset package's loader (emscripten's file packager) needs these on Module.
  -sFORCE_FILESYSTEM=1
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency,FS_createPath,FS_createDataFile
  # SDL's browser sound calls these from the page's runtime.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_PAGE}/sdl-runtime.json
  -lidbfs.js --shell-file ${WEB_PAGE}/shell.html --pre-js ${WEB_PAGE}/page.js
  "SHELL:--preload-file ${CRATELUNE_WEB_ASSETS}@/assets" --exclude-file "*.generated")
set_property(TARGET cratelune APPEND PROPERTY LINK_DEPENDS ${WEB_PAGE}/shell.html ${WEB_PAGE}/page.js
                                                  ${CRATELUNE_WEB_ASSETS}/.generated ${CMAKE_SOURCE_DIR}/platform/web/first-package.txt)

include(platform/web/Node.cmake)
