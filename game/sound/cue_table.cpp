#include "game/sound/cue_table.h"

namespace k3::sound {
namespace {

//                         cue  name    chan file           pan    stops  loops  menu
constexpr std::array<TCueChannel, kChannelCount> kChannels = {{
    {1, "ch1", 0, "sound12.wav", true, false, false, false},
    {2, "ch2", 1, "sound01.wav", true, false, false, false},
    {3, "ch3", 2, "sound13.wav", false, false, false, false},
    {4, "ch4", 3, "sound09.wav", false, false, false, false},
    {5, "ch5", 4, "sound03.wav", true, false, false, false},
    {6, "ch6", 5, "sound04.wav", true, false, false, false},
    {7, "ch7", 6, "sound10.wav", false, true, false, false},
    {8, "ch8", 7, "sound05.wav", true, false, false, false},
    {9, "ch9", 8, "sound06.wav", false, false, false, false},
    {10, "ch10", 9, "sound19.wav", false, false, false, false},
    {11, "ch11", 10, "sound18.wav", false, false, false, false},
    {12, "ch12", 11, "sound20.wav", false, true, false, false},
    {14, "ch14", 13, "sound02.wav", false, true, false, false},
    {13, "ch13", 12, "sound07.wav", false, true, false, false},
    {15, "ch15", 14, "sound08.wav", false, true, false, false},
    {31, "cht2", 19, "sound14.wav", false, false, false, false},
    {16, "ch16", 15, "sound11.wav", false, false, true, false},
    {17, "ch17", 16, "sound21.wav", false, false, false, true},
    {18, "ch18", 17, "sound22.wav", false, false, false, true},
    {30, "cht1", 18, "sound17.wav", false, false, false, false},
    {32, "cht3", 20, "sound15.wav", false, false, false, false},
    {33, "cht4", 21, "sound16.wav", false, false, false, false},
}};

}  // namespace

const std::array<TCueChannel, kChannelCount>& ChannelsInLoadOrder() {
    return kChannels;
}

const TCueChannel* FindCue(int cue) {
    for (const TCueChannel& c : kChannels) {
        if (c.cue == cue) return &c;
    }
    return nullptr;
}

}  // namespace k3::sound
