// The SDL back end on SDL's dummy video and audio drivers, so that no display
// or sound card is needed. Tests skip when a driver is not available.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <thread>

#include "assets/sound/ogg_vorbis.h"
#include "platform/platform.h"
#include "platform/sdl/display_choice.h"
#include "platform/sdl/sdl_display.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/volume.h"
#include "platform/sound_files.h"
#include "platform/tests/test_files.h"

namespace k3::platform {
namespace {

using testing::ScratchDir;
using testing::WriteBytes;

class SdlPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string error;
        platform_ = CreateSdlPlatform(&error);
        ASSERT_TRUE(platform_) << error;
    }
    void TearDown() override { platform_.reset(); }

    // Runs 16 ms frames in real time until done() or the frame limit.
    void RunUntil(const std::function<bool()>& done, int max_frames) {
        EventLoop& loop = platform_->loop();
        loop.SetFrameInterval(16);
        loop.SetFrameHandler([&] {
            if (done()) loop.RequestQuit();
        });
        loop.SetFrameTimerEnabled(true);
        loop.RunFrames(static_cast<std::uint64_t>(max_frames));
        loop.SetFrameTimerEnabled(false);
        loop.ClearQuitRequest();
    }

    std::unique_ptr<Platform> platform_;
    ScratchDir dir_;
};

TEST_F(SdlPlatformTest, WaveChannelPlaysAndReportsItsEndOnTheLoop) {
    Mixer& mixer = platform_->mixer();
    if (!mixer.Available()) GTEST_SKIP() << mixer.LastError();
    WriteBytes(dir_ / "beep.wav", testing::SilentWave(100));
    ASSERT_TRUE(mixer.LoadWave(2, dir_ / "BEEP.WAV")) << mixer.LastError();
    EXPECT_FALSE(mixer.LoadWave(3, dir_ / "missing.wav"));
    EXPECT_FALSE(mixer.LastError().empty());
    EXPECT_FALSE(mixer.LoadWave(-1, dir_ / "beep.wav"));
    mixer.SetWaveVolume(2, -600);
    mixer.SetWavePan(2, -800);
    EXPECT_EQ(mixer.WaveVolume(2), -600);
    EXPECT_EQ(mixer.WavePan(2), -800);

    const std::thread::id main_thread = std::this_thread::get_id();
    std::vector<int> finished;
    bool on_main_thread = true;
    mixer.SetWaveFinishedHandler([&](int ch) {
        finished.push_back(ch);
        on_main_thread = on_main_thread && std::this_thread::get_id() == main_thread;
    });
    ASSERT_TRUE(mixer.PlayWave(2));
    EXPECT_TRUE(mixer.IsWavePlaying(2));
    RunUntil([&] { return !finished.empty(); }, 200);
    EXPECT_EQ(finished, std::vector<int>{2});
    EXPECT_TRUE(on_main_thread);
    EXPECT_FALSE(mixer.IsWavePlaying(2));

    ASSERT_TRUE(mixer.PlayWave(2, true));
    RunUntil([] { return false; }, 15);  // longer than the sound: the loop goes on
    EXPECT_TRUE(mixer.IsWavePlaying(2));
    mixer.StopAllWaves();
    EXPECT_FALSE(mixer.IsWavePlaying(2));
}

// The audio device's thread wakes for every buffer even in silence, so the mixer
// closes the device once all is quiet and opens it again for the next sound, with
// the channel's volume and panning kept.
bool DeviceOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

