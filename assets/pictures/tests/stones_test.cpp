// Stone pictures: every cell drawn, the side bands carry the colours of the stone
// table, motifs exist in the font and differ from each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "assets/common/colour_vision.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/stones.h"
#include "assets/pictures/tests/bmp_reader.h"
#include "assets/pictures/themes.h"
#include "shared/layout/data_files.h"
#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "shared/stones.h"

namespace k3::assets::pictures {
namespace {

using testing::ReadBmp24;
const std::string kData = K3_PICTURES_DIR;

// The colour value (1..6 or GREY) whose drawn colour is nearest to c.
int NearestColourValue(Colour c) {
    int best = 0;
    double bestDistance = 1e9;
    for (int v : {1, 2, 3, 4, 5, 6, static_cast<int>(rules::GREY)}) {
        const Colour s = StoneColour(v);
        const double d = std::pow(c.r - s.r, 2) + std::pow(c.g - s.g, 2) + std::pow(c.b - s.b, 2);
        if (d < bestDistance) bestDistance = d, best = v;
    }
    return best;
}

// The colour value a side band shows: samples at a quarter and three quarters along the
// band (away from the mark in its middle and the mitred corners), across its middle.
int BandColour(const Image& sheet, const Rect& cell, int side, int bandWidth) {
    const int across = 1 + bandWidth / 2;
    std::vector<Point> points;
    for (int along : {16, 36}) {
        switch (side) {
            case 0:
                points.push_back({cell.x + along, cell.y + across});
                break;
            case 1:
                points.push_back({cell.x + along, cell.y + 51 - across});
                break;
            case 2:
                points.push_back({cell.x + across, cell.y + along});
                break;
            default:
                points.push_back({cell.x + 51 - across, cell.y + along});
                break;
        }
    }
    const int first = NearestColourValue(sheet.Get(points[0].x, points[0].y));
    const int second = NearestColourValue(sheet.Get(points[1].x, points[1].y));
    return first == second ? first : -1;
}

TEST(StonePictures, SixColoursDifferInLightness) {
    for (int a = 1; a <= 6; ++a)
        for (int b = a + 1; b <= 6; ++b)
            EXPECT_GE(std::fabs(Lightness(StoneColour(a)) - Lightness(StoneColour(b))), 20)
                << a << " " << b;
}

// The six colours as drawn in the side bands of every tile set, compared pixel by pixel
// at the same places of the bands (a quarter and three quarters along each side, across
// its middle): every pair stays at least 20 CIELAB units (CIE 1976) apart in normal vision
// and as seen with deuteranopia, protanopia and tritanopia, so no two colours can be
// taken for each other by any of these players.
TEST(StonePictures, SixColoursStayApartInEveryColourVision) {
    for (int set = 1; set <= 15; ++set) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        const int across = 1 + kBandWidth / 2;
        std::vector<Point> places;
        for (int along : {16, 36})
            for (const Point p : {Point{along, across}, Point{along, 51 - across},
                                  Point{across, along}, Point{51 - across, along}})
                places.push_back(p);
        for (Vision vision : kAllVisions) {
            double nearest = 1e9;
            int nearestA = 0, nearestB = 0;
            for (int motif = 0; motif < 12; ++motif)
                for (const Point p : places)
                    for (int a = 1; a <= 6; ++a)
                        for (int b = a + 1; b <= 6; ++b) {
                            const Rect ca = layout::files::StoneCell((a - 1) * 12 + motif);
                            const Rect cb = layout::files::StoneCell((b - 1) * 12 + motif);
                            const double d = DeltaE76(
                                SimulatedLab(sheet.image.Get(ca.x + p.x, ca.y + p.y), vision),
                                SimulatedLab(sheet.image.Get(cb.x + p.x, cb.y + p.y), vision));
                            if (d < nearest) nearest = d, nearestA = a, nearestB = b;
                        }
            EXPECT_GE(nearest, 20) << "set " << set << ", " << VisionName(vision)
                                   << ": colours " << nearestA << " and " << nearestB;
        }
    }
}

// Each colour keeps its name in normal vision: its CIELAB hue angle lies in the range of
// that name, and it is clearly coloured (chroma).
TEST(StonePictures, EachColourKeepsItsName) {
    struct Case {
        int colour;
        const char* name;
        double hueFrom, hueTo;
    };
    for (const Case& c : {Case{1, "red", 20, 45}, Case{2, "yellow", 85, 105},
                          Case{3, "blue", 260, 305}, Case{4, "green", 125, 165},
                          Case{5, "purple", 295, 335}, Case{6, "orange", 45, 75}}) {
        const Lab lab = ToLab(StoneColour(c.colour));
        const double pi = std::acos(-1.0);
        const double hue = std::fmod(std::atan2(lab.b, lab.a) * 180 / pi + 360, 360);
        EXPECT_GE(hue, c.hueFrom) << c.name;
        EXPECT_LE(hue, c.hueTo) << c.name;
        EXPECT_GE(std::hypot(lab.a, lab.b), 40) << c.name;
    }
}

TEST(StonePictures, TileSetsShowTheirRowColourOnEverySide) {
    for (int set = 1; set <= 15; ++set) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        for (int k = 0; k < 72; ++k) {
            const Rect cell = layout::files::StoneCell(k);
            for (int side = 0; side < 4; ++side)
                ASSERT_EQ(BandColour(sheet.image, cell, side, kBandWidth), k / 12 + 1)
                    << "set " << set << " stone " << k << " side " << side;
        }
    }
}

