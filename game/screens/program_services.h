// What only the program object can do for a screen.
#pragma once

#include "records/language.h"

namespace k3::screens {

class ProgramServices {
  public:
    virtual ~ProgramServices() = default;
    // False once the program has ended (a screen stops its work then).
    virtual bool Running() const = 0;
    // The main menu has arrived for the first time since start or a game (the loss of
    // activation in full screen then puts the program aside).
    virtual void MenuShown(bool shown) = 0;
    // Draws the game's own pointer (when on) and presents the screen.
    virtual void DrawPointerAndPresent() = 0;
    // The close sequence of the program.
    virtual void CloseProgram() = 0;
    // The main menu could not be drawn: the program says so and ends.
    virtual void EndForDisplayCheck() = 0;
    // The language the game shows and speaks in this run.
    virtual records::Language CurrentLanguage() const = 0;
    // Shows and speaks the other language from now on: the texts, the help and credits,
    // the voice lines and the pictures with words (the menu and options sheets, the
    // board and its logo) change at once; the choice is kept for later runs.
    virtual void SwitchLanguage(records::Language language) = 0;
};

}  // namespace k3::screens
