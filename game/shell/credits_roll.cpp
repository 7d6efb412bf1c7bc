#include "game/shell/credits_roll.h"

#include <initializer_list>
#include <utility>

namespace k3::shell {
namespace {

constexpr int kWindowTop = kCreditsWindow.y;
constexpr int kWindowBottom = kCreditsWindow.y + kCreditsWindow.h;
constexpr int kEdgeStrip = 20;
constexpr int kCentred = 1;

// Start positions: every line 23 pixels below the one before, the first at 543 below the
// window. The large font's lines are about 20 pixels high with outline and shadow, so the
// publisher's consecutive lines would touch at a closer pitch.
constexpr int kLinePitch = 23;
int StartY(int i) {
    return 543 + kLinePitch * i;
}

// Stands among the names for the line naming the sound libraries, written in the chosen
// language.
constexpr const char* kMadeWithSdl = nullptr;

struct Section {
    int Line;
    const char* Heading;
    int Spacing;
    std::initializer_list<const char*> Names;  // from the next line on
};

// The team of this game (fictional persons) and the tools it was made with.
const Section kSections[] = {
    {18, " PROGRAM", 8, {"JORIS VAN DER HEIDE"}},
    {22, " GRAPHICS", 8, {"MARLOES KUIPERS"}},
    {26, " LEVELDESIGN", 8, {"BRAM OOSTERHOF"}},
    {30, " MUSIC - TRACK 1,2,4,7,9", 3, {"TEUN DE GRAAF"}},
    {34, " MUSIC - TRACK 3,5,6,8", 3, {"SANNE WILLEMSEN"}},
    {37, "ADDITIONAL PROGRAMMING", 3, {"PIETER JANSMA"}},
    {41, "VOICE - ENGLISH VERSION", 3, {"EMILY HARTWELL"}},
    {45, "VOICE - DUTCH VERSION", 3, {"FLEUR VAN DAM"}},
    {49, "VOICE - GERMAN VERSION", 3, {"JONAS FELDMANN"}},
    {53, "ENGLISH TRANSLATION", 3, {"OLIVER PRESCOTT"}},
    {57, "DUTCH TRANSLATION", 3, {"ANOUK VERMEER", "DAAN HOEKSTRA"}},
    {62, "THANKS TO", 3, {"LIEKE BOSMAN", "RUUD VELDKAMP", "IRIS MAASDAM"}},
    {68, "MADE WITH", 3, {"GCC", "CMAKE", kMadeWithSdl, "FLUIDSYNTH"}},
    {76, "TESTING", 3, {"NOOR DEKKER",     "THIJS BAKKER",  "EVA LINDEMAN",    "SEM VAN LEEUWEN",
                        "JULIA MEIJERINK", "LUUK SCHOUTEN", "ROOS VAN WIJK",   "MILAN HENDRIKX",
                        "ZOE ARENDS",      "TIM VERHOEVEN", "LOTTE BRINKMAN",  "STIJN KOOPMAN",
                        "FEMKE DE BOER",   "RUBEN POSTMA",  "ELLA SMITS",      "JESSE VAN DIJK",
                        "SARA MULDER",     "KOEN VISSER",   "MAUD TIMMERMANS", "LARS DE VRIES",
                        "NINA PRINS"}},
};

// The publisher's name, postal address and web address; the notice before them (line 2)
// and the country (line 7) are words of the chosen language.
const std::pair<int, const char*> kPublisherLines[] = {
    {4, "DAVLO SOFTWARE"},
    {5, "POSTBUS 4217"},
    {6, "3500 GA UTRECHT"},
    {9, "WWW.DAVLO.EXAMPLE"},
};
constexpr int kPublishedByLine = 2;
constexpr int kCountryLine = 7;

}  // namespace

void TCreditsRoll::Build() {
    for (int i = 0; i < CREDIT_LINES; ++i) {
        lines_[static_cast<size_t>(i)] = TCreditLine{"", StartY(i), false, 0};
    }
    TCreditLine& title = lines_[0];
    title.Text = "KORVANE 3";
    title.Heading = true;
    title.Spacing = 8;
    for (const auto& [line, text] : kPublisherLines) lines_[static_cast<size_t>(line)].Text = text;
    lines_[kPublishedByLine].Text = words_->PublishedBy;
    lines_[kCountryLine].Text = words_->PublisherCountry;
    for (const Section& section : kSections) {
        TCreditLine& heading = lines_[static_cast<size_t>(section.Line)];
        heading.Text = section.Heading;
        heading.Heading = true;
        heading.Spacing = section.Spacing;
        int line = section.Line + 1;
        for (const char* name : section.Names) {
            lines_[static_cast<size_t>(line++)].Text = name ? name : words_->MadeWithSdl;
        }
    }
    firstVisible_ = 0;
}

void TCreditsRoll::Scroll(int frameRate) {
    const platform::Rect window = kCreditsWindow;
    s_.FillOnScreen(window, platform::kBlack);
    // A line is written while its top is inside the window; one whose glyphs would reach
    // below the lower strip is left out, as the strip hides all of it that the window
    // shows and the rest would land on the frame under the window.
    const int lastTop = kWindowBottom + kEdgeStrip - Font(FontId::Large).height;
    for (int i = firstVisible_; i < CREDIT_LINES; ++i) {
        const TCreditLine& line = lines_[static_cast<size_t>(i)];
        if (line.Y > kWindowBottom || line.Y > lastTop) break;
        if (line.Text.empty()) continue;
        text_.DrawLargeText(line.Text, 0, line.Y, kCentred, line.Spacing, false, line.Heading);
    }
    s_.FillOnScreen({window.x, kWindowTop, window.w, kEdgeStrip}, platform::kBlack);
    s_.FillOnScreen({window.x, kWindowBottom, window.w, kEdgeStrip}, platform::kBlack);

    const int step = frameRate > 0 && frameRate < kSlowFrameRate ? 2 : 1;
    for (TCreditLine& line : lines_) line.Y -= step;
    if (lines_[static_cast<size_t>(firstVisible_)].Y < kWindowTop &&
        firstVisible_ < CREDIT_LINES - 1) {
        ++firstVisible_;
    }
    if (lines_[CREDIT_LINES - 1].Y < kWindowTop) Build();
}

void TFrameRateMeter::Tick(uint64_t nowMs) {
    if (!started_) {
        started_ = true;
        windowStart_ = nowMs;
        ticks_ = 0;
    }
    ++ticks_;
    const uint64_t elapsed = nowMs - windowStart_;
    if (elapsed >= 1000) {
        rate_ = static_cast<int>(static_cast<uint64_t>(ticks_) * 1000 / elapsed);
        windowStart_ = nowMs;
        ticks_ = 0;
    }
}

}  // namespace k3::shell