TEST(StonePictures, SpecialStonesShowTheTabledSideColours) {
    for (const char* file : {"/SPECIAL.DAT", "/SPECIAL2.DAT"}) {
        const auto sheet = ReadBmp24(kData + file);
        ASSERT_TRUE(sheet.ok) << sheet.error;
        for (int id = rules::FIRST_SPECIAL; id <= rules::LAST_SPECIAL; ++id) {
            const rules::TStone& s = rules::StoneTable()[static_cast<std::size_t>(id)];
            const Rect cell = layout::files::StonePictureCell(id);
            const int sides[4] = {s.TopColour, s.BottomColour, s.LeftColour, s.RightColour};
            for (int side = 0; side < 4; ++side)
                EXPECT_EQ(BandColour(sheet.image, cell, side, kSpecialBandWidth), sides[side])
                    << file << " stone " << id << " side " << side;
        }
        const Rect joker = layout::files::StonePictureCell(rules::JOKER);
        for (int side = 0; side < 4; ++side)
            EXPECT_EQ(BandColour(sheet.image, joker, side, kBandWidth), rules::GREY) << file;
    }
}

// A hash of a cell's pixels, to tell pictures apart.
std::size_t CellHash(const Image& sheet, const Rect& cell) {
    std::size_t h = 1469598103934665603ull;
    for (int y = cell.y; y < cell.Bottom(); ++y)
        for (int x = cell.x; x < cell.Right(); ++x) {
            const Colour c = sheet.Get(x, y);
            h = (h ^ (c.r | c.g << 8 | c.b << 16)) * 1099511628211ull;
        }
    return h;
}

TEST(StonePictures, EveryCellIsDrawnAndMotifsDiffer) {
    for (int set = 1; set <= 15; ++set) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        std::set<std::size_t> row;
        for (int motif = 0; motif < 12; ++motif)
            row.insert(CellHash(sheet.image, layout::files::StoneCell(motif)));
        EXPECT_EQ(row.size(), 12u) << "set " << set;
    }
    for (const char* file : {"/SPECIAL.DAT", "/SPECIAL2.DAT"}) {
        const auto sheet = ReadBmp24(kData + file);
        ASSERT_TRUE(sheet.ok) << sheet.error;
        std::set<std::size_t> all;
        for (int k = 0; k < 72; ++k) all.insert(CellHash(sheet.image, layout::files::StoneCell(k)));
        EXPECT_EQ(all.size(), 72u) << file;  // stars, joker and 68 different special stones
        // The two pictures of the triple star differ (row and column).
        EXPECT_NE(
            CellHash(sheet.image, layout::files::StonePictureCell(rules::TRIPLE_STAR)),
            CellHash(sheet.image, layout::files::StonePictureCell(rules::TRIPLE_STAR_VERTICAL)));
    }
}

// The median lightness of the pixels a motif changes on its stone: for a filled motif
// that is the lightness of its fill, the thin lines around it being the minority.
double MotifFillLightness(const FontSet& fonts, int set, int colour, int motif) {
    const Image stone = DrawNormalStone(fonts, set, colour, motif);
    const Image blank = DrawBlankStone(set, colour);
    std::vector<double> changed;
    for (int y = 0; y < stone.height(); ++y)
        for (int x = 0; x < stone.width(); ++x)
            if (stone.Get(x, y) != blank.Get(x, y)) changed.push_back(Lightness(stone.Get(x, y)));
    if (changed.empty()) return -1;
    std::nth_element(changed.begin(), changed.begin() + changed.size() / 2, changed.end());
    return changed[changed.size() / 2];
}

