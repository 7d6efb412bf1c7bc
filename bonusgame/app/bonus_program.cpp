#include "bonusgame/app/bonus_program.h"

#include <iostream>
#include <utility>

#include "platform/text_font.h"
#include "shared/regular_file.h"

namespace bonus {
namespace {

namespace kp = k3::platform;

constexpr int kShotChannel = 0;
constexpr int kReloadChannel = 1;
constexpr int kLabelFontHeight = 20;
constexpr int kLabelFontWidth = 15;

}  // namespace

BonusProgram::BonusProgram(kp::Platform& platform, BonusOptions options)
    : platform_(platform), options_(std::move(options)), game_(*this, options_.seed) {
    // Without a record folder (an installed game without a usable user folder) nothing
    // is read or written, and nothing falls back to the current folder.
    game_.highscorePath =
        options_.records_stored ? options_.record_folder + kHighscorePath : std::string();
    // Set before anything else runs: the name is empty, the table holds ten empty
    // entries and the font description is read.
    LoadFontDescription(kFontDescriptionPath, game_.font);
    game_.texts = &ScreenTextsFor(options_.language);
}

BonusProgram::~BonusProgram() = default;

bool BonusProgram::Start(std::string* error) {
    kp::EventLoop& loop = platform_.loop();

    // The music plays once; without a synthesiser or the file it is simply missing.
    // Its synthesiser is built while the first picture is shown: the track starts
    // right after the first frame instead of delaying the window.
    music_waiting_ = platform_.mixer().Midi().Open(kMusicPath);

    // Created empty; nothing is written into it. Only a regular file is emptied: a
    // FIFO or a device in its place is left alone.
    if (options_.records_stored)
        k3::shared::AppendToRegularFile(options_.record_folder + kLogPath, "", 0, true);

    game_.state = GameState::LOGO;

    std::string font_error;
    auto label_font = kp::TextFont::Open(kp::DefaultSansFontPath(), kLabelFontHeight,
                                         kLabelFontWidth, &font_error);
    if (!label_font) std::cerr << "bonusgame: score labels are not shown: " << font_error << '\n';

    kp::DisplayOptions display;
    display.title = kWindowTitle;
    display.logical_width = kScreenWidth;
    display.logical_height = kScreenHeight;
    display.full_screen = options_.full_screen;
    display.show_system_pointer = false;
    std::string display_error;
    if (!platform_.display().Open(display, &display_error)) {
        if (error) *error = "Cannot open the window: " + display_error;
        return false;
    }

    if (!sprites_.LoadAll(options_.language, error)) return false;
    platform_.display().ShowSystemPointer(false);
    auto narrow_label_font = [](int char_width) {
        return kp::TextFont::Open(kp::DefaultSansFontPath(), kLabelFontHeight, char_width);
    };
    canvas_ = std::make_unique<SurfaceCanvas>(sprites_, std::move(label_font), narrow_label_font,
                                              kLabelFontWidth);
    game_.LoadHighscores();

    kp::Mixer& mixer = platform_.mixer();
    mixer.LoadWave(kShotChannel, kShotSoundPath);
    mixer.LoadWave(kReloadChannel, kReloadSoundPath);

    second_timer_ = loop.AddTimer(kSecondTimerMs, [this] {
        game_.OnTimer(TimerId::kSecond);
        QuitIfDone();
    });
    credits1_timer_ = loop.AddTimer(kCredits1TimerMs, [this] {
        game_.OnTimer(TimerId::kCredits1);
        QuitIfDone();
    });
    credits2_timer_ = loop.AddTimer(kCredits2TimerMs, [this] {
        game_.OnTimer(TimerId::kCredits2);
        QuitIfDone();
    });
    loop.StartTimer(second_timer_);

    loop.SetInputHandler([this](const kp::InputEvent& event) { OnInput(event); });
    loop.SetFrameHandler([this] { OnFrame(); });
    loop.SetFrameInterval(kFrameIntervalMs);
    // A resting menu sleeps until input, a timer or a sound wakes it.
    loop.SetFrameStillness([this] { return StillFrames(); });
    return true;
}

void BonusProgram::Run() {
    kp::EventLoop& loop = platform_.loop();
    loop.SetFrameTimerEnabled(true);
    loop.Run();
    loop.SetFrameTimerEnabled(false);
    platform_.mixer().Midi().Stop();
    platform_.mixer().StopAllWaves();
}

const kp::Surface& BonusProgram::backBuffer() const {
    return canvas_->backBuffer();
}

void BonusProgram::OnInput(const kp::InputEvent& event) {
    switch (event.type) {
        case kp::InputEventType::kKeyDown:
            held_keys_.insert(kp::KeyCode(event.key));
            pressed_since_frame_.insert(kp::KeyCode(event.key));
            game_.OnKeyDown(kp::KeyCode(event.key));
            break;
        case kp::InputEventType::kKeyUp:
            held_keys_.erase(kp::KeyCode(event.key));
            break;
        case kp::InputEventType::kMouseDown:
            if (event.button == kp::MouseButton::kLeft) {
                game_.OnLeftButtonDown();
            } else {
                game_.OnRightButtonDown();
            }
            break;
        case kp::InputEventType::kDeactivated:
            // Key releases are not seen while another window has the focus.
            held_keys_.clear();
            break;
        case kp::InputEventType::kQuit:
            platform_.loop().RequestQuit();
            return;
        default:
            break;
    }
    QuitIfDone();
}

void BonusProgram::OnFrame() {
    if (game_.state == GameState::QUIT) {
        platform_.loop().RequestQuit();
        return;
    }
    game_.Frame(*canvas_);
    pressed_since_frame_.clear();
    platform_.display().Present(canvas_->backBuffer());
    if (music_waiting_) {
        music_waiting_ = false;
        kp::MidiPlayer& midi = platform_.mixer().Midi();
        if (!midi.Play()) midi.Close();
    }
    if (options_.after_frame) options_.after_frame(platform_.loop().FrameCount() - 1);
    QuitIfDone();
}

std::uint64_t BonusProgram::StillFrames() const {
    if (music_waiting_ || !game_.MenuAtRest()) return 0;
    if (!options_.next_watched_frame) return kp::EventLoop::kStillUntilWoken;
    // The tick after the one that just ran has the number FrameCount().
    const std::uint64_t next = platform_.loop().FrameCount();
    const std::uint64_t watched = options_.next_watched_frame(next);
    if (watched == UINT64_MAX) return kp::EventLoop::kStillUntilWoken;
    return watched > next ? watched - next : 0;
}

void BonusProgram::QuitIfDone() {
    if (game_.state == GameState::QUIT) platform_.loop().RequestQuit();
}

kp::TimerId& BonusProgram::TimerSlot(TimerId id) {
    switch (id) {
        case TimerId::kCredits1:
            return credits1_timer_;
        case TimerId::kCredits2:
            return credits2_timer_;
        case TimerId::kSecond:
            break;
    }
    return second_timer_;
}

void BonusProgram::PlayShotSound() {
    platform_.mixer().PlayWave(kShotChannel);
}
void BonusProgram::PlayReloadSound() {
    platform_.mixer().PlayWave(kReloadChannel);
}

void BonusProgram::StartTimer(TimerId id, int interval_ms) {
    kp::TimerId timer = TimerSlot(id);
    platform_.loop().SetTimerInterval(timer, static_cast<std::uint32_t>(interval_ms));
    platform_.loop().StartTimer(timer);
}

void BonusProgram::StopTimer(TimerId id) {
    platform_.loop().StopTimer(TimerSlot(id));
}

Point BonusProgram::MousePosition() const {
    const kp::MouseState mouse = platform_.loop().Mouse();
    return Point{mouse.x, mouse.y};
}

bool BonusProgram::IsKeyHeld(int key_code) const {
    return held_keys_.count(key_code) > 0 || pressed_since_frame_.count(key_code) > 0;
}

bool BonusProgram::IsTransparentPixel(Sheet sheet, int x, int y) const {
    return sprites_.IsTransparentPixel(sheet, x, y);
}

}  // namespace bonus
