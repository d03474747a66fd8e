# stb_vorbis decodes the music; Debian's libstb-dev keeps it in its own folder, which em++ is
# pointed at too. Its code is someone else's, so its warnings are not ours to fix.
set(CRATELUNE_STB_DIR /usr/include/stb CACHE PATH "Where stb_vorbis.h is (libstb-dev)")
if(NOT EXISTS "${CRATELUNE_STB_DIR}/stb_vorbis.h")
  message(FATAL_ERROR "no stb_vorbis.h in '${CRATELUNE_STB_DIR}': install libstb-dev")
endif()
target_include_directories(cratelune_engine SYSTEM PUBLIC ${CRATELUNE_STB_DIR})
set_source_files_properties(engine/audio/StbVorbis.cpp PROPERTIES COMPILE_OPTIONS "-w")