// Chess (tile set 13): each piece of one side has a twin of the same shape on the other
// side (motif m and m + 6); the two must be told apart at a glance on every colour.
TEST(StonePictures, ChessSidesDifferInFillBrightnessOnEveryColour) {
    const FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    for (int colour = 1; colour <= 6; ++colour)
        for (int piece = 1; piece <= 6; ++piece) {
            const double light = MotifFillLightness(fonts, 13, colour, piece);
            const double dark = MotifFillLightness(fonts, 13, colour, piece + 6);
            EXPECT_GE(light - dark, 70) << "colour " << colour << " piece " << piece;
        }
}

// The face of a stone (inside the colour bands), where the motif is drawn.
constexpr int kFaceFrom = kBandWidth + 1;
constexpr int kFaceTo = 52 - kBandWidth - 1;

// How a motif stands out from its face: the motif is the set of face pixels its drawing
// changed, and along the whole edge of that set the motif must reach the contrast
// ratio within 3 pixels (its outline or its fill; the soft drop shadow below and right
// of a motif lies up to 3 pixels out from the outline). Returns the
// contrast that 90 % of the edge pixels reach, so a single soft corner does not count.
double MotifEdgeContrast(const Image& sheet, const Rect& cell, const Image& blank) {
    auto changed = [&](int x, int y) {
        return x >= kFaceFrom && y >= kFaceFrom && x < kFaceTo && y < kFaceTo &&
               sheet.Get(cell.x + x, cell.y + y) != blank.Get(x, y);
    };
    std::vector<double> edge;
    for (int y = kFaceFrom; y < kFaceTo; ++y)
        for (int x = kFaceFrom; x < kFaceTo; ++x) {
            if (!changed(x, y)) continue;
            if (changed(x - 1, y) && changed(x + 1, y) && changed(x, y - 1) && changed(x, y + 1))
                continue;
            double best = 1;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx)
                    if (changed(x + dx, y + dy))
                        best = std::max(best, ContrastRatio(sheet.Get(cell.x + x + dx, cell.y + y + dy),
                                                            blank.Get(x + dx, y + dy)));
            edge.push_back(best);
        }
    if (edge.empty()) return 1;
    std::nth_element(edge.begin(), edge.begin() + edge.size() / 10, edge.end());
    return edge[edge.size() / 10];
}

TEST(StonePictures, EveryMotifStandsOutFromItsFaceOnEveryColour) {
    for (int set = 1; set <= 15; ++set) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        double lowest = 1e9;
        int lowestStone = 0;
        for (int colour = 1; colour <= 6; ++colour) {
            const Image blank = DrawBlankStone(set, colour);
            for (int motif = 1; motif <= 12; ++motif) {
                const int k = (colour - 1) * 12 + motif - 1;
                const double c = MotifEdgeContrast(sheet.image, layout::files::StoneCell(k), blank);
                if (c < lowest) lowest = c, lowestStone = k;
            }
        }
        EXPECT_GE(lowest, 3.0) << "set " << set << " stone " << lowestStone;
    }
}

// How far apart two motifs of a set look at a glance: the stones of one colour, seen
// slightly blurred (3 x 3 pixels) as CIELAB lightness, differ on average by this many
// units over the face; the nearest of the six colours counts. distance[a][b], motifs
// 0..11.
struct MotifDistances {
    double distance[12][12] = {};
    int colour[12][12] = {};  // the colour the distance was measured on
};

MotifDistances MeasureMotifDistances(const Image& sheet) {
    constexpr int kFace = kFaceTo - kFaceFrom;
    MotifDistances out;
    for (auto& row : out.distance)
        for (double& d : row) d = 1e9;
    for (int colour = 1; colour <= 6; ++colour) {
        std::vector<std::vector<double>> seen;  // blurred lightness of each motif's face
        for (int motif = 0; motif < 12; ++motif) {
            const Rect cell = layout::files::StoneCell((colour - 1) * 12 + motif);
            std::vector<double> lightness(52 * 52);
            for (int y = 0; y < 52; ++y)
                for (int x = 0; x < 52; ++x)
                    lightness[static_cast<std::size_t>(y * 52 + x)] =
                        ToLab(sheet.Get(cell.x + x, cell.y + y)).L;
            std::vector<double> blurred;
            for (int y = kFaceFrom; y < kFaceTo; ++y)
                for (int x = kFaceFrom; x < kFaceTo; ++x) {
                    double sum = 0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            sum += lightness[static_cast<std::size_t>((y + dy) * 52 + x + dx)];
                    blurred.push_back(sum / 9);
                }
            seen.push_back(std::move(blurred));
        }
        for (int a = 0; a < 12; ++a)
            for (int b = a + 1; b < 12; ++b) {
                double sum = 0;
                for (std::size_t i = 0; i < seen[0].size(); ++i)
                    sum += std::fabs(seen[static_cast<std::size_t>(a)][i] -
                                     seen[static_cast<std::size_t>(b)][i]);
                const double d = sum / (kFace * kFace);
                if (d < out.distance[a][b]) {
                    out.distance[a][b] = out.distance[b][a] = d;
                    out.colour[a][b] = out.colour[b][a] = colour;
                }
            }
    }
    return out;
}

