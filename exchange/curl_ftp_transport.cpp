/*
 * Carries out the exchange's FTP commands through one libcurl easy handle, which is reset and set
 * up again for every command while its cached control connection stays open between commands.
 * Connect, ChangeDir, Download and Upload each fill a Call and pass it to perform. perform builds
 * the URL from the stored settings and folder parts, sets the timeouts, the proxy login and the
 * callbacks, runs the command, and maps libcurl's result and the server's last reply onto an
 * FtpFault. Connect must succeed before any other command will run, and ChangeDir keeps the remote
 * folder as a list of parts that later transfers are addressed to. Cancel only sets an atomic
 * flag, which perform checks before starting and the progress callback checks while libcurl runs,
 * so another thread can stop a command in flight.
 */
#include "exchange/curl_ftp_transport.h"

#include "records/atomic_file.h"

#include <curl/curl.h>

#include <algorithm>

namespace k3::exchange {

namespace {

bool InitialiseCurlOnce() {
    // The function-local static runs curl_global_init once, on first use, and every later call
    // returns that first result. A failure here leaves easy_ null in the constructor, so ready()
    // reports false.
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return initialised;
}

std::string HostForUrl(const std::string& host) {
    // An IPv6 literal goes into brackets.
    if (host.find(':') != std::string::npos) return "[" + host + "]";
    return host;
}

std::string PercentEncoded(const std::string& part) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : part) {
        const auto byte = static_cast<unsigned char>(c);
        // Only unreserved URL characters pass through unchanged. Every other byte, including '/',
        // becomes %XX, so a name or part can never add a path level. For byte 0xE9, byte >> 4 is
        // 14, giving 'E', and byte & 15 is 9, so the result is "%E9". A space gives "%20".
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                           byte == '_' || byte == '~';
        if (plain) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

CURL* Easy(void* handle) {
    return static_cast<CURL*>(handle);
}

}  // namespace

const char* FtpFaultName(FtpFault fault) {
    switch (fault) {
        case FtpFault::None:
            return "ok";
        case FtpFault::NotReached:
            return "server not reached";
        case FtpFault::LoginRefused:
            return "login refused";
        case FtpFault::Refused:
            return "refused";
        case FtpFault::CutOff:
            return "cut off";
        case FtpFault::TimedOut:
            return "timed out";
        case FtpFault::TooLarge:
            return "too large";
        case FtpFault::LocalFile:
            return "local file error";
        case FtpFault::Cancelled:
            return "cancelled";
        case FtpFault::Protocol:
            return "unexpected server behaviour";
    }
    return "?";
}

// What one command moves and what its callbacks saw.
struct CurlFtpTransport::Call {
    const TransferProgress* progress = nullptr;
    std::vector<uint8_t> received;
    int64_t maxBytes = 0;
    bool tooLarge = false;
    std::vector<uint8_t> toSend;
    size_t sent = 0;
    const std::atomic<bool>* cancelled = nullptr;

    static size_t Write(char* data, size_t size, size_t count, void* user) {
        auto& call = *static_cast<Call*>(user);
        const size_t bytes = size * count;
        // Returning fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // perform reports as TooLarge because tooLarge is set. With maxBytes 1000, 900 bytes held
        // and a chunk of 200, the total of 1100 passes the limit and none of the chunk is kept.
        if (static_cast<int64_t>(call.received.size() + bytes) > call.maxBytes) {
            call.tooLarge = true;
            return 0;  // breaks the transfer off
        }
        call.received.insert(call.received.end(), data, data + bytes);
        if (call.progress != nullptr && *call.progress) {
            (*call.progress)(static_cast<int64_t>(call.received.size()));
        }
        return bytes;
    }

    static size_t Read(char* data, size_t size, size_t count, void* user) {
        auto& call = *static_cast<Call*>(user);
        const size_t room = size * count;
        // Hands out at most what libcurl has room for, taken from the unsent rest. Once everything
        // is sent this returns 0, which tells libcurl the upload is complete.
        const size_t bytes = std::min(room, call.toSend.size() - call.sent);
        std::copy_n(call.toSend.data() + call.sent, bytes, data);
        call.sent += bytes;
        if (bytes > 0 && call.progress != nullptr && *call.progress) {
            (*call.progress)(static_cast<int64_t>(call.sent));
        }
        return bytes;
    }

