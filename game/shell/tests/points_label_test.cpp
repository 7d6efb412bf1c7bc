// The points labels of play: where they rise (never over the panel's counters) and how
// they are written (light letters in a dark rim, readable on any stone and the board).
#include "game/shell/points_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/shell/play_motion.h"
#include "shared/layout/fonts.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"

namespace k3::shell {
namespace {

namespace scr = layout::screen;

// The windows of the panel's counters as the board pictures frame them.
std::vector<geometry::Rect> CounterBoxes() {
    std::vector<geometry::Rect> boxes;
    for (const scr::PanelNumber& n : {scr::CreditsNumber, scr::RemainingNumber, scr::LevelNumber,
                                      scr::TimeMinutesNumber, scr::TimeSecondsNumber,
                                      scr::ScoreToBeatNumber, scr::ScoreNumber}) {
        const geometry::Rect a = n.Area();
        boxes.push_back({a.x - 3, a.y - 2, a.w + 6, a.h + 4});
    }
    return boxes;
}

bool Overlap(const geometry::Rect& a, const geometry::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Labels of stones laid on the board's edge fields, through their whole rise: none ever
// covers a counter (a "20" rising over LEVEL read "00120") nor leaves the screen.
TEST(PointsLabels, NeverCoverACounterFromAnyEdgeField) {
    std::vector<std::pair<int, int>> fields;
    for (int column = 0; column < scr::BoardColumns; ++column) {
        fields.push_back({column, 0});
        fields.push_back({column, scr::BoardRows - 1});
    }
    for (int row = 0; row < scr::BoardRows; ++row) {
        fields.push_back({0, row});
        fields.push_back({scr::BoardColumns - 1, row});
    }
    const std::vector<geometry::Rect> boxes = CounterBoxes();
    for (const auto& [column, row] : fields) {
        for (int risen = 0; risen <= 80; ++risen) {
            rules::PointsLabel label;
            label.Active = true;
            label.FieldX = column;
            label.FieldY = row;
            label.Risen = risen;
            const geometry::Point at = LabelCorner(label);
            const geometry::Rect covered{at.x, at.y, scr::PointsLabelWidth,
                                         scr::PointsLabelHeight};
            for (const geometry::Rect& box : boxes)
                EXPECT_FALSE(Overlap(covered, box))
                    << "field " << column << "," << row << " risen " << risen << " covers the "
                    << "counter at " << box.x << "," << box.y;
            EXPECT_GE(covered.x, 0);
            EXPECT_LE(covered.x + covered.w, scr::Width) << column << "," << row;
            EXPECT_GT(covered.y, scr::PanelBottomRow) << column << "," << row;
        }
    }
    // Away from the edges the label still rises up and to the right as before.
    rules::PointsLabel middle;
    middle.FieldX = 4;
    middle.FieldY = 5;
    middle.Risen = 30;
    const geometry::Point field = scr::FieldCorner(4, 5);
    EXPECT_EQ(LabelCorner(middle).x, field.x + 30);
    EXPECT_EQ(LabelCorner(middle).y, field.y - 30);
}

// WCAG contrast ratio of two colours.
double Luminance(platform::Colour c) {
    const platform::Rgb rgb = platform::ExpandRgb565(c);
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb.r) + 0.7152 * channel(rgb.g) + 0.0722 * channel(rgb.b);
}
double Contrast(platform::Colour a, platform::Colour b) {
    const double la = Luminance(a) + 0.05, lb = Luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}

// A menu sheet whose medium glyphs carry a pale fill inside a dark outline, as the
// generated font does.
Surface SheetWithMediumGlyphs() {
    Surface sheet;
    sheet.Resize(layout::menu::Width, layout::menu::Height);
    sheet.Fill(platform::kBlack);
    for (int g = 0; g < layout::fonts::GlyphCount; ++g) {
        if (g == layout::fonts::BlankGlyph) continue;
        const geometry::Rect cell = layout::fonts::Medium.Glyph(g);
        sheet.FillRect({cell.x + 1, cell.y + 4, cell.w - 2, 12}, platform::Rgb565(22, 16, 40));
        sheet.FillRect({cell.x + 2, cell.y + 5, cell.w - 4, 10}, platform::Rgb565(150, 182, 232));
    }
    return sheet;
}

// The label's letters are one light fill wholly inside a dark rim, and on every stone
// colour and on the board one of the two stands out at least 3:1 (a pale blue-grey "30"
// was lost on blue stones).
TEST(PointsLabels, LightLettersInADarkRimReadOnEveryColour) {
    const Surface sheet = SheetWithMediumGlyphs();
    Surface canvas, scratch;
    for (const char* text : {"20", "30", "40+58", "1000+59"}) {
        WritePointsLabel(canvas, scratch, sheet, text);
        int fill = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                const platform::Colour c = canvas.GetPixel(x, y);
                ASSERT_TRUE(c == platform::kBlack || c == kPointsLabelFill || c == kPointsLabelRim)
                    << text << " at " << x << "," << y;
                if (c != kPointsLabelFill) continue;
                ++fill;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        ASSERT_TRUE(nx >= 0 && ny >= 0 && nx < canvas.width() &&
                                    ny < canvas.height())
                            << text << ": a letter reaches the label's edge";
                        EXPECT_NE(canvas.GetPixel(nx, ny), platform::kBlack)
                            << text << ": the letter at " << x << "," << y << " has no rim";
                    }
            }
        }
        EXPECT_GT(fill, 0) << text;
    }
    EXPECT_GE(Contrast(kPointsLabelFill, kPointsLabelRim), 3.0);
    // Stone colours from the darkest to the lightest, saturated blue (the complaint),
    // yellow, the mid grey that is hardest for any pair, and dark and light board tones.
    const platform::Colour backgrounds[] = {
        platform::Rgb565(0, 0, 0),       platform::Rgb565(255, 255, 255),
        platform::Rgb565(30, 60, 200),   platform::Rgb565(90, 140, 255),
        platform::Rgb565(255, 220, 40),  platform::Rgb565(220, 40, 30),
        platform::Rgb565(40, 170, 60),   platform::Rgb565(118, 118, 118),
        platform::Rgb565(200, 120, 230), platform::Rgb565(20, 60, 30)};
    for (const platform::Colour c : backgrounds) {
        EXPECT_GE(std::max(Contrast(kPointsLabelFill, c), Contrast(kPointsLabelRim, c)), 3.0)
            << std::hex << c;
    }
}

}  // namespace
}  // namespace k3::shell