// Each motif of a set is told from the others at a glance: any two differ by at least
// 6.6 units. Lines and silhouettes that read at stone size give more.
TEST(StonePictures, MotifsOfASetAreToldApartAtAGlance) {
    for (int set = 1; set <= 15; ++set) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        const MotifDistances m = MeasureMotifDistances(sheet.image);
        double nearest = 1e9;
        int nearestA = 0, nearestB = 0;
        for (int a = 0; a < 12; ++a)
            for (int b = a + 1; b < 12; ++b)
                if (m.distance[a][b] < nearest) nearest = m.distance[a][b], nearestA = a, nearestB = b;
        EXPECT_GE(nearest, 6.6) << "set " << set << ": motifs " << nearestA + 1 << " and "
                                << nearestB + 1 << " on colour " << m.colour[nearestA][nearestB];
    }
}

// Pairs that players took for each other, although far enough apart by the measure
// above: motifs that share most of their shape (the zodiac's Virgo and Scorpio, one "m"
// with another tail; the cow and the sheep, two four-legged side views of one build).
// Such a pair must differ at least as much as two typical motifs of its set: by at least
// three quarters of the median distance of all 66 pairs of the set.
TEST(StonePictures, MotifsPlayersTookForEachOtherDifferLikeAnyOtherPair) {
    struct Pair {
        int set;
        int a, b;  // motifs 1..12
        const char* names;
    };
    for (const Pair& p : {Pair{4, 6, 8, "Virgo and Scorpio"}, Pair{10, 2, 3, "cow and sheep"}}) {
        const auto sheet = ReadBmp24(kData + "/TILE/S" + std::to_string(p.set) + ".DAT");
        ASSERT_TRUE(sheet.ok) << sheet.error;
        const MotifDistances m = MeasureMotifDistances(sheet.image);
        std::vector<double> all;
        for (int a = 0; a < 12; ++a)
            for (int b = a + 1; b < 12; ++b) all.push_back(m.distance[a][b]);
        std::nth_element(all.begin(), all.begin() + all.size() / 2, all.end());
        const double median = all[all.size() / 2];
        EXPECT_GE(m.distance[p.a - 1][p.b - 1], 0.75 * median)
            << "set " << p.set << ", " << p.names << " on colour " << m.colour[p.a - 1][p.b - 1]
            << " (median " << median << ")";
    }
}

// The corner marks of a marked stone (CLEAR) are laid with black as the transparent
// colour over the corners of a stone of any colour: on each colour a good part of the
// mark must stand well apart in lightness from the stone under it.
TEST(StonePictures, MarkedStoneCornersStandOutOnEveryStoneColour) {
    const auto menu = ReadBmp24(kData + "/Menu.dat");
    const auto tiles = ReadBmp24(kData + "/TILE/S1.DAT");
    ASSERT_TRUE(menu.ok && tiles.ok);
    for (int colour = 1; colour <= 6; ++colour) {
        const Rect cell = layout::files::StoneCell((colour - 1) * 12);
        int opaque = 0, apart = 0;
        for (std::size_t i = 0; i < layout::menu::MarkedStoneCorners.size(); ++i) {
            const Rect& mark = layout::menu::MarkedStoneCorners[i];
            const Point at = layout::screen::MarkedStoneCornerOffsets[i];
            for (int y = 0; y < mark.h; ++y)
                for (int x = 0; x < mark.w; ++x) {
                    const Colour m = menu.image.Get(mark.x + x, mark.y + y);
                    if (IsKeyBlack(m)) continue;
                    const Colour under = tiles.image.Get(cell.x + at.x + x, cell.y + at.y + y);
                    ++opaque;
                    apart += std::fabs(Lightness(m) - Lightness(under)) >= 100;
                }
        }
        ASSERT_GT(opaque, 40) << "colour " << colour;
        EXPECT_GE(apart, opaque / 3) << "colour " << colour << ": " << apart << " of "
                                         << opaque;
    }
}

TEST(StonePictures, EveryMotifExistsInTheSymbolFont) {
    const FontSet fonts;
    ASSERT_TRUE(fonts.ok());
    for (int set = 1; set <= 15; ++set)
        for (char32_t c : TileSetThemeOf(set).motifs)
            EXPECT_TRUE(fonts.symbols.HasGlyph(c))
                << "set " << set << " U+" << std::hex << static_cast<unsigned>(c);
}

}  // namespace
}  // namespace k3::assets::pictures
