// k3central: the central list service behind the FTP server. See README.md.
#include <iostream>
#include <memory>

#include "records/day_clock.h"
#include "tools/k3central/command_line.h"
#include "tools/k3central/watch_loop.h"

#include "central/publish.h"

using namespace k3::tools;

int main(int argc, char** argv) {
    std::string error;
    const auto command = ParseCentralCommand(argc, argv, error);
    if (!command) {
        std::cerr << "k3central: " << error << "\n\n" << kCentralUsage;
        return 1;
    }
    if (command->Verb == "help") {
        std::cout << kCentralUsage;
        return 0;
    }
    std::unique_ptr<k3::records::DayClock> clock;
    if (command->Now)
        clock = std::make_unique<k3::records::FixedDayClock>(*command->Now);
    else
        clock = std::make_unique<k3::records::SystemDayClock>();

    if (command->Verb == "watch") return RunWatch(*command, *clock, std::cout, std::cerr);

    int status = 0;
    if (!command->NewsFile.empty()) {
        const std::string newsError = k3::central::PublishNews(command->NewsFile, command->Merge.Roots);
        if (!newsError.empty()) {
            std::cerr << "k3central: news not published: " << newsError << '\n';
            status = 3;
        }
    }
    const int mergeStatus = MergeOnce(*command, *clock, std::cout, std::cerr);
    return mergeStatus != 0 ? mergeStatus : status;
}