TEST_F(SdlPlatformTest, AQuietMixerClosesItsDeviceAndTheNextSoundOpensIt) {
    Mixer& mixer = platform_->mixer();
    if (!mixer.Available()) GTEST_SKIP() << mixer.LastError();
    WriteBytes(dir_ / "beep.wav", testing::SilentWave(50));
    ASSERT_TRUE(mixer.LoadWave(4, dir_ / "beep.wav")) << mixer.LastError();
    mixer.SetWaveVolume(4, -900);
    mixer.SetWavePan(4, 300);
    int finished = 0;
    mixer.SetWaveFinishedHandler([&](int) { ++finished; });
    ASSERT_TRUE(mixer.PlayWave(4));
    EXPECT_TRUE(DeviceOpen());
    RunUntil([&] { return finished == 1; }, 200);
    ASSERT_EQ(finished, 1);
    EXPECT_TRUE(DeviceOpen());  // not at once: sounds come in runs

    RunUntil([] { return !DeviceOpen(); }, 400);
    EXPECT_FALSE(DeviceOpen());
    EXPECT_FALSE(mixer.IsWavePlaying(4));

    ASSERT_TRUE(mixer.PlayWave(4)) << mixer.LastError();
    EXPECT_TRUE(DeviceOpen());
    EXPECT_TRUE(mixer.IsWavePlaying(4));
    EXPECT_EQ(Mix_Volume(4, -1), sdl::MixVolumeFromHundredthsDb(-900));  // set again on opening
    EXPECT_EQ(mixer.WaveVolume(4), -900);
    EXPECT_EQ(mixer.WavePan(4), 300);
    RunUntil([&] { return finished == 2; }, 200);
    EXPECT_EQ(finished, 2);

    // A track loaded while the device was open plays after it closed and opened again.
    MidiPlayer& midi = mixer.Midi();
    if (!midi.Available()) return;
    WriteBytes(dir_ / "short.mid", testing::OneNoteMidi(100));
    int ends = 0;
    midi.SetEndHandler([&] { ++ends; });
    ASSERT_TRUE(midi.Open(dir_ / "short.mid")) << midi.LastError();
    midi.SetVolume(-300);
    RunUntil([] { return !DeviceOpen(); }, 400);
    ASSERT_FALSE(DeviceOpen());
    ASSERT_TRUE(midi.Play()) << midi.LastError();
    EXPECT_TRUE(midi.IsPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), sdl::MixVolumeFromHundredthsDb(-300));
    RunUntil([&] { return ends > 0; }, 500);
    EXPECT_EQ(ends, 1);
}

// After the first picture an opened track is built in the background; once that has
// finished, nothing keeps the quiet device open, and the track still plays later.
TEST_F(SdlPlatformTest, AQuietMixerClosesAfterATrackWasBuiltInTheBackground) {
    Mixer& mixer = platform_->mixer();
    MidiPlayer& midi = mixer.Midi();
    if (!midi.Available()) GTEST_SKIP() << "no music through the mixer";
    Display& display = platform_->display();
    if (display.Desktop().width == 0) GTEST_SKIP() << "no video driver";
    std::string error;
    ASSERT_TRUE(display.Open(DisplayOptions{}, &error)) << error;
    display.Present(Surface(800, 600));  // from now on tracks load in the background

    WriteBytes(dir_ / "short.mid", testing::OneNoteMidi(100));
    int ends = 0;
    midi.SetEndHandler([&] { ++ends; });
    ASSERT_TRUE(midi.Open(dir_ / "short.mid")) << midi.LastError();
    EXPECT_TRUE(DeviceOpen());
    // Three seconds of quiet after the load, with room for a slow load.
    RunUntil([] { return !DeviceOpen(); }, 600);
    EXPECT_FALSE(DeviceOpen());

    ASSERT_TRUE(midi.Play()) << midi.LastError();
    EXPECT_TRUE(midi.IsPlaying());
    RunUntil([&] { return ends > 0; }, 500);
    EXPECT_EQ(ends, 1);
    display.Close();
}

TEST_F(SdlPlatformTest, MixerMidiStopIsNotATrackEnd) {
    Mixer& mixer = platform_->mixer();
    if (!mixer.Midi().Available()) GTEST_SKIP() << "no music through the mixer";
    WriteBytes(dir_ / "game01.mid", testing::OneNoteMidi(2000));
    MidiPlayer& midi = mixer.Midi();
    int ends = 0;
    midi.SetEndHandler([&] { ++ends; });
    EXPECT_FALSE(midi.Open(dir_ / "game02.mid"));
    ASSERT_TRUE(midi.Open(dir_ / "GAME01.MID")) << midi.LastError();
    midi.SetVolume(-400);
    ASSERT_TRUE(midi.Play()) << midi.LastError();
    EXPECT_TRUE(midi.IsPlaying());
    RunUntil([] { return false; }, 5);
    midi.Stop();
    EXPECT_FALSE(midi.IsPlaying());
    RunUntil([] { return false; }, 10);
    EXPECT_EQ(ends, 0);
}

