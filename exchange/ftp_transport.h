// The FTP side of the highscore exchange, as the exchange needs it: one control
// connection, a few blocking commands, and for each command an outcome that tells
// what went wrong in terms a player can be told (not reached, login refused, refused
// command, cut off, timed out, ...). CurlFtpTransport (curl_ftp_transport.h) is the
// real one; tests may supply their own.
//
// Contract of every command: it returns when the command has ended. A download
// replaces its local file only when the whole file arrived (fewer bytes than the
// server announced is CutOff); an upload succeeds only when every byte of the local
// file went out and the server confirmed it. Cancel() may be called from any other
// thread: the running command and every later one then end soon with Cancelled.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace k3::exchange {

struct FtpSettings {
    std::string host;  // name or address of the FTP server
    int port = 21;
    std::string user = "anonymous";
    std::string password;
    // With a proxy host the control connection goes to proxyHost:proxyPort and the
    // login name is user + "@" + host (+ ":" + port when the port is not 21).
    std::string proxyHost;
    int proxyPort = 21;
    int timeOutMs = 60'000;  // for each step of a command (connect, reply, data)
    bool passive = false;    // data connections: active (PORT) unless set
};

enum class FtpFault {
    None,
    NotReached,    // no connection to the server (refused, unknown host, no answer to connect)
    LoginRefused,  // the server refused the login
    Refused,       // the server refused the command (reply 400..599 other than below)
    CutOff,        // connection dropped, data connection failed (421, 425, 426), short transfer
    TimedOut,      // the server stopped answering
    TooLarge,      // a download longer than allowed; broken off
    LocalFile,     // a local file could not be read or written
    Cancelled,     // Cancel() was called
    Protocol,      // anything else the server did that makes no sense
};

struct FtpOutcome {
    FtpFault fault = FtpFault::None;
    int reply = 0;        // last reply code of the server, 0 when none came
    int64_t bytes = 0;    // bytes moved by a transfer
    std::string detail;   // what went wrong, for logs
    bool ok() const { return fault == FtpFault::None; }
};

// Called with the running byte count of a transfer.
using TransferProgress = std::function<void(int64_t bytes)>;

class FtpTransport {
  public:
    virtual ~FtpTransport() = default;
    // Opens the control connection and logs in.
    virtual FtpOutcome Connect(const FtpSettings& settings) = 0;
    // `folder`: a name below the current folder, ".." for the parent, or "/..." absolute.
    virtual FtpOutcome ChangeDir(const std::string& folder) = 0;
    // RETR into memory, then `localFile` is replaced whole; longer than `maxBytes` is TooLarge.
    virtual FtpOutcome Download(const std::string& remoteName,
                                const std::filesystem::path& localFile, int64_t maxBytes,
                                const TransferProgress& progress) = 0;
    // STOR of the whole file `localFile` as `remoteName` in the current folder.
    virtual FtpOutcome Upload(const std::filesystem::path& localFile,
                              const std::string& remoteName, const TransferProgress& progress) = 0;
    // QUIT; problems are not reported, the connection ends either way.
    virtual void Disconnect() = 0;
    virtual void Cancel() = 0;
};

// Short English name of a fault, for logs and the command-line tool.
const char* FtpFaultName(FtpFault fault);

}  // namespace k3::exchange
