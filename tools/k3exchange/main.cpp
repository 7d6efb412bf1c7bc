// k3exchange: one highscore exchange for a program folder, without a window
// (see exchange_command.h).
#include "tools/k3exchange/exchange_command.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return k3::tools::RunExchangeCommand(arguments, std::cout, std::cerr);
}
