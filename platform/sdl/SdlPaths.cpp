/*
 * Copies SDL's path into a string and frees the original.
 */
#include "platform/sdl/SdlPaths.h"

#include <SDL.h>

namespace engine::sdl {

namespace {
// Null gives an empty string; "/games/" becomes "/games", but "/" stays.
std::string TakeSdlPath(char* path) {
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    while (result.size() > 1 && result.back() == '/') result.pop_back();
    return result;
}
}  // namespace

std::string BasePath() { return TakeSdlPath(SDL_GetBasePath()); }

}  // namespace engine::sdl
