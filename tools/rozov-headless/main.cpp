// rozov-headless: the game program on the null back end (see headless_options.h).
#include <iostream>

#include "tools/rozov-headless/headless_options.h"
#include "tools/rozov-headless/headless_run.h"

// Help wins and exits with 0. A parse error prints its message and the usage to stderr and exits
// with 2. Otherwise the exit status is the run's own status.
int main(int argc, char** argv) {
    using namespace k3::program::headless;
    const ParseResult parsed =
        ParseHeadlessOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (parsed.Help) {
        std::cout << HeadlessUsage();
        return 0;
    }
    if (!parsed.Ok) {
        std::cerr << "rozov-headless: " << parsed.Error << "\n" << HeadlessUsage();
        return 2;
    }
    return RunHeadless(parsed.Options, std::cout, std::cerr);
}