TEST_F(SdlPlatformTest, MixerMidiReportsTheEndOfATrackOnTheLoop) {
    Mixer& mixer = platform_->mixer();
    if (!mixer.Midi().Available()) GTEST_SKIP() << "no music through the mixer";
    WriteBytes(dir_ / "short.mid", testing::OneNoteMidi(100));
    MidiPlayer& midi = mixer.Midi();
    const std::thread::id main_thread = std::this_thread::get_id();
    int ends = 0;
    bool on_main_thread = true;
    midi.SetEndHandler([&] {
        ++ends;
        on_main_thread = on_main_thread && std::this_thread::get_id() == main_thread;
    });
    ASSERT_TRUE(midi.Open(dir_ / "short.mid")) << midi.LastError();
    ASSERT_TRUE(midi.Play()) << midi.LastError();
    // The synthesiser lets the last note ring out for a few seconds first.
    RunUntil([&] { return ends > 0; }, 500);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(on_main_thread);
    EXPECT_FALSE(midi.IsPlaying());
}

// A short rendered track: a 440 Hz tone of `ms` milliseconds, as the generator
// writes the music.
std::vector<std::uint8_t> ShortRendering(int ms) {
    assets::StereoSamples tone;
    tone.sampleRate = 22050;
    for (int i = 0; i < 22050 * ms / 1000; ++i) {
        const float v = 0.3f * static_cast<float>(std::sin(2 * M_PI * 440 * i / 22050.0));
        tone.interleaved.push_back(v);
        tone.interleaved.push_back(v);
    }
    std::string error;
    return assets::EncodeOggVorbis(tone, 0.1f, 1, "tone", &error).value();
}