    static int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        const auto& call = *static_cast<Call*>(user);
        // A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK, which perform
        // reports as Cancelled. perform sets cancelled before it installs this callback.
        return call.cancelled->load() ? 1 : 0;
    }
};

CurlFtpTransport::CurlFtpTransport() {
    if (InitialiseCurlOnce()) easy_ = curl_easy_init();
}

CurlFtpTransport::~CurlFtpTransport() {
    // Closes the cached control connection (with QUIT when it is still usable).
    if (easy_ != nullptr) curl_easy_cleanup(Easy(easy_));
}

bool CurlFtpTransport::ready() const {
    return easy_ != nullptr;
}

void CurlFtpTransport::Cancel() {
    cancelled_ = true;
}

std::string CurlFtpTransport::currentFolder() const {
    std::string joined;
    // Parts {"pub", "x"} join to "pub/x". With no parts the result is empty, meaning the login
    // folder.
    for (const std::string& part : folder_) joined += (joined.empty() ? "" : "/") + part;
    return joined;
}

std::string CurlFtpTransport::urlFor(const std::vector<std::string>& folder,
                                     const std::string& name) const {
    // Through a proxy, the URL names the proxy's host and port. The real server is carried in the
    // login name, which perform builds.
    const bool viaProxy = !settings_.proxyHost.empty();
    std::string url = "ftp://" + HostForUrl(viaProxy ? settings_.proxyHost : settings_.host) +
                      ":" + std::to_string(viaProxy ? settings_.proxyPort : settings_.port) + "/";
    for (const std::string& part : folder) url += PercentEncoded(part) + "/";
    return url + PercentEncoded(name);
}

FtpOutcome CurlFtpTransport::Connect(const FtpSettings& settings) {
    settings_ = settings;
    // The state is cleared before the attempt, so a failed Connect leaves the transport not
    // connected. Every other command then fails in perform without touching the network.
    folder_.clear();
    connected_ = false;
    Call call;
    FtpOutcome outcome = perform(Kind::Connect, {}, {}, call);
    connected_ = outcome.ok();
    return outcome;
}

FtpOutcome CurlFtpTransport::ChangeDir(const std::string& folder) {
    std::vector<std::string> target;
    // A leading '/' starts from the login folder; anything else, including an empty string, starts
    // from the current parts. For example, "a//b/." from {"pub"} skips the empty and "." parts and
    // gives {"pub", "a", "b"}. ".." from {} stays {}, so the path never rises above the login
    // folder.
    if (folder.empty() || folder.front() != '/') target = folder_;
    size_t begin = 0;
    // The <= makes the loop also read the part after the last '/', or the whole string when there
    // is none. begin then moves past the size and the loop ends.
    while (begin <= folder.size()) {
        size_t end = folder.find('/', begin);
        if (end == std::string::npos) end = folder.size();
        const std::string part = folder.substr(begin, end - begin);
        if (part == "..") {
            if (!target.empty()) target.pop_back();
        } else if (!part.empty() && part != ".") {
            target.push_back(part);
        }
        begin = end + 1;
    }
    Call call;
    FtpOutcome outcome = perform(Kind::ChangeDir, target, {}, call);
    // The new folder is kept only when the server accepted it, so after a refused ChangeDir later
    // transfers are addressed as before.
    if (outcome.ok()) folder_ = target;
    return outcome;
}

FtpOutcome CurlFtpTransport::Download(const std::string& remoteName,
                                      const std::filesystem::path& localFile, int64_t maxBytes,
                                      const TransferProgress& progress) {
    Call call;
    call.progress = &progress;
    call.maxBytes = maxBytes;
    FtpOutcome outcome = perform(Kind::Download, folder_, remoteName, call);
    // The bytes are held in memory and written to the local file only after the whole transfer
    // succeeded. A failed or oversized download therefore leaves any older local file as it was.
    if (outcome.ok() && !records::WriteFileAtomically(localFile, call.received)) {
        outcome.fault = FtpFault::LocalFile;
        outcome.detail = "cannot write " + localFile.string();
    }
    return outcome;
}

