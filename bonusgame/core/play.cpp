// The game itself: set-up, one frame of play, shooting and reloading.
#include <string>

#include "bonusgame/core/key_codes.h"
#include "bonusgame/core/mini_game.h"

namespace bonus {
namespace {

// The pointer's top-left corner stops at these limits; resting at x 590 or x 0 is what scrolls the
// field in ReadPointer.
constexpr int kPointerRightLimit = 590;
constexpr int kPointerBottomLimit = 430;
// The tree's place in world coordinates; its screen x is this minus the scroll.
constexpr Point kTreeWorld{226, 78};
// Cartridges are drawn leftwards from x 600, 30 apart: with 8 left they stand at 600, 570, ...,
// 390.
constexpr int kAmmoRightX = 600;
constexpr int kAmmoY = 370;
constexpr int kAmmoStep = 30;
constexpr Point kSecondsPosition{20, 20};
constexpr Point kScorePosition{560, 10};
// A plate's top-left corner lies this far left of and above its number's position.
constexpr Point kPlateMargin{4, 3};
// Points for a hit, indexed 0 for a large chicken and 1 for a small one.
constexpr int kShotPoints[2] = {10, 20};  // large, small
// Taken off the score for hitting the plane or the parachutist; nothing stops the score from going
// below zero.
constexpr int kPenalty = 30;

bool IsLarge(const Chicken& c) {
    return c.size == ChickenSize::kLarge;
}
int ChickenWidth(const Chicken& c) {
    return IsLarge(c) ? kLargeChickenWidth : kSmallChickenWidth;
}
int ChickenHeight(const Chicken& c) {
    return IsLarge(c) ? kLargeChickenHeight : kSmallChickenHeight;
}
Sheet ChickenSheet(const Chicken& c) {
    if (IsLarge(c)) return c.direction == 0 ? Sheet::kLargeRight : Sheet::kLargeLeft;
    return c.direction == 0 ? Sheet::kSmallRight : Sheet::kSmallLeft;
}
// Frame n sits at column n % kChickenPicturesPerRow and row n / kChickenPicturesPerRow, in units
// of the chicken's own size.
Rect ChickenPicture(const Chicken& c) {
    const int w = ChickenWidth(c);
    const int h = ChickenHeight(c);
    return Rect{w * (c.frame % kChickenPicturesPerRow), h * (c.frame / kChickenPicturesPerRow), w,
                h};
}
Rect PlanePicture(const Plane& p) {
    return Rect{0, p.direction == 0 ? 0 : kPlaneHeight, kPlaneWidth, kPlaneHeight};
}
Rect ParaPicture(const Parachutist& p) {
    return Rect{kParaWidth * (p.frame % kParaPicturesPerRow),
                kParaHeight * (p.frame / kParaPicturesPerRow), kParaWidth, kParaHeight};
}

}  // namespace

// Draws 0..4 with equal chance and maps 3 to -1 and 4 to -2, so the result is one of -2..2, each a
// fifth of the time.
int MiniGame::FiveWaySpeed() {
    const int r = random.Next(5);
    if (r == 3) return -1;
    if (r == 4) return -2;
    return r;
}

// Sends a chicken in from a side edge at a random height 0..399: large ones at speed 3 with a
// vertical speed of -2..2, small ones at speed 1 drifting level or down (0..2). The size must
// already be set, as it picks the branch.
void MiniGame::SetUpChicken(Chicken& chicken, bool replacing) {
    chicken.active = true;
    chicken.falling = false;
    chicken.tick = 0;
    chicken.frame = 0;
    chicken.direction = random.Next(2);
    chicken.y = random.Next(400);
    const bool right = chicken.direction == 0;
    if (IsLarge(chicken)) {
        chicken.x = right ? -100 : kWorldWidth;
        chicken.dx = right ? 3 : -3;
        chicken.dy = FiveWaySpeed();
    } else {
        // A replacement small chicken coming from the left starts at -50 instead of -100, so it
        // shows sooner.
        chicken.x = right ? (replacing ? -50 : -100) : kWorldWidth;
        chicken.dx = right ? 1 : -1;
        chicken.dy = random.Next(3);
    }
    // Flight pictures run 0..11; one flying left starts at the end of that range and counts down.
    chicken.frame = right ? 0 : 11;
}

// The plane enters along y 10, just outside the left edge or at the world's right edge, and
// crosses at 2 pixels a frame until PlaneStep retires it.
void MiniGame::StartPlane() {
    plane.active = true;
    plane.hit = false;
    plane.direction = random.Next(2);
    plane.y = 10;
    plane.dy = 0;
    plane.x = plane.direction == 0 ? -kPlaneWidth : kWorldWidth;
    plane.dx = plane.direction == 0 ? 2 : -2;
}

void MiniGame::StartParachutist() {
    parachutist.active = true;
    parachutist.hit = false;
    // A random world x 0..1199, starting just above the screen; variant 1 uses pictures 4..7 and
    // drifts left instead of right.
    parachutist.x = random.Next(1200);
    parachutist.y = -kParaHeight;
    parachutist.dx = 1;
    parachutist.dy = 1;
    parachutist.tick = 0;
    parachutist.variant = random.Next(2);
    parachutist.frame = 0;
    if (parachutist.variant == 1) {
        parachutist.frame = 4;
        parachutist.dx = -1;
    }
}

// Starts a new game: resets the play values, sends every chicken, the plane and the parachutist in
// afresh from the random source, clears the labels and rests three menu buttons. Clearing
// resultRecorded_ lets the next game's result be entered.
void MiniGame::ResetPlay() {
    scroll = 0;
    score = 0;
    ammo = kFullAmmo;
    secondsLeft = kPlaySeconds;
    for (int i = 0; i < static_cast<int>(chickens.size()); ++i) {
        chickens[i] = Chicken{};
        // Slot order fixes the size, and SetUpChicken needs it set first.
        chickens[i].size = i < kLargeChickens ? ChickenSize::kLarge : ChickenSize::kSmall;
        SetUpChicken(chickens[i], false);
    }
    StartPlane();
    StartParachutist();
    for (ScorePopup& label : labels) label = ScorePopup{};
    for (int b : {kNewGameButton, kQuitButton, kCreditsButton}) {
        buttons[b].picture = 0;
        buttons[b].tick = 0;
        buttons[b].animating = false;
    }
    colourPhase = 0;
    resultRecorded_ = false;
}

Point MiniGame::PlacedPointer() const {
    Point mouse = host_.MousePosition();
    // The pointer cannot leave the screen in full screen; a window may report
    // positions outside it, which count as the nearest edge.
    if (mouse.x < 0) mouse.x = 0;
    if (mouse.y < 0) mouse.y = 0;
    // Example: a window reports (700, -5); the pointer is placed at (590, 0), right on the limit,
    // so ReadPointer scrolls right.
    if (mouse.x >= kPointerRightLimit) mouse.x = kPointerRightLimit;
    if (mouse.y >= kPointerBottomLimit) mouse.y = kPointerBottomLimit;
    return mouse;
}

void MiniGame::ReadPointer() {
    const Point placed = PlacedPointer();
    // Resting on the right or left edge scrolls the field.
    if (placed.x == kPointerRightLimit && scroll != kMaxScroll) scroll += kScrollStep;
    if (placed.x == 0 && scroll != 0) scroll -= kScrollStep;
    // The pointer is stored in screen coordinates; FireShot adds the scroll to aim into the world.
    pointer = placed;
}

// Checks the same conditions a menu frame acts on: a moved pointer, edge scrolling, a hovered
// button that would start animating or one still animating.
bool MiniGame::MenuAtRest() const {
    if (state != GameState::MENU) return false;
    const Point placed = PlacedPointer();
    if (placed.x != pointer.x || placed.y != pointer.y) return false;
    if ((placed.x == kPointerRightLimit && scroll != kMaxScroll) || (placed.x == 0 && scroll != 0))
        return false;
    // Buttons react to the cursor's hot spot, not its corner.
    const Point hot{pointer.x + kCursorHotSpot, pointer.y + kCursorHotSpot};
    for (const MenuButton& button : buttons) {
        if (button.animating || button.SensitiveArea().Contains(hot)) return false;
    }
    return true;
}

// A chicken is drawn at its current place and then moved, so the picture shown is from before the
// step. An inactive slot is first set up again as a replacement.
void MiniGame::ChickenStep(Canvas& canvas, Chicken& c) {
    if (!c.active) SetUpChicken(c, true);
    canvas.Blit(ChickenSheet(c), ChickenPicture(c), c.x - scroll, c.y, true);
    // Once well outside the world the slot is cleared to an inactive chicken of the same size; it
    // is not moved this frame and is set up anew in the next.
    if (c.x < -110 || c.x > 1300 || c.y < -130 || c.y > 500) {
        const ChickenSize size = c.size;
        c = Chicken{};
        c.size = size;
    }
    if (c.active && !c.falling) {
        // The picture changes every 4th frame: tick runs 1..4 and resets at 4.
        if (++c.tick > 3) {
            c.tick = 0;
            if (c.direction == 0) {
                // Flying right cycles 0..11; flying left counts down and jumps back to 11 on
                // reaching 0.
                c.frame = c.frame >= 11 ? 0 : c.frame + 1;
            } else {
                c.frame = c.frame - 1;
                if (c.frame <= 0) c.frame = 11;
            }
        }
        c.x += c.dx;
        c.y += c.dy;
    }
    // A falling chicken steps from 12 up to 17 (right) or from 17 down to 12 (left) and holds the
    // last picture while it drops until it leaves the bounds.
    if (c.falling) {
        if (++c.tick > 3) {
            c.tick = 0;
            if (c.direction == 0) {
                if (c.frame < 17) ++c.frame;
            } else {
                if (c.frame > 12) --c.frame;
            }
        }
        c.x += c.dx;
        c.y += c.dy;
    }
}

// It retires past the left edge, beyond x 1500, or below y 640 after diving from a hit; its fields
// are zeroed and PlayFrame may start it again.
void MiniGame::PlaneStep(Canvas& canvas) {
    if (!plane.active) return;
    canvas.Blit(Sheet::kPlane, PlanePicture(plane), plane.x - scroll, plane.y, true);
    plane.x += plane.dx;
    plane.y += plane.dy;
    if (plane.x < -kPlaneWidth || plane.x > 1500 || plane.y > 640) {
        plane.active = false;
        plane.x = plane.y = plane.dx = plane.dy = 0;
    }
}

void MiniGame::ParachutistStep(Canvas& canvas) {
    Parachutist& p = parachutist;
    // Below the screen the parachutist is retired before drawing.
    if (p.y > kScreenHeight - 1) {
        p.active = false;
        p.x = p.y = -1;
        p.dx = p.dy = 0;
    }
    if (!p.active) return;
    const int last = p.variant == 0 ? 3 : 7;
    // Runs only after a hit sets tick to 1: tick climbs to 5, the picture steps and tick drops
    // back to 1, so each picture holds 4 frames. For variant 0 the pictures go 0 to 3 over 12
    // frames and stay on 3.
    if (p.tick > 0 && p.frame < last) {
        if (++p.tick == 5) {
            ++p.frame;
            p.tick = 1;
        }
    }
    canvas.Blit(Sheet::kPara, ParaPicture(p), p.x - scroll, p.y, true);
    p.x += p.dx;
    p.y += p.dy;
}

void MiniGame::PlayFrame(Canvas& canvas) {
    // An inactive parachutist comes back with a chance of 1 in 500 per frame, the plane 1 in 150.
    if (!parachutist.active && random.Next(500) == 2) StartParachutist();
    if (!plane.active && random.Next(150) == 2) StartPlane();

    ReadPointer();

    // Landscape: the visible part of side1, then the start of side2 beside it.
    canvas.Blit(Sheet::kSide1, Rect{scroll, 0, kScreenWidth - scroll, kScreenHeight}, 0, 0, false);
    // Example: with scroll 40, side1 from column 40 fills all but the last 40 screen columns and
    // side2's first 40 columns fill those.
    if (scroll > 0) {
        canvas.Blit(Sheet::kSide2, Rect{0, 0, scroll, kScreenHeight}, kScreenWidth - scroll, 0,
                    false);
    }

    // Small chickens are drawn first, so the plane, parachutist and large chickens pass in front
    // of them.
    for (int i = kLargeChickens; i < kLargeChickens + kSmallChickens; ++i) {
        ChickenStep(canvas, chickens[i]);
    }
    PlaneStep(canvas);
    ParachutistStep(canvas);
    for (int i = 0; i < kLargeChickens; ++i) ChickenStep(canvas, chickens[i]);

    // The tree; once the view passes its left edge its left part is cut off.
    const int tree_screen_x = kTreeWorld.x - scroll;
    if (tree_screen_x >= 0) {
        canvas.Blit(Sheet::kTree, Rect{0, 0, kTreeWidth, kTreeHeight}, tree_screen_x, kTreeWorld.y,
                    true);
    } else if (-tree_screen_x < kTreeWidth) {
        canvas.Blit(Sheet::kTree, Rect{-tree_screen_x, 0, kTreeWidth + tree_screen_x, kTreeHeight},
                    0, kTreeWorld.y, true);
    }

    // The score labels rise from the targets; they belong to the scene and stay
    // below the pointer and the status display.
    for (ScorePopup& label : labels) {
        if (!label.active) continue;
        // Life runs 40 down to 1, so green and blue run 0 up to 234: a label starts pure red and
        // fades toward pale pink while rising one pixel a frame; at life 0 the slot is freed.
        const auto c = static_cast<std::uint8_t>(240 - 6 * label.life);
        canvas.DrawGdiText(label.text, label.x, label.y, TextColour{255, c, c});
        --label.y;
        if (--label.life <= 0) label = ScorePopup{};
    }

    const SheetFile& cursor_sheet = SheetInfo(Sheet::kCursor);
    canvas.Blit(Sheet::kCursor, Rect{0, 0, cursor_sheet.width, cursor_sheet.height}, pointer.x,
                pointer.y, true);

    // Arrow keys scroll on top of the edge scroll in ReadPointer, both in kScrollStep steps.
    if (host_.IsKeyHeld(kKeyRight) && scroll != kMaxScroll) scroll += kScrollStep;
    if (host_.IsKeyHeld(kKeyLeft) && scroll != 0) scroll -= kScrollStep;
    // Escape was taken when it went down (the result is in the table); the way back
    // to the menu is here, also when the key was already let go again.
    if (host_.IsKeyHeld(kKeyEscape) || resultRecorded_) {
        RecordResult();
        state = GameState::MENU;
    }

    DrawStatus(canvas);
}

void MiniGame::DrawStatus(Canvas& canvas) {
    const SheetFile& ammo_sheet = SheetInfo(Sheet::kAmmo);
    for (int i = 0; i < ammo; ++i) {
        canvas.Blit(Sheet::kAmmo, Rect{0, 0, ammo_sheet.width, ammo_sheet.height},
                    kAmmoRightX - kAmmoStep * i, kAmmoY, true);
    }
    // Each number stands on its plate, which hides what flies behind it.
    canvas.Blit(Sheet::kStatusPlates, Rect{0, 0, kSecondsPlateWidth, kStatusPlateHeight},
                kSecondsPosition.x - kPlateMargin.x, kSecondsPosition.y - kPlateMargin.y, true);
    canvas.Blit(Sheet::kStatusPlates,
                Rect{0, kStatusPlateHeight, kScorePlateWidth, kStatusPlateHeight},
                kScorePosition.x - kPlateMargin.x, kScorePosition.y - kPlateMargin.y, true);
    DrawFontText(canvas, font, kSecondsPosition.x, kSecondsPosition.y,
                 std::to_string(secondsLeft));
    DrawFontText(canvas, font, kScorePosition.x, kScorePosition.y, std::to_string(score));
}

// Takes the first free slot of the 11; when all are busy the label is dropped.
void MiniGame::AddLabel(int x, int y, const std::string& text) {
    for (ScorePopup& label : labels) {
        if (label.active) continue;
        label.active = true;
        label.x = x;
        label.y = y;
        label.life = ScorePopup::kLife;
        label.text = text;
        return;
    }
}

// Aim, left and top are world coordinates. Inside the box, the sheet pixel under the aim decides:
// transparent is a miss. Example: picture at sheet (120, 0), box at (500, 200), aim (530, 210)
// tests sheet pixel (150, 10).
bool MiniGame::ShotHits(Sheet sheet, const Rect& picture, int left, int top, Point aim) const {
    const Rect box{left, top, picture.w, picture.h};
    if (!box.Contains(aim)) return false;
    return !host_.IsTransparentPixel(sheet, picture.x + aim.x - left, picture.y + aim.y - top);
}

void MiniGame::FireShot() {
    // Turns the on-screen hot spot into a world point by adding the scroll.
    const Point aim{pointer.x + scroll + kCursorHotSpot, pointer.y + kCursorHotSpot};
    bool hit = false;
    // At most one target per shot: the first chicken hit in slot order, else the plane, else the
    // parachutist.
    for (Chicken& c : chickens) {  // large 1..4, then small 1..2
        if (!c.active || c.falling) continue;
        if (!ShotHits(ChickenSheet(c), ChickenPicture(c), c.x, c.y, aim)) continue;
        const bool large = IsLarge(c);
        score += kShotPoints[large ? 0 : 1];
        if (large) {
            AddLabel(c.x - scroll + 50, c.y + 100, "10");
        } else {
            AddLabel(c.x - scroll + 25, c.y + 70, "20");
        }
        // A hit chicken drops straight down, 2 pixels a frame if large and 1 if small, from the
        // first fall picture for its direction.
        c.falling = true;
        c.dx = 0;
        c.dy = large ? 2 : 1;
        c.frame = c.direction == 0 ? 12 : 17;
        hit = true;
        break;
    }
    if (!hit && plane.active && !plane.hit &&
        ShotHits(Sheet::kPlane, PlanePicture(plane), plane.x, plane.y, aim)) {
        // The plane keeps its heading and descends 2 pixels a frame; hit keeps it from being
        // scored again.
        plane.hit = true;
        plane.dx = plane.direction == 0 ? 2 : -2;
        plane.dy = 2;
        score -= kPenalty;
        AddLabel(plane.x - scroll + 110, plane.y + 100, "-30");
        hit = true;
    }
    if (!hit && parachutist.active && !parachutist.hit &&
        ShotHits(Sheet::kPara, ParaPicture(parachutist), parachutist.x, parachutist.y, aim)) {
        parachutist.hit = true;
        parachutist.tick = 1;
        score -= kPenalty;
        AddLabel(parachutist.x - scroll + 70, parachutist.y + 140, "-30");
    }
    // Every shot, hit or not, uses a cartridge; OnLeftButtonDown only calls this with ammo above
    // zero.
    --ammo;
    host_.PlayShotSound();
}

void MiniGame::Reload() {
    ammo = kFullAmmo;
    host_.PlayReloadSound();
}

}  // namespace bonus
