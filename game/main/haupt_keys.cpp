// The function keys of the main form with the on-screen indicator and the clock, and the
// detail-view switch of the space bar and the right mouse button.
#include "game/main/haupt.h"

namespace k3::shell {
namespace {

using platform::FunctionKey;
using platform::Key;

constexpr int kLastPointerShadow = 2;

}  // namespace

void THaupt::FunctionKeyDown(Key key) {
    const bool playRuns = !PlayHalted();
    if (key == FunctionKey(6)) {
        if (!playRuns) return;
        clockOn_ = !clockOn_;
        // When it is on, the next tick of play draws it again.
        RestoreClockArea(surfaces_);
        indicator_.Show(kIndicatorClock);
    } else if (key == FunctionKey(7)) {
        if (!playRuns) return;
        if (sound_ && sound_->ToggleMusicVariation()) indicator_.Show(kIndicatorMusicVariation);
    } else if (key == FunctionKey(8)) {
        if (playRuns && sound_) sound_->RequestNextTrack();
    } else if (key == FunctionKey(5)) {
        settings_.PointerShadow =
            settings_.PointerShadow >= kLastPointerShadow ? 0 : settings_.PointerShadow + 1;
        indicator_.Show(kIndicatorPointerShadow);
    } else if (key == FunctionKey(9) || key == FunctionKey(10)) {
        if (!sound_) return;
        if (key == FunctionKey(9)) {
            sound_->LowerEffectVolume();
        } else {
            sound_->RaiseEffectVolume();
        }
        indicator_.Show(kIndicatorEffectVolume);
    } else if (key == FunctionKey(11) || key == FunctionKey(12)) {
        // Only while the music plays through the mixer's MIDI channel.
        if (!sound_) return;
        const std::optional<int> volume =
            key == FunctionKey(11) ? sound_->LowerMusicVolume() : sound_->RaiseMusicVolume();
        if (volume) indicator_.Show(kIndicatorMusicVolume);
    }
}

void THaupt::DetailViewSwitch() {
    // Not while a panel or the message box moves; the highscore screen refuses it
    // itself while a name is typed.
    if (AnyPanelMoving() || notice_.Active) return;
    if (screenState_ == HIGHSCORE_TABLE) SwitchHighscoreDetailView();
    if (screenState_ == LOAD_LIST) SwitchSlotDetails();
}

void THaupt::ServeIndicatorAndClock() {
    indicator_.Tick(surfaces_, text_, settings_, clockOn_);
    if (clockOn_) DrawClock(surfaces_, text_, platform_.LocalNow());
}

bool THaupt::IndicatorShowsMusicVariation() const {
    return indicator_.On() && indicator_.Kind() == kIndicatorMusicVariation;
}

void THaupt::ShowTrackIndicator() {
    indicator_.Show(kIndicatorTrack);
}

}  // namespace k3::shell
