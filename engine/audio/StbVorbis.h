#pragma once
// stb_vorbis's declarations; its code is compiled once, in StbVorbis.cpp. The engine decodes from
// memory only.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>
