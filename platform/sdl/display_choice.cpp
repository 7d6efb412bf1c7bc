#include "platform/sdl/display_choice.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace k3::platform::sdl {
namespace {

// A DRM render node is what a GPU driver offers; without one, GL would run on a
// software rasteriser that costs far more memory and start-up time than scaling the
// picture ourselves, for no gain at this picture size.
bool GpuPresent() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return false;
}

}  // namespace

DisplayChoice ReadDisplayChoice() {
    DisplayChoice choice;
    choice.scaling = ParseScaleFilter(std::getenv("K3_SCALING"), ScaleFilter::kSmooth);
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const char* wanted = std::getenv("K3_RENDERER");
    if (hint != nullptr && *hint != '\0') {
        choice.path = PresentPath::kRenderer;
        choice.gl_window = std::strncmp(hint, "opengl", 6) == 0;
    } else if (wanted != nullptr && std::strcmp(wanted, "software") == 0) {
        choice.path = PresentPath::kWindowSurface;
    } else if ((wanted != nullptr && std::strcmp(wanted, "gpu") == 0) || GpuPresent()) {
        choice.path = PresentPath::kRenderer;
        choice.gl_window = true;
    }
    return choice;
}

}  // namespace k3::platform::sdl
