/*
 * Turns SDL events into the programs' own input events. KeyFromSdl maps letters, digits (main row
 * and keypad) and F1–F12 by offset within their key-symbol ranges, and a fixed set of other keys
 * through a switch. TranslateEvent uses KeyFromSdl for key events, adds character events for a few
 * control keys and for text input converted to Windows-1252 bytes, and maps mouse positions
 * through an optional ScreenFit; every other event kind appends nothing.
 */
#include "platform/sdl/sdl_input.h"

#include <string>

#include "shared/windows1252.h"

namespace k3::platform::sdl {

Key KeyFromSdl(SDL_Keycode sym) {
    // Letters always give the upper-case key, whatever the shift state: SDLK_c is two past SDLK_a,
    // so it yields LetterKey('C').
    if (sym >= SDLK_a && sym <= SDLK_z) return LetterKey(static_cast<char>('A' + (sym - SDLK_a)));
    if (sym >= SDLK_0 && sym <= SDLK_9) return DigitKey(sym - SDLK_0);
    // Keypad 1–9 map to the same digit keys as the main row; keypad 0 is not in this range and is
    // mapped to Key::k0 in the switch below.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return DigitKey(1 + (sym - SDLK_KP_1));
    // F1 yields FunctionKey(1) and F12 yields FunctionKey(12).
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return FunctionKey(1 + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_KP_0:
            return Key::k0;
        case SDLK_BACKSPACE:
            return Key::kBackspace;
        case SDLK_TAB:
            return Key::kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::kReturn;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return Key::kShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return Key::kControl;
        case SDLK_LALT:
        case SDLK_RALT:
            return Key::kAlt;
        case SDLK_PAUSE:
            return Key::kPause;
        case SDLK_CAPSLOCK:
            return Key::kCapsLock;
        case SDLK_ESCAPE:
            return Key::kEscape;
        case SDLK_SPACE:
            return Key::kSpace;
        case SDLK_PAGEUP:
            return Key::kPageUp;
        case SDLK_PAGEDOWN:
            return Key::kPageDown;
        case SDLK_END:
            return Key::kEnd;
        case SDLK_HOME:
            return Key::kHome;
        case SDLK_LEFT:
            return Key::kLeft;
        case SDLK_UP:
            return Key::kUp;
        case SDLK_RIGHT:
            return Key::kRight;
        case SDLK_DOWN:
            return Key::kDown;
        case SDLK_INSERT:
            return Key::kInsert;
        case SDLK_DELETE:
            return Key::kDelete;
        default:
            return Key::kNone;
    }
}

void TranslateEvent(const SDL_Event& event, std::vector<InputEvent>& out, const ScreenFit* fit) {
    // Without a fit, window pixels pass through unchanged; with one, OutputToLogical converts them
    // into the picture's pixel coordinates.
    const auto place = [fit](InputEvent& e, int x, int y) {
        if (fit == nullptr) {
            e.x = x;
            e.y = y;
            return;
        }
        const LogicalPoint p = OutputToLogical(*fit, x, y);
        e.x = p.x;
        e.y = p.y;
    };
    // One event value is filled in per case; fields a case does not set keep their default values.
    InputEvent e;
    switch (event.type) {
        case SDL_QUIT:
            e.type = InputEventType::kQuit;
            out.push_back(e);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                e.type = InputEventType::kActivated;
                out.push_back(e);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                e.type = InputEventType::kDeactivated;
                out.push_back(e);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            e.key = KeyFromSdl(event.key.keysym.sym);
            // A key the programs do not know appends nothing at all, not even the key's character
            // code.
            if (e.key == Key::kNone) break;
            e.type = event.type == SDL_KEYDOWN ? InputEventType::kKeyDown : InputEventType::kKeyUp;
            e.repeat = event.key.repeat != 0;
            out.push_back(e);
            // Only downs, auto-repeats included, get a character: holding Return appends kKeyDown
            // followed by character 13 for each repeat, while the key up appends only kKeyUp.
            if (event.type == SDL_KEYDOWN) {
                int code = 0;
                if (e.key == Key::kBackspace) code = 8;
                if (e.key == Key::kTab) code = 9;
                if (e.key == Key::kReturn) code = 13;
                if (e.key == Key::kEscape) code = 27;
                if (code != 0) {
                    InputEvent c;
                    c.type = InputEventType::kCharacter;
                    c.character = static_cast<std::uint8_t>(code);
                    out.push_back(c);
                }
            }
            break;
        }
        case SDL_TEXTINPUT: {
            const std::string text = event.text.text;
            std::size_t pos = 0;
            while (pos < text.size()) {
                // Each code point becomes one byte; those with no Windows-1252 byte give zero or
                // less and are skipped, so a text event can yield fewer characters than it has
                // code points, or none.
                const int b = k3::text::Windows1252ByteOf(k3::text::NextUtf8CodePoint(text, &pos),
                                                          k3::text::UndefinedBytes::kAsNoCharacter);
                if (b <= 0) continue;
                e.type = InputEventType::kCharacter;
                e.character = static_cast<std::uint8_t>(b);
                out.push_back(e);
            }
            break;
        }
        case SDL_MOUSEMOTION:
            e.type = InputEventType::kMouseMove;
            place(e, event.motion.x, event.motion.y);
            out.push_back(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left and right buttons are reported; presses of the middle and extra
            // buttons are dropped.
            if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) {
                break;
            }
            e.type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::kMouseDown
                                                       : InputEventType::kMouseUp;
            e.button =
                event.button.button == SDL_BUTTON_LEFT ? MouseButton::kLeft : MouseButton::kRight;
            place(e, event.button.x, event.button.y);
            out.push_back(e);
            break;
        default:
            break;
    }
}

}  // namespace k3::platform::sdl
