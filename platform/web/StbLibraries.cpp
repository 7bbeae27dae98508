// The bodies of the single-file stb libraries the browser's backend uses, compiled once here.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb_image.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

// Without STB_VORBIS_HEADER_ONLY the header brings the decoder's body.
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
