// The game's command line: any words (split at zero bytes) give launch words; a
// launcher folder always ends with "/" and has its bars turned back into blanks.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "game/shell/command_line.h"

using namespace k3::shell;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size && words.size() < 16; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    const TLaunchWords parsed = ParseLaunchWords(words);
    K3_FUZZ_CHECK(parsed.Accepted == (words[0] == kLaunchMarker));
    if (!parsed.LauncherDir.empty()) {
        K3_FUZZ_CHECK(parsed.LauncherDir.back() == '/');
        K3_FUZZ_CHECK(parsed.LauncherDir.find('|') == std::string::npos);
        K3_FUZZ_CHECK(LauncherProgramPath(parsed) == parsed.LauncherDir + "k3");
    }
    return 0;
}
