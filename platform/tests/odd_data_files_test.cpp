// A folder, a FIFO or a link to /dev/zero where a picture or a sound belongs: every
// reader of the platform layer refuses it at once as a damaged file, naming it, instead
// of blocking in open() or reading without end. (ctest runs these with a timeout: a
// regression fails instead of hanging.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/image_files.h"
#include "platform/null_platform.h"
#include "platform/platform.h"
#include "platform/sound_files.h"
#include "platform/tests/test_files.h"
#include "platform/wave_length.h"
#include "shared/testing/odd_files.h"

namespace k3::platform {
namespace {

using k3::test_support::AllOddFiles;
using k3::test_support::OddFile;
using k3::test_support::OddFileName;
using k3::test_support::PlaceOddFile;
using testing::ScratchDir;

TEST(OddDataFiles, PicturesAreRefusedAsDamagedFilesNamingThem) {
    ScratchDir dir;
    for (OddFile kind : AllOddFiles()) {
        SCOPED_TRACE(OddFileName(kind));
        PlaceOddFile(dir.path() / "Menu.dat", kind);
        Surface surface(2, 2);
        std::string error;
        EXPECT_FALSE(LoadBmp(dir / "Menu.dat", surface, &error));
        EXPECT_NE(error.find("Menu.dat"), std::string::npos) << error;
        // The game's last-resort handler takes a message with "direct" in it for a
        // display driver fault.
        EXPECT_EQ(error.find("irect"), std::string::npos) << error;
        EXPECT_EQ(surface.width(), 2);
    }
}

TEST(OddDataFiles, SoundsAreRefusedByEveryReader) {
    ScratchDir dir;
    NullPlatformOptions options;
    options.audio_available = true;
    auto null = CreateNullPlatform(options);
    for (OddFile kind : AllOddFiles()) {
        SCOPED_TRACE(OddFileName(kind));
        PlaceOddFile(dir.path() / "sound01.wav", kind);
        PlaceOddFile(dir.path() / "game01.mid", kind);
        std::vector<std::uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(ReadSoundFile(dir / "sound01.wav", kMaxWaveFileBytes, bytes, error));
        EXPECT_NE(error.find("sound01.wav"), std::string::npos) << error;
        EXPECT_EQ(WaveLengthMs(dir / "sound01.wav"), -1);
        EXPECT_FALSE(null->mixer().LoadWave(1, dir / "sound01.wav"));
        EXPECT_FALSE(null->mixer().Midi().Open(dir / "game01.mid"));
        EXPECT_FALSE(null->sequencer().Open(dir / "game01.mid"));
    }
}

// The SDL mixers read the same way (SDL's dummy audio driver; skipped without one).
TEST(OddDataFiles, TheSdlMixersRefuseThemToo) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto sdl = CreateSdlPlatform(&error);
    ASSERT_TRUE(sdl) << error;
    ScratchDir dir;
    testing::WriteBytes(dir / "beep.wav", testing::SilentWave(100));
    for (OddFile kind : AllOddFiles()) {
        SCOPED_TRACE(OddFileName(kind));
        PlaceOddFile(dir.path() / "sound01.wav", kind);
        PlaceOddFile(dir.path() / "game01.mid", kind);
        if (sdl->mixer().Available()) {
            EXPECT_FALSE(sdl->mixer().LoadWave(1, dir / "sound01.wav"));
            EXPECT_NE(sdl->mixer().LastError().find("sound01.wav"), std::string::npos);
            EXPECT_TRUE(sdl->mixer().LoadWave(2, dir / "beep.wav")) << sdl->mixer().LastError();
        }
        if (sdl->mixer().Midi().Available()) {
            EXPECT_FALSE(sdl->mixer().Midi().Open(dir / "game01.mid"));
        }
        if (sdl->sequencer().Available()) {
            EXPECT_FALSE(sdl->sequencer().Open(dir / "game01.mid"));
        }
    }
}

}  // namespace
}  // namespace k3::platform
