/*
 * Holds one fixed row per cue, giving its channel name, mixer channel, wave file and play flags.
 * ChannelsInLoadOrder hands out the table as it stands, and FindCue searches it for a single cue.
 */
#include "game/sound/cue_table.h"

namespace k3::sound {
namespace {

// cue, name, mixer channel, file, pan, stops voices, loops, menu movement
constexpr std::array<TCueChannel, kChannelCount> kChannels = {{
    {Cue::StoneLanded, "ch1", 0, "sound12.wav", true, false, false, false},
    {Cue::Star, "ch2", 1, "sound01.wav", true, false, false, false},
    {Cue::Crossing, "ch3", 2, "sound13.wav", false, false, false, false},
    {Cue::StoneTimedOut, "ch4", 3, "sound09.wav", false, false, false, false},
    {Cue::Click, "ch5", 4, "sound03.wav", true, false, false, false},
    {Cue::Choice, "ch6", 5, "sound04.wav", true, false, false, false},
    {Cue::GameOver, "ch7", 6, "sound10.wav", false, true, false, false},
    {Cue::Refused, "ch8", 7, "sound05.wav", true, false, false, false},
    {Cue::GiveBack, "ch9", 8, "sound06.wav", false, false, false, false},
    {Cue::NewHighscore, "ch10", 9, "sound19.wav", false, false, false, false},
    {Cue::NameKey, "ch11", 10, "sound18.wav", false, false, false, false},
    {Cue::LevelEnd, "ch12", 11, "sound20.wav", false, true, false, false},
    {Cue::LowCredits, "ch14", 13, "sound02.wav", false, true, false, false},
    {Cue::TimeOutPenalty, "ch13", 12, "sound07.wav", false, true, false, false},
    {Cue::TimeRunningOut, "ch15", 14, "sound08.wav", false, true, false, false},
    {Cue::VoiceStarMisplaced, "cht2", 19, "sound14.wav", false, false, false, false},
    {Cue::MenuLoop, "ch16", 15, "sound11.wav", false, false, true, false},
    {Cue::PanelArrived, "ch17", 16, "sound21.wav", false, false, false, true},
    {Cue::PanelLeaves, "ch18", 17, "sound22.wav", false, false, false, true},
    {Cue::VoiceExplainError, "cht1", 18, "sound17.wav", false, false, false, false},
    {Cue::VoiceGiveBack, "cht3", 20, "sound15.wav", false, false, false, false},
    {Cue::VoiceWrongField, "cht4", 21, "sound16.wav", false, false, false, false},
}};

}  // namespace

// The row order is the load order, which is not channel order: ch14 comes before ch13, and cht2
// sits between ch15 and ch16.
const std::array<TCueChannel, kChannelCount>& ChannelsInLoadOrder() {
    return kChannels;
}

// This is a linear scan over the 22 rows. Every Cue enumerator has exactly one row, so the first
// match is the only one.
const TCueChannel* FindCue(Cue cue) {
    for (const TCueChannel& c : kChannels) {
        if (c.cue == cue) return &c;
    }
    // This is reached only for a value cast from a number with no row, such as
    // static_cast<Cue>(20).
    return nullptr;
}

}  // namespace k3::sound
