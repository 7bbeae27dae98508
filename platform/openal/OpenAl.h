// The OpenAL Soft headers, with the extensions this backend uses declared. Debian's libopenal
// exports every one of them.
#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
