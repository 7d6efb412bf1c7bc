// The exchange's FTP transport on libcurl against a real server: the commands of an
// exchange on one control connection in active and passive mode, and how each kind
// of problem is reported; a download replaces its local file only when it completed.
#include "exchange/curl_ftp_transport.h"
#include "exchange/tests/ftp_server_process.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace k3::exchange {
namespace {

using test::FtpServerProcess;
using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

// Byte i is seed plus 7·i, wrapping at the char width; seed 1 gives 1, 8, 15, 22 and so on. Each
// test file thus has its own contents, and a shifted, cut or mixed-up transfer shows up as a
// mismatch.
std::string Pattern(size_t size, char seed) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(seed + static_cast<char>(i * 7));
    return bytes;
}

// Fields not set here, such as user and passive, keep their FtpSettings defaults.
FtpSettings Settings(int port) {
    FtpSettings settings;
    settings.host = "127.0.0.1";
    settings.port = port;
    settings.password = "highscores@davlo.example";
    settings.timeOutMs = 2000;
    return settings;
}

// rfind with start position 0 can only match at the front, so this counts the lines that begin
// with prefix.
size_t CountStarting(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.rfind(prefix, 0) == 0;
    }));
}

TEST(FtpTransport, ExchangeCommandsOnOneConnectionActiveAndPassive) {
    // A new server is started for each mode, so each command log holds exactly one exchange.
    for (const bool passive : {false, true}) {
        FtpServerProcess server;
        server.putPub("master2.k3h", Pattern(14'424, 1));
        ASSERT_TRUE(server.start());
        TempFolder local;
        WriteFile(local.path() / "up.tmp", Pattern(1'024, 2));
        FtpSettings settings = Settings(server.port());
        settings.passive = passive;

        CurlFtpTransport transport;
        ASSERT_TRUE(transport.ready());
        ASSERT_TRUE(transport.Connect(settings).ok());
        ASSERT_TRUE(transport.ChangeDir("pub").ok());
        std::vector<int64_t> progress;
        // The cap of 1 << 20 (1,048,576) bytes lies far above the 14,424 bytes sent, so the size
        // limit plays no part here.
        const FtpOutcome list = transport.Download(
            "master2.k3h", local.path() / "down.tmp", 1 << 20,
            [&](int64_t bytes) { progress.push_back(bytes); });
        ASSERT_TRUE(list.ok()) << list.detail;
        EXPECT_EQ(list.bytes, 14'424);
        EXPECT_EQ(ReadFile(local.path() / "down.tmp"), Pattern(14'424, 1));
        ASSERT_FALSE(progress.empty());
        // The progress callback must report running totals, so the reported counts may only grow
        // and must end at the file size.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        EXPECT_EQ(progress.back(), 14'424);
        ASSERT_TRUE(transport.ChangeDir("..").ok());
        ASSERT_TRUE(transport.ChangeDir("incoming").ok());
        // After "..", the folder is tracked as "incoming" and not as "pub/../incoming".
        EXPECT_EQ(transport.currentFolder(), "incoming");
        const FtpOutcome up = transport.Upload(local.path() / "up.tmp", "7.k3u", {});
        ASSERT_TRUE(up.ok()) << up.detail;
        EXPECT_EQ(up.bytes, 1'024);
        // Disconnect comes before the checks on the server side, so that QUIT is the last logged
        // command.
        transport.Disconnect();
        EXPECT_EQ(ReadFile(server.root() / "incoming" / "7.k3u"), Pattern(1'024, 2));

        const auto commands = server.commands();
        // A single USER shows that every step ran on one control connection.
        EXPECT_EQ(CountStarting(commands, "USER"), 1u);
        EXPECT_EQ(commands.back(), "QUIT");
        // Passive mode may use either PASV or EPSV; active mode must use PORT.
        EXPECT_EQ(CountStarting(commands, "PASV") + CountStarting(commands, "EPSV") > 0, passive);
        EXPECT_EQ(CountStarting(commands, "PORT") > 0, !passive);
    }
}

TEST(FtpTransport, ProblemsAreTold) {
    FtpServerProcess server;
    server.putPub("k3mn.rtf", Pattern(50'000, 5));
    // The server requires the account player:secret, so the default settings and a wrong password
    // are both refused.
    ASSERT_TRUE(server.start({"--user", "player:secret"}));
    TempFolder local;
    const auto news = local.path() / "k3info.rtf";
    WriteFile(news, "{\\rtf1 earlier news}");

    CurlFtpTransport refused;
    FtpSettings wrongPassword = Settings(server.port());
    wrongPassword.user = "player";
    wrongPassword.password = "wrong";
    EXPECT_EQ(refused.Connect(wrongPassword).fault, FtpFault::LoginRefused);
    // After a refused login the transport is not connected, and any further command gives a
    // Protocol fault.
    EXPECT_EQ(refused.ChangeDir("pub").fault, FtpFault::Protocol);  // not connected

    CurlFtpTransport unknown;
    FtpSettings nowhere = Settings(server.port());
    // The reserved .invalid domain never resolves, so the connection never reaches a server.
    nowhere.host = "ftp.davlo.invalid";
    EXPECT_EQ(unknown.Connect(nowhere).fault, FtpFault::NotReached);

    CurlFtpTransport transport;
    ASSERT_TRUE(transport.Connect(Settings(server.port())).ok());
    const FtpOutcome noFolder = transport.ChangeDir("nowhere");
    EXPECT_EQ(noFolder.fault, FtpFault::Refused);
    EXPECT_EQ(noFolder.reply, 550);
    // A refused change leaves the tracked folder at its starting value "".
    EXPECT_EQ(transport.currentFolder(), "");
    ASSERT_TRUE(transport.ChangeDir("pub").ok());
    EXPECT_EQ(transport.Download("missing.rtf", news, 1 << 20, {}).fault, FtpFault::Refused);
    // A cap of 1,000 bytes is below the 50,000-byte file, so the download stops with TooLarge and
    // must leave k3info.rtf as it was.
    EXPECT_EQ(transport.Download("k3mn.rtf", news, 1'000, {}).fault, FtpFault::TooLarge);
    EXPECT_EQ(transport.Upload(local.path() / "none.tmp", "1.k3u", {}).fault, FtpFault::LocalFile);
    WriteFile(local.path() / "up.tmp", "x");
    // An upload into pub is answered with a refusal, which is reported as Refused rather than as a
    // local problem.
    EXPECT_EQ(transport.Upload(local.path() / "up.tmp", "1.k3u", {}).fault, FtpFault::Refused);
    // The old file stays, and nothing half-received lies next to it.
    EXPECT_EQ(ReadFile(news), "{\\rtf1 earlier news}");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(local.path())) {
        files.push_back(entry.path().filename().string());
    }
    std::sort(files.begin(), files.end());
    // Only the two files this test wrote are left; the failed downloads left no temporary files
    // behind.
    EXPECT_EQ(files, (std::vector<std::string>{"k3info.rtf", "up.tmp"}));
}

TEST(FtpTransport, ShortTransferIsCutOff) {
    FtpServerProcess server;
    server.putPub("master2.k3h", Pattern(7'000, 3));
    // The server announces 14,424 bytes but sends only 7,000, so the transfer ends short of the
    // announced size.
    ASSERT_TRUE(server.start({"--announce", "master2.k3h=14424"}));
    TempFolder local;
    CurlFtpTransport transport;
    ASSERT_TRUE(transport.Connect(Settings(server.port())).ok());
    ASSERT_TRUE(transport.ChangeDir("pub").ok());
    const FtpOutcome list = transport.Download("master2.k3h", local.path() / "down.tmp", 1 << 20, {});
    EXPECT_EQ(list.fault, FtpFault::CutOff) << list.detail;
    // A cut-off download creates no local file at all.
    EXPECT_FALSE(std::filesystem::exists(local.path() / "down.tmp"));
}

}  // namespace
}  // namespace k3::exchange
