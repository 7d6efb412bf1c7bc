// Translation of SDL events into the programs' own input events.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/input_event.h"
#include "platform/screen_fit.h"

namespace k3::platform::sdl {

// Our key for an SDL key symbol; Key::kNone for keys the programs do not know.
Key KeyFromSdl(SDL_Keycode sym);

// Appends the input events one SDL event stands for (none for most events).
// Key downs of Backspace, Tab, Return and Escape are followed by the character
// codes 8, 9, 13 and 27, since those keys produce no text input of their own.
// Mouse positions arrive in window pixels; with `fit` they are mapped into the
// picture's own pixels (clamped to it), without it they are passed on unchanged.
void TranslateEvent(const SDL_Event& event, std::vector<InputEvent>& out,
                    const ScreenFit* fit = nullptr);

}  // namespace k3::platform::sdl