// The music channel plays the track's rendering found beside the MIDI file (its name
// in any letter case) and falls back to the MIDI file when there is none. A damaged
// MIDI file cannot be played, so a track that plays and ends there was the rendering.
TEST_F(SdlPlatformTest, MixerMusicPlaysTheRenderingBesideTheMidiFile) {
    MidiPlayer& midi = platform_->mixer().Midi();
    if (!midi.Available()) GTEST_SKIP() << "no music through the mixer";
    const std::vector<std::uint8_t> rendering = ShortRendering(300);
    const std::vector<std::uint8_t> damaged_midi(64, 0x5a);
    struct Case {
        const char* what;
        const char* rendering_name;  // nullptr: none
        bool good_midi;
        bool plays;
    };
    const Case cases[] = {
        {"rendering beside a damaged MIDI file", "track.ogg", false, true},
        {"rendering named in capitals", "TRACK.OGG", false, true},
        {"no rendering, damaged MIDI file", nullptr, false, false},
        {"no rendering, good MIDI file", nullptr, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        WriteBytes(dir / "track.mid", c.good_midi ? testing::OneNoteMidi(100) : damaged_midi);
        if (c.rendering_name) WriteBytes(dir / c.rendering_name, rendering);
        EXPECT_EQ(RenderedTrackPath(dir / "track.mid").empty(), c.rendering_name == nullptr);
        int ends = 0;
        midi.SetEndHandler([&] { ++ends; });
        if (!midi.Open(dir / "track.mid")) {
            EXPECT_FALSE(c.plays) << midi.LastError();
            continue;
        }
        ASSERT_EQ(midi.Play(), c.plays) << midi.LastError();
        if (!c.plays) continue;
        RunUntil([&] { return ends > 0; }, 500);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(midi.IsPlaying());
        midi.Close();
    }
    midi.SetEndHandler(nullptr);
}

TEST_F(SdlPlatformTest, SequencerReportsTheTrueEndOfATrack) {
    MidiPlayer& seq = platform_->sequencer();
    if (!seq.Available()) GTEST_SKIP() << seq.LastError();
    WriteBytes(dir_ / "short.mid", testing::OneNoteMidi(200));
    int ends = 0;
    seq.SetEndHandler([&] { ++ends; });
    EXPECT_FALSE(seq.Open(dir_ / "missing.mid"));
    ASSERT_TRUE(seq.Open(dir_ / "short.mid")) << seq.LastError();
    ASSERT_TRUE(seq.Play()) << seq.LastError();
    EXPECT_TRUE(seq.IsPlaying());
    RunUntil([&] { return ends > 0; }, 150);  // well under 2.4 s
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(seq.IsPlaying());

    ASSERT_TRUE(seq.Play());
    seq.Stop();
    RunUntil([] { return false; }, 30);
    EXPECT_EQ(ends, 1);  // a stop is not an end
}

TEST_F(SdlPlatformTest, DisplayOpensScalesAndMapsTheMouseToLogicalPixels) {
    Display& display = platform_->display();
    const DesktopInfo desktop = display.Desktop();
    if (desktop.width == 0) GTEST_SKIP() << "no video driver";
    EXPECT_GT(desktop.height, 0);
    EXPECT_GE(desktop.bits_per_pixel, 15);

    DisplayOptions options;
    options.title = "first title";
    options.full_screen = true;
    std::string error;
    ASSERT_TRUE(display.Open(options, &error)) << error;
    EXPECT_TRUE(display.IsOpen());
    Surface frame(800, 600);
    frame.Fill(Rgb565(0, 128, 255));
    display.Present(frame);
    display.Present(Surface(10, 10));  // another size is padded, not overread
    display.ShowSystemPointer(false);
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "first title");
    display.SetTitle("Korvane 3");
    EXPECT_EQ(display.Title(), "Korvane 3");
    EXPECT_STREQ(SDL_GetWindowTitle(SDL_GetWindowFromID(1)), "Korvane 3");

    // A motion at the centre of the desktop is the centre of the buffer.
    std::vector<InputEvent> moves;
    platform_->loop().SetInputHandler([&](const InputEvent& e) {
        if (e.type == InputEventType::kMouseMove) moves.push_back(e);
    });
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    motion.motion.x = desktop.width / 2;
    motion.motion.y = desktop.height / 2;
    SDL_PushEvent(&motion);
    RunUntil([&] { return !moves.empty(); }, 10);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_NEAR(moves[0].x, 400, 1);
    EXPECT_NEAR(moves[0].y, 300, 1);
    EXPECT_EQ(platform_->Mouse().x, moves[0].x);
    display.Close();
    EXPECT_FALSE(display.IsOpen());
}

// What the window shows, row by row without padding: the window's own buffer, or
// what SDL's renderer drew when one is in use.
std::vector<std::uint32_t> WindowPixels(SDL_Window* window) {
    std::vector<std::uint32_t> pixels;
    if (SDL_Renderer* renderer = SDL_GetRenderer(window)) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB888, pixels.data(),
                                 w * 4) != 0) {
            ADD_FAILURE() << SDL_GetError();
            pixels.clear();
        }
        return pixels;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr || surface->format->BytesPerPixel != 4) return pixels;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch);
        pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
}

