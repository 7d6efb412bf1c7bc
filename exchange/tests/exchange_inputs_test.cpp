// Inputs of the exchange: "PROXY.INI" (also far over 64 KiB), the server address and
// the player's name; and the wording of every failure.
#include "exchange/exchange_outcome.h"
#include "exchange/player_name.h"
#include "exchange/proxy_ini.h"
#include "exchange/server_address.h"
#include "exchange/tests/ftp_server_process.h"

#include <gtest/gtest.h>

#include <set>

namespace k3::exchange {
namespace {

TEST(ProxyIni, LinesAsTheyAreRead) {
    const struct {
        const char* name;
        std::string content;
        std::string host;
        int port;
    } cases[] = {
        {"trailing blanks, mixed case", "FtpProxy=  Proxy.Example  \r\n", "proxy.example", 0},
        {"host and port", "[x]\r\nftpproxy=gate.example\r\nProxyPort=8021\r\n", "gate.example",
         8021},
        {"host of 4 characters ignored", "ftpproxy=abcd\n", "", 0},
        {"port not a number ignored", "ftpproxy=gate.example\nproxyport=21a\n", "gate.example", 0},
        {"port out of range ignored", "proxyport=70000\n", "", 0},
        {"later line wins",
         "ftpproxy=first.example\nproxyport=1\nftpproxy=second.example\nproxyport=2\n",
         "second.example", 2},
        {"faulty later line keeps the earlier value", "ftpproxy=first.example\nftpproxy=ab\n",
         "first.example", 0},
        {"other lines", "proxy=gate.example\n\n   \n", "", 0},
        {"binary garbage", std::string("\xff\x00\x01" "ftpproxy=\x80\x81\n", 16), "", 0},
        {"last line without line end", "ftpproxy=gate.example", "gate.example", 0},
    };
    // Each case is parsed on its own, and its name is streamed into the failure message to show
    // which row failed.
    for (const auto& c : cases) {
        const ProxySetting setting = ParseProxyIni(c.content);
        EXPECT_EQ(setting.host, c.host) << c.name;
        EXPECT_EQ(setting.port, c.port) << c.name;
    }
}

// Covers a missing file and a folder (both give an empty host) and a 400 KB file read line by
// line. A setting that lies wholly beyond kMaxProxyFileBytes is never seen.
TEST(ProxyIni, AFileOverSixtyFourKilobytesIsReadByLines) {
    test::TempFolder dir;
    EXPECT_TRUE(ReadProxyIni(dir.path() / "PROXY.INI").host.empty());  // missing
    EXPECT_TRUE(ReadProxyIni(dir.path()).host.empty());                 // a folder
    // 200 KB of comments before and after the settings.
    std::string comments;
    while (comments.size() < 200'000) comments += "; comment line of a long proxy file\r\n";
    ASSERT_TRUE(test::WriteFile(dir.path() / "PROXY.INI",
                                comments + "FtpProxy=gate.example\r\nProxyPort=8021\r\n" + comments));
    const ProxySetting setting = ReadProxyIni(dir.path() / "PROXY.INI");
    EXPECT_EQ(setting.host, "gate.example");
    EXPECT_EQ(setting.port, 8021);
    // Beyond the cap nothing more is read.
    ASSERT_TRUE(test::WriteFile(dir.path() / "PROXY.INI",
                                std::string(kMaxProxyFileBytes, '\n') + "ftpproxy=late.example\n"));
    EXPECT_TRUE(ReadProxyIni(dir.path() / "PROXY.INI").host.empty());
}

// Each row gives the expected host and port. Every refused form expects the default port 21 with
// an empty host.
TEST(ServerAddress, Forms) {
    const struct {
        const char* address;
        std::string host;
        int port;
    } cases[] = {
        {"ftp://ftp.davlo.example", "ftp.davlo.example", 21},
        {"ftp://127.0.0.1:2121/", "127.0.0.1", 2121},
        {"localhost:2121", "localhost", 2121},
        {" ftp.davlo.example ", "ftp.davlo.example", 21},
        {"FTP://Scores.Example", "scores.example", 21},
        {"ftp://[::1]:2121", "::1", 2121},
        {"http://ftp.davlo.example", "", 21},
        {"ftp://ftp.davlo.example/pub", "", 21},
        {"ftp://user:pw@ftp.davlo.example", "", 21},
        {"ftp://h.example:0", "", 21},
        {"ftp://h.example:65536", "", 21},
        {"ftp://h.example:", "", 21},
        {"", "", 21},
    };
    for (const auto& c : cases) {
        const ServerAddress server = ParseServerAddress(c.address);
        EXPECT_EQ(server.host, c.host) << c.address;
        EXPECT_EQ(server.port, c.port) << c.address;
    }
}

TEST(PlayerName, AllowedCharactersAndWidth) {
    EXPECT_EQ(FirstDisallowedCharacter("ANNA DE VRIES"), -1);
    // The single high bytes in this string are accepted; the other lines show the index of the
    // first byte refused: '&' at 5, '_' at 1, and byte 0xC9 at 3.
    EXPECT_EQ(FirstDisallowedCharacter(" !,-./0123456789:;?\xC4\xD6\xDC\xDF\xE4\xF6\xFC"), -1);
    EXPECT_EQ(FirstDisallowedCharacter("ANNA & CO"), 5);
    EXPECT_EQ(FirstDisallowedCharacter("A_B"), 1);
    EXPECT_EQ(FirstDisallowedCharacter("REN\xC9"), 3);
    // Pins the widths of single letters: 12 'W' give 252, so each 'W' is 21, and 20 'M' give 360,
    // so each 'M' is 18.
    EXPECT_EQ(NameWidth(std::string(12, 'W')), 12 * 21);
    EXPECT_EQ(NameWidth(std::string(20, 'M')), 360);
}

TEST(ExchangeOutcome, EveryFailureHasItsOwnTextAndWording) {
    std::set<int> texts;
    // Walks every ExchangeFailure value from ServerNotReached to HighscoresNotWritten. This relies
    // on those values being contiguous integers.
    for (int f = static_cast<int>(ExchangeFailure::ServerNotReached);
         f <= static_cast<int>(ExchangeFailure::HighscoresNotWritten); ++f) {
        const auto failure = static_cast<ExchangeFailure>(f);
        // insert(...).second is false for a text id already taken by an earlier failure, so two
        // failures sharing a text are reported.
        EXPECT_TRUE(texts.insert(FailureTextId(failure)).second) << FailureDescription(failure);
        EXPECT_GE(FailureTextId(failure), 1301);
        EXPECT_LE(FailureTextId(failure), 1399);
    }
    // None maps to 0, the value the run tests read as "no text to show".
    EXPECT_EQ(FailureTextId(ExchangeFailure::None), 0);
    EXPECT_NE(ConsequenceTextId(LocalHighscores::Unchanged),
              ConsequenceTextId(LocalHighscores::MergedNotSent));
    // A refusal keeps the failure of the step it happened in, while a cut-off connection overrides
    // that step's failure with TransferCutOff.
    EXPECT_EQ(FailureOf(FtpFault::Refused, ExchangeFailure::NewsNotFound),
              ExchangeFailure::NewsNotFound);
    EXPECT_EQ(FailureOf(FtpFault::CutOff, ExchangeFailure::NewsNotFound),
              ExchangeFailure::TransferCutOff);
}

}  // namespace
}  // namespace k3::exchange
