/*
 * Computes, one tick at a time, the moving coordinate of each sliding panel from a fixed table of
 * tracks indexed by PanelId. A Start function resets the movement state and sets Target. The
 * caller then calls the matching Step function each tick until it returns true. Opening slows down
 * near the resting place; closing picks up speed after leaving it.
 */
#include "game/shell/slide_panel.h"

#include <cstdlib>

namespace k3::shell {
namespace {

// Entries must follow the order of PanelId, because PanelTrack indexes this array by the enum's
// value.
constexpr TPanelTrack kTracks[kPanelCount] = {
    {true, 132, 0, -414, 20},    // main menu (and pause menu picture)
    {true, 140, 90, 600, 20},    // game setup
    {true, 260, 45, -550, 20},   // options
    {false, 500, 560, 800, 10},  // rules control strip
    {true, 165, 45, -435, 20},   // save-slot list
    {true, 89, 74, -406, 20},    // highscores (picture drawn 28 pixels higher)
    {false, 500, 660, 800, 10},  // credits close strip
};

// Moves `position` by `step` towards `target` without passing it.
int MoveTowards(int position, int target, int step) {
    if (position < target) return position + step > target ? target : position + step;
    if (position > target) return position - step < target ? target : position - step;
    return position;
}

// Closing step sizes. The accelerating part uses Accel (2, 3, 4, ...).
int ClosingStep(TSlidePanel& panel, PanelId id) {
    // For panels hiding at a negative position, acceleration lasts while they are still above -50.
    // For the strips it lasts while they are within 50 of their resting place. For game setup it
    // lasts until the panel is within 50 of its out position, then the step is 20.
    bool accelerating = false;
    int cruise = 20;
    switch (id) {
        case PanelId::MainMenu:
        case PanelId::Options:
        case PanelId::SaveList:
        case PanelId::Highscores:
            accelerating = panel.Position > -50;
            break;
        case PanelId::GameSetup:
            accelerating = std::abs(PanelTrack(id).OutPosition - panel.Position) > 50;
            break;
        case PanelId::Rules:
        case PanelId::Credits:
            accelerating = std::abs(panel.Position - PanelTrack(id).InPosition) <= 50;
            cruise = 10;
            break;
    }
    if (!accelerating) return cruise;
    // Returns the current Accel and then raises it, so successive steps are 2, 3, 4 and so on.
    return panel.Accel++;
}

}  // namespace

const TPanelTrack& PanelTrack(PanelId panel) {
    return kTracks[static_cast<int>(panel)];
}

void StartPanelIn(TSlidePanel& panel, PanelId id, bool slide) {
    const TPanelTrack& track = PanelTrack(id);
    panel.Active = true;
    panel.Closing = false;
    panel.Speed = 8;
    panel.Accel = 2;
    panel.Ticks = 0;
    panel.Target = track.InPosition;
    panel.Position = slide ? track.OutPosition : track.InPosition;
}

void StartPanelOut(TSlidePanel& panel, PanelId id, bool slide) {
    const TPanelTrack& track = PanelTrack(id);
    panel.Active = true;
    panel.Closing = true;
    panel.Speed = 8;
    panel.Accel = 2;
    panel.Ticks = 0;
    panel.Target = track.OutPosition;
    // A sliding close starts from wherever the panel is now, so it can begin while an opening is
    // still under way.
    if (!slide) panel.Position = track.OutPosition;
    panel.RollRunning = false;
}

bool StepOpening(TSlidePanel& panel, PanelId id) {
    const int distance = std::abs(panel.Target - panel.Position);
    // Example for the main menu moving from -414 to 0: steps of 20 reach -34. Steps of 8, 7, 6, 5,
    // 4 and 3 then reach -1, and the last step of 2 is clipped to 0.
    if (distance > 50) {
        panel.Position = MoveTowards(panel.Position, panel.Target, PanelTrack(id).FarStep);
    } else {
        panel.Position = MoveTowards(panel.Position, panel.Target, panel.Speed);
        if (panel.Accel < panel.Speed) --panel.Speed;
    }
    return panel.Position == panel.Target;
}

bool StepClosing(TSlidePanel& panel, PanelId id) {
    if (panel.Position != panel.Target) {
        // ClosingStep runs only while the target is not yet reached, so Accel stops rising once
        // the panel arrives.
        panel.Position = MoveTowards(panel.Position, panel.Target, ClosingStep(panel, id));
    }
    return panel.Position == panel.Target;
}

}  // namespace k3::shell
