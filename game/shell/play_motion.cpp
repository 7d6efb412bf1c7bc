#include "game/shell/play_motion.h"

#include <algorithm>
#include <cstdlib>

#include "shared/layout/menu_sheet.h"

namespace k3::shell {
namespace {

namespace scr = layout::screen;

// A flying stone travels this many pixels per step, horizontal plus vertical; it stops
// two steps short of its field and lands there.
constexpr int kFlightStepPixels = 30;
constexpr int kFlightStepsShort = 2;
// A crossing stone flies off upwards starting at this speed (pixels per tick), one pixel
// per tick faster up to the top speed, until it has left the screen.
constexpr int kFlyOffStartSpeed = 2;
constexpr int kFlyOffTopSpeed = 20;

struct FlightPath {
    int Steps = 0;
    double StepX = 0;
    double StepY = 0;
};

FlightPath PathTo(int x, int y) {
    const geometry::Point field = scr::FieldCorner(x, y);
    const int dx = field.x - scr::Preview.x;
    const int dy = field.y - scr::Preview.y;
    const int distance = std::abs(dx) + std::abs(dy);
    FlightPath path;
    if (distance <= 0) return path;
    const int steps = distance / kFlightStepPixels - kFlightStepsShort;
    path.Steps = steps > 0 ? steps : 0;
    path.StepX = static_cast<double>(kFlightStepPixels) * dx / distance;
    path.StepY = static_cast<double>(kFlightStepPixels) * dy / distance;
    return path;
}

// The position after `steps` steps, added up step by step as the stone moves.
void Walk(const FlightPath& path, int steps, double* x, double* y) {
    *x = scr::Preview.x;
    *y = scr::Preview.y;
    for (int i = 0; i < steps; ++i) {
        *x += path.StepX;
        *y += path.StepY;
    }
}

int FlyOffRise(int flownTicks) {
    int rise = 0;
    for (int t = 0; t < flownTicks; ++t)
        rise += kFlyOffStartSpeed + t < kFlyOffTopSpeed ? kFlyOffStartSpeed + t : kFlyOffTopSpeed;
    return rise;
}

}  // namespace

geometry::Point FlightCorner(const rules::StoneFlight& flight) {
    double x = 0, y = 0;
    Walk(PathTo(flight.FieldX, flight.FieldY), flight.StepsDone(), &x, &y);
    return geometry::Point{static_cast<int>(x), static_cast<int>(y)};
}

geometry::Point LabelCorner(const rules::PointsLabel& label) {
    const geometry::Point field = scr::FieldCorner(label.FieldX, label.FieldY);
    const int right = kLabelRoom.x + kLabelRoom.w - scr::PointsLabelWidth;
    return geometry::Point{std::min(field.x + label.Risen, right),
                           std::max(field.y - label.Risen, kLabelRoom.y)};
}

geometry::Point FlyOffCorner(int column, int row, int flownTicks) {
    const geometry::Point field = scr::FieldCorner(column, row);
    return geometry::Point{field.x, field.y - FlyOffRise(flownTicks)};
}

int WarningSignSize(const rules::WrongClickBlink& blink) {
    const int size = layout::menu::WarningSign.w - 2 * blink.ShrinkTicks();
    return size > 0 ? size : 0;
}

int WarningSignInset(const rules::WrongClickBlink& blink) {
    return scr::WarningSignOffset.x + blink.ShrinkTicks();
}

std::string PointsLabelText(const rules::PointsLabel& label) {
    std::string text = std::to_string(label.Points);
    if (label.ShowSpeedBonus) text += "+" + std::to_string(label.SpeedBonus);
    return text;
}

int FlightStepsByPixels(int x, int y) {
    return PathTo(x, y).Steps;
}

int FlightStepsOverPanelByPixels(int x, int y) {
    const FlightPath path = PathTo(x, y);
    int over = 0;
    for (int done = 0; done <= path.Steps; ++done) {
        double px = 0, py = 0;
        Walk(path, done, &px, &py);
        if (py >= scr::PanelBottomRow) break;
        over = done + 1;
    }
    return over;
}

int LabelTicksBelowPanelByPixels(int row) {
    return scr::FieldCorner(0, row).y - scr::PanelBottomRow;
}

int FlyOffTicksByPixels(int row) {
    const int top = scr::FieldCorner(0, row).y;
    int ticks = 1;
    while (top - FlyOffRise(ticks) + scr::StoneSize > 0) ++ticks;
    return ticks;
}

}  // namespace k3::shell
