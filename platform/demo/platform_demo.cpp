// Opens a real window with a test picture, to look at scaling, colours, text and
// the pointer mapping by eye (e.g. under Xvfb with a screenshot).
//   platform-demo [--full] [--frames N]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/text_font.h"

using namespace k3::platform;

namespace {

// An 800 x 600 picture in which red grows with x from 0 at column 0 to 255 at column 799, green
// grows with y in the same way, and blue stays at 96.
Surface TestPicture() {
    Surface s(800, 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
            s.SetPixel(x, y,
                       Rgb565(static_cast<std::uint8_t>(x * 255 / 799),
                              static_cast<std::uint8_t>(y * 255 / 599), 96));
    // A white frame exactly on the border: every edge pixel must be visible.
    s.FillRect(Rect{0, 0, 800, 1}, kWhite);
    s.FillRect(Rect{0, 599, 800, 1}, kWhite);
    s.FillRect(Rect{0, 0, 1, 600}, kWhite);
    s.FillRect(Rect{799, 0, 1, 600}, kWhite);
    // The board grid: 12 x 8 fields of 52 pixels at a 55-pixel pitch.
    Surface stone(52, 52);
    stone.Fill(Rgb565(230, 200, 40));
    // Drawn in the key colour, so CopyKeyed below leaves the gradient visible through the middle
    // 32 x 32 of each field.
    stone.FillRect(Rect{10, 10, 32, 32}, kBlack);  // a transparent hole
    // Fields start at (72, 127); the last column starts at 72 + 55 * 11 = 677 and the last row at
    // 127 + 55 * 7 = 512, so the grid ends at 729 and 564.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 12; ++c)
            s.CopyKeyed(stone, stone.bounds(), 72 + 55 * c, 127 + 55 * r, kBlack);
    Surface panel(300, 120);
    panel.Fill(kWhite);
    // A half-transparent white panel (alpha 128) that serves as the backdrop for the text drawn in
    // main.
    s.CopyBlended(panel, panel.bounds(), 250, 240, 128);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    bool full = false;
    long frames = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--full") == 0) {
            full = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // A value that is not a number reads as 0, so the demo quits after its first frame.
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: platform-demo [--full] [--frames N]\n");
            return 2;
        }
    }
    std::string error;
    auto platform = CreateSdlPlatform(&error);
    if (!platform) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Queried before Open, which Display allows.
    const DesktopInfo desktop = platform->display().Desktop();
    std::printf("desktop %dx%d, %d bits\n", desktop.width, desktop.height, desktop.bits_per_pixel);
    DisplayOptions options;
    options.title = "platform demo";
    options.full_screen = full;
    if (!platform->display().Open(options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Surface picture = TestPicture();
    auto font = TextFont::Open(DefaultSansFontPath(), 20, 15, &error);
    if (font) {
        font->Draw(picture, 270, 260, "Sidescroller \xC4\xD6\xDC 12345", Rgb565(200, 0, 0));
    } else {
        std::fprintf(stderr, "%s\n", error.c_str());
    }
    // Each frame starts from a fresh copy of picture, so the previous pointer square does not
    // remain.
    Surface frame = picture;
    EventLoop& loop = platform->loop();
    loop.SetInputHandler([&](const InputEvent& e) {
        if (e.type == InputEventType::kQuit ||
            (e.type == InputEventType::kKeyDown && e.key == Key::kEscape)) {
            loop.RequestQuit();
        }
        if (e.type == InputEventType::kMouseMove) std::printf("mouse %d %d\n", e.x, e.y);
    });
    loop.SetFrameHandler([&] {
        const MouseState m = platform->Mouse();
        frame = picture;
        // Draws a 7 x 7 square centred on the pointer, white while the left button is down; the
        // display skips presenting frames that did not change.
        frame.FillRect(Rect{m.x - 3, m.y - 3, 7, 7}, m.left ? kWhite : kBlack);
        platform->display().Present(frame);
        // FrameCount already includes the frame being handled, so --frames N shows N frames.
        if (static_cast<long>(loop.FrameCount()) >= frames) loop.RequestQuit();
    });
    // Without the frame timer, the frame handler would never run.
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    return 0;
}