// Full screen at a fractional scale: a small change is sent alone (without a GPU only
// its output area is scaled), an unchanged frame sends nothing, and the window then
// holds exactly what a whole redraw of the new frame gives. The path through SDL's
// renderer is the GPU's; on the dummy driver SDL's software renderer stands in for it.
TEST_F(SdlPlatformTest, FullScreenSendsOnlyTheChangedAreaAndShowsTheNewFrame) {
    struct Case {
        const char* sdl_render_driver;
        const char* name;
    };
    setenv("K3_RENDERER", "software", 1);
    for (const Case& c : {Case{"", "window surface"}, Case{"software", "software"}}) {
        SCOPED_TRACE(c.name);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, c.sdl_render_driver);
        sdl::SdlDisplay display(sdl::ReadDisplayChoice());
        if (display.Desktop().width == 0) GTEST_SKIP() << "no video driver";
        DisplayOptions options;
        options.full_screen = true;
        std::string error;
        ASSERT_TRUE(display.Open(options, &error)) << error;
        EXPECT_EQ(display.RendererName(), c.name);

        Surface frame(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                frame.SetPixel(x, y, static_cast<Colour>((x * 37) ^ (y * 101)));
        display.Present(frame);
        const std::uint64_t whole = display.PixelsSent();
        frame.FillRect(Rect{700, 10, 60, 14}, kWhite);  // the clock's seconds
        display.Present(frame);
        const std::uint64_t part = display.PixelsSent() - whole;
        if (*c.sdl_render_driver == '\0') {
            EXPECT_GE(whole, 800u * 600u);
            EXPECT_GT(part, 60u * 14u);
            EXPECT_LT(part * 50, whole);
        }
        const std::uint64_t presents = display.PresentCount();
        display.Present(frame);
        EXPECT_EQ(display.PixelsSent(), whole + part);
        EXPECT_EQ(display.PresentCount(), presents);
        const std::vector<std::uint32_t> updated = WindowPixels(display.window());
        ASSERT_FALSE(updated.empty());

        ASSERT_TRUE(display.Open(options, &error)) << error;
        display.Present(frame);
        EXPECT_EQ(WindowPixels(display.window()), updated);
        display.Close();
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");

    // A GPU asked for where no GL can be had still gets a picture.
    setenv("K3_RENDERER", "gpu", 1);
    sdl::SdlDisplay display(sdl::ReadDisplayChoice());
    DisplayOptions options;
    std::string error;
    EXPECT_TRUE(display.Open(options, &error)) << error;
    unsetenv("K3_RENDERER");
}

// The present path and scaling follow the environment read at start-up: SDL's renderer
// whenever its driver is named (with a GL window for the GL drivers), the window surface
// or the GPU's renderer as K3_RENDERER asks, and the scaling K3_SCALING names.
TEST(DisplayChoiceTest, FollowsTheEnvironment) {
    struct Case {
        const char* sdl_render_driver;
        const char* k3_renderer;
        const char* k3_scaling;
        sdl::PresentPath path;
        bool gl_window;
        ScaleFilter scaling;
    };
    using sdl::PresentPath;
    const Case cases[] = {
        {"", "software", nullptr, PresentPath::kWindowSurface, false, ScaleFilter::kSmooth},
        {"", "software", "sharp", PresentPath::kWindowSurface, false, ScaleFilter::kSharp},
        {"", "gpu", "SMOOTH", PresentPath::kRenderer, true, ScaleFilter::kSmooth},
        {"software", "software", nullptr, PresentPath::kRenderer, false, ScaleFilter::kSmooth},
        {"opengles2", "software", "sharp", PresentPath::kRenderer, true, ScaleFilter::kSharp},
        {"opengl", nullptr, "blurry", PresentPath::kRenderer, true, ScaleFilter::kSmooth},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdl_render_driver) + " " +
                     (c.k3_renderer ? c.k3_renderer : "-") + " " + (c.k3_scaling ? c.k3_scaling : "-"));
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, c.sdl_render_driver);
        if (c.k3_renderer) setenv("K3_RENDERER", c.k3_renderer, 1);
        else unsetenv("K3_RENDERER");
        if (c.k3_scaling) setenv("K3_SCALING", c.k3_scaling, 1);
        else unsetenv("K3_SCALING");
        const sdl::DisplayChoice choice = sdl::ReadDisplayChoice();
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.gl_window, c.gl_window);
        EXPECT_EQ(choice.scaling, c.scaling);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    unsetenv("K3_RENDERER");
    unsetenv("K3_SCALING");
}

