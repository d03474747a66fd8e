// The Vorbis decoder itself (Debian's libstb-dev ships it as one file), built here with its own
// warnings silenced so that the engine builds the same natively and under emscripten.
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