FtpOutcome CurlFtpTransport::Upload(const std::filesystem::path& localFile,
                                    const std::string& remoteName,
                                    const TransferProgress& progress) {
    Call call;
    call.progress = &progress;
    // The whole file is read into memory, with 64 << 20 bytes passed as the limit, before the
    // connection is used.
    const auto bytes = records::ReadFileBytes(localFile, 64u << 20);
    if (!bytes) {
        FtpOutcome outcome;
        outcome.fault = FtpFault::LocalFile;
        outcome.detail = "cannot read " + localFile.string();
        return outcome;
    }
    call.toSend = *bytes;
    return perform(Kind::Upload, folder_, remoteName, call);
}

void CurlFtpTransport::Disconnect() {
    // A fresh handle replaces the cleaned-up one so that a later Connect can run. If
    // curl_easy_init fails, easy_ stays null and every command reports Protocol.
    if (easy_ == nullptr) return;
    // Cleaning the handle up closes its connection, with QUIT while it is usable.
    curl_easy_cleanup(Easy(easy_));
    easy_ = curl_easy_init();
    connected_ = false;
    folder_.clear();
}

FtpOutcome CurlFtpTransport::perform(Kind kind, const std::vector<std::string>& folder,
                                     const std::string& remoteName, Call& call) {
    FtpOutcome outcome;
    if (easy_ == nullptr) {
        outcome.fault = FtpFault::Protocol;
        outcome.detail = "libcurl could not be set up";
        return outcome;
    }
    // The checks run in this order: the handle, then cancellation, then the connection. So once
    // Cancel was called, every command reports Cancelled, even without a connection.
    if (cancelled_) {
        outcome.fault = FtpFault::Cancelled;
        return outcome;
    }
    if (kind != Kind::Connect && !connected_) {
        outcome.fault = FtpFault::Protocol;
        outcome.detail = "not connected";
        return outcome;
    }
    call.cancelled = &cancelled_;
    CURL* easy = Easy(easy_);
    // Resetting drops every option of the previous command but keeps the handle's open
    // connections, which is how the control connection lasts from one command to the next.
    curl_easy_reset(easy);
    std::string user = settings_.user;
    // Through a proxy the target server is named in the login, so user "u", host "h" and port 2121
    // give "u@h:2121". The default port 21 is left out.
    if (!settings_.proxyHost.empty()) {
        user += "@" + settings_.host;
        if (settings_.port != 21) user += ":" + std::to_string(settings_.port);
    }
    // Some limits are given in whole seconds: 2500 ms gives 2, and anything under 1000 ms is
    // raised to 1 so that no limit becomes 0.
    const long seconds = std::max(1L, static_cast<long>(settings_.timeOutMs) / 1000);
    const std::string url = urlFor(folder, remoteName);
    char errorText[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());  // curl copies every string
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(easy, CURLOPT_USERNAME, user.c_str());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, settings_.password.c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.timeOutMs));
    curl_easy_setopt(easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(easy, CURLOPT_ACCEPTTIMEOUT_MS, static_cast<long>(settings_.timeOutMs));
    // Together with LOW_SPEED_TIME, this ends a transfer that moves under one byte per second for
    // that many seconds. libcurl reports that as a timeout.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, seconds);
    curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 0L);  // TYPE I
    // Progress reports are switched on so that Call::Progress can check the cancel flag during the
    // transfer.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Call::Progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &call);
    if (!settings_.passive) {
        // In active mode, "-" lets libcurl choose the local address for the data connection. EPRT
        // is switched off so the plain PORT command is used.
        curl_easy_setopt(easy, CURLOPT_FTPPORT, "-");
        curl_easy_setopt(easy, CURLOPT_FTP_USE_EPRT, 0L);
    }
    switch (kind) {
        case Kind::Connect:
        case Kind::ChangeDir:
            // With no body requested, libcurl logs in and changes into the URL's folder without
            // any transfer, so a folder the server refuses fails the command.
            curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
            break;
        case Kind::Download:
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Call::Write);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, &call);
            break;
        case Kind::Upload:
            curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
            curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Call::Read);
            curl_easy_setopt(easy, CURLOPT_READDATA, &call);
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE,
                             static_cast<curl_off_t>(call.toSend.size()));
            break;
    }

    const CURLcode code = curl_easy_perform(easy);
    long reply = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply);
    outcome.reply = static_cast<int>(reply);
    outcome.bytes = kind == Kind::Upload ? static_cast<int64_t>(call.sent)
                                         : static_cast<int64_t>(call.received.size());
    // libcurl's own message is used when it wrote one, with the generic text for the code
    // otherwise. A clean success clears it below.
    outcome.detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(code);

    if (code == CURLE_OK) {
        // A transfer that ended short of what was announced did not succeed, even when
        // the server said it had.
        curl_off_t announced = -1;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // An announced length of -1 means the server gave none, and then a short download cannot
        // be detected here.
        if (kind == Kind::Download && announced >= 0 && outcome.bytes < announced) {
            outcome.fault = FtpFault::CutOff;
            outcome.detail = "received " + std::to_string(outcome.bytes) + " of " +
                             std::to_string(announced) + " bytes";
        } else if (kind == Kind::Upload && call.sent < call.toSend.size()) {
            outcome.fault = FtpFault::CutOff;
            outcome.detail = "sent " + std::to_string(call.sent) + " of " +
                             std::to_string(call.toSend.size()) + " bytes";
        } else {
            outcome.detail.clear();
        }
        return outcome;
    }

    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            outcome.fault = FtpFault::NotReached;
            return outcome;
        case CURLE_OPERATION_TIMEDOUT: {
            // No connection at all is "not reached"; a connected server that stopped
            // answering timed out.
            curl_off_t connectTime = 0;
            curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connectTime);
            // A connect time of zero means no connection was made. Only then, and only for
            // Connect, is the timeout reported as NotReached.
            outcome.fault = kind == Kind::Connect && connectTime == 0 ? FtpFault::NotReached
                                                                      : FtpFault::TimedOut;
            return outcome;
        }
        case CURLE_LOGIN_DENIED:
            outcome.fault = FtpFault::LoginRefused;
            return outcome;
        case CURLE_ABORTED_BY_CALLBACK:
            outcome.fault = FtpFault::Cancelled;
            return outcome;
        case CURLE_WRITE_ERROR:
            // tooLarge tells the caller's size limit apart from any other write failure.
            outcome.fault = call.tooLarge ? FtpFault::TooLarge : FtpFault::LocalFile;
            if (call.tooLarge) {
                outcome.detail = "longer than " + std::to_string(call.maxBytes) + " bytes";
            }
            return outcome;
        case CURLE_READ_ERROR:
            outcome.fault = FtpFault::LocalFile;
            return outcome;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_FTP_PORT_FAILED:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
            outcome.fault = FtpFault::CutOff;
            return outcome;
        default:
            break;
    }
    // Other codes fall back on the server's last reply. 421, 425 and 426 mean the service or the
    // data connection broke off, and 530 during Connect is a refused login. Any other 4xx or 5xx
    // reply is a refusal whose meaning the caller supplies, and anything else counts as unexpected
    // behaviour.
    if (reply == 421 || reply == 425 || reply == 426) {
        outcome.fault = FtpFault::CutOff;
    } else if (reply == 530 && kind == Kind::Connect) {
        outcome.fault = FtpFault::LoginRefused;
    } else if (reply >= 400 && reply <= 599) {
        outcome.fault = FtpFault::Refused;
    } else {
        outcome.fault = FtpFault::Protocol;
    }
    return outcome;
}

}  // namespace k3::exchange