// With an audio driver that does not exist the mixer cannot open a device: it
// says so, and nothing loads or plays (the games then run silently).
TEST(SdlNoAudioTest, EverythingReportsUnavailableAndStaysSilent) {
    setenv("SDL_AUDIODRIVER", "k3_no_such_driver", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string error;
    auto platform = CreateSdlPlatform(&error);
    ASSERT_TRUE(platform) << error;
    ScratchDir dir;
    WriteBytes(dir / "a.wav", testing::SilentWave(50));
    WriteBytes(dir / "a.mid", testing::OneNoteMidi(50));
    Mixer& mixer = platform->mixer();
    EXPECT_FALSE(mixer.Available());
    EXPECT_FALSE(mixer.LastError().empty());
    EXPECT_FALSE(mixer.LoadWave(1, dir / "a.wav"));
    EXPECT_FALSE(mixer.PlayWave(1));
    EXPECT_FALSE(mixer.IsWavePlaying(1));
    mixer.SetWaveVolume(1, -200);
    mixer.SetWavePan(1, 300);
    mixer.StopAllWaves();
    EXPECT_FALSE(mixer.Midi().Available());
    EXPECT_FALSE(mixer.Midi().Open(dir / "a.mid"));
    EXPECT_FALSE(mixer.Midi().Play());
    mixer.Midi().Stop();
    EXPECT_FALSE(platform->sequencer().Available());
    EXPECT_FALSE(platform->sequencer().Open(dir / "a.mid"));
    EXPECT_FALSE(platform->sequencer().Play());
    platform.reset();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// Without any display a box cannot be shown: the text goes to standard error
// and the answer is the cautious one, at once.
TEST(SdlNoAudioTest, MessageBoxWithoutDisplayAnswersAtOnce) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    auto platform = CreateSdlPlatform();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->ShowMessageBox("KORVANE 3", "text", MessageBoxButtons::kOk),
              MessageBoxAnswer::kOk);
    EXPECT_EQ(platform->ShowMessageBox("KORVANE 3", "question", MessageBoxButtons::kYesNo),
              MessageBoxAnswer::kNo);
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

TEST(SdlInputTest, KeysBecomeOurCodesAndControlKeysAlsoTypeACharacter) {
    struct Case {
        SDL_Keycode sym;
        Key key;
        int character;  // 0: none
    };
    const Case cases[] = {
        {SDLK_ESCAPE, Key::kEscape, 27},
        {SDLK_RETURN, Key::kReturn, 13},
        {SDLK_KP_ENTER, Key::kReturn, 13},
        {SDLK_BACKSPACE, Key::kBackspace, 8},
        {SDLK_a, Key::kA, 0},
        {SDLK_z, LetterKey('Z'), 0},
        {SDLK_0, Key::k0, 0},
        {SDLK_KP_7, DigitKey(7), 0},
        {SDLK_F2, FunctionKey(2), 0},
        {SDLK_F12, Key::kF12, 0},
        {SDLK_LEFT, Key::kLeft, 0},
        {SDLK_RSHIFT, Key::kShift, 0},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.sym;
        std::vector<InputEvent> out;
        sdl::TranslateEvent(e, out);
        ASSERT_EQ(out.size(), c.character ? 2u : 1u) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(out[0].type, InputEventType::kKeyDown);
        EXPECT_EQ(out[0].key, c.key);
        if (c.character) {
            EXPECT_EQ(out[1].character, c.character);
        }
    }
    SDL_Event unknown{};
    unknown.type = SDL_KEYDOWN;
    unknown.key.keysym.sym = SDLK_VOLUMEUP;
    std::vector<InputEvent> none;
    sdl::TranslateEvent(unknown, none);
    EXPECT_TRUE(none.empty());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "aÖ€\xE2\x9C\x93");  // the check mark has no code
    std::vector<InputEvent> chars;
    sdl::TranslateEvent(text, chars);
    ASSERT_EQ(chars.size(), 3u);
    EXPECT_EQ(chars[0].character, 'a');
    EXPECT_EQ(chars[1].character, 0xD6);
    EXPECT_EQ(chars[2].character, 0x80);
}

}  // namespace
}  // namespace k3::platform
