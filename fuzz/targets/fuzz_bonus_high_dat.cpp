// The shooter's high.dat: any text is read or refused; a table that is read is written
// and read back to the same text.
#include <cstdint>
#include <sstream>
#include <string>

#include "bonusgame/core/highscore_file.h"
#include "bonusgame/core/highscore_table.h"
#include "fuzz/targets/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    bonus::HighscoreTable table;
    if (!bonus::ReadHighscores(in, table).complete()) return 0;
    std::ostringstream written;
    bonus::WriteHighscores(written, table);
    std::istringstream back(written.str());
    bonus::HighscoreTable again;
    K3_FUZZ_CHECK(bonus::ReadHighscores(back, again).complete());
    std::ostringstream rewritten;
    bonus::WriteHighscores(rewritten, again);
    K3_FUZZ_CHECK(rewritten.str() == written.str());
    return 0;
}
