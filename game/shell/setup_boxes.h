// The game-setup panel's own drawing: the three description boxes that explain the chosen
// variant, difficulty and play mode, and the pictures of the current choices that are
// stamped into the panel picture before it slides.
#pragma once

#include <string>
#include <vector>

#include "game/shell/game_texts.h"
#include "game/shell/surfaces.h"
#include "game/shell/text.h"

namespace k3::shell {

enum class ModeBox { Variant = 1, Difficulty = 2, PlayMode = 3 };

// The lines of a description box; the first stands at FirstLine (relative to the
// panel's top), the others follow every 15 pixels.
struct TModeDescription {
    int FirstLine = 0;
    std::vector<std::string> Lines;
};

// `choice` is the game's code: a Variant 1..4, a Difficulty 1..3 or a PlayMode 1..2.
// A code out of range is read as the first choice, so a damaged settings file still
// shows a text.
TModeDescription ModeDescription(const GameTexts& words, ModeBox box, int choice);

// ShowModeDescription: fills the box with the colour of the sheet pixel under it and
// writes its lines with the small font. With `intoSheet` into the panel picture of
// menuSheet (before the panel slides); otherwise onto sceneLayer and the screen, with
// the panel resting at (140, 90). For the variant and difficulty boxes it also marks the
// chosen label of that list (MarkChosenLabel), in the same place.
void ShowModeDescription(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words,
                         ModeBox box, int choice, bool intoSheet);

// Puts the current choices into the panel picture of menuSheet: the variant and
// difficulty pictures, the LIMIT mark and all three description boxes. Done before the
// panel slides in and before it slides out, so that the moving picture shows them.
void StampSetupChoices(TSurfaces& surfaces, TTextDrawer& text, const GameTexts& words, int variant,
                       int difficulty, int playMode);

// The LIMIT mark of the chosen play mode drawn on the resting panel (sceneLayer and
// screen).
void ShowLimitMark(TSurfaces& surfaces, int playMode);

}  // namespace k3::shell
