// A real FTP server for the exchange's tests: ftp_test_server.py (pyftpdlib) on
// 127.0.0.1 and a free port, serving a temporary root with "pub" (read-only for the
// anonymous user) and "incoming" (writable), with the faults a test asks for. Every
// command it receives is logged. The server ends with this object (its standard input
// closes, and it is killed).
#pragma once

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace k3::exchange::test {

inline std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "k3exchange-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

inline bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A temporary folder removed with everything in it.
class TempFolder {
  public:
    TempFolder() : path_(MakeTempFolder()) {}
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class FtpServerProcess {
  public:
    FtpServerProcess() {
        std::filesystem::create_directories(root() / "pub");
        std::filesystem::create_directories(root() / "incoming");
    }
    ~FtpServerProcess() { stop(); }
    FtpServerProcess(const FtpServerProcess&) = delete;
    FtpServerProcess& operator=(const FtpServerProcess&) = delete;

    std::filesystem::path root() const { return dir_.path() / "root"; }
    void putPub(const std::string& name, const std::string& bytes) const {
        WriteFile(root() / "pub" / name, bytes);
    }

    // Starts the server with extra arguments ("--fault", "RETR=drop", ...). False when
    // it did not come up.
    bool start(const std::vector<std::string>& extra = {}) {
        std::vector<std::string> arguments{"/usr/bin/python3", K3_FTP_TEST_SERVER, root().string(),
                                           "--log", logPath().string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return false;
        pid_ = fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::vector<char*> argv;
            for (std::string& argument : arguments) argv.push_back(argument.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        stdin_ = toChild[1];
        fcntl(stdin_, F_SETFD, FD_CLOEXEC);
        std::string line;
        char c = 0;
        while (read(fromChild[0], &c, 1) == 1 && c != '\n') line += c;
        close(fromChild[0]);
        port_ = std::atoi(line.c_str());
        return port_ > 0;
    }

    void stop() {
        if (pid_ <= 0) return;
        close(stdin_);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    int port() const { return port_; }
    std::filesystem::path logPath() const { return dir_.path() / "commands.log"; }
    // The commands received so far, one per entry.
    std::vector<std::string> commands() const {
        std::vector<std::string> lines;
        std::istringstream in(ReadFile(logPath()));
        for (std::string line; std::getline(in, line);) {
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> incomingFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(root() / "incoming")) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

  private:
    TempFolder dir_;
    pid_t pid_ = 0;
    int stdin_ = -1;
    int port_ = 0;
};

// A port on 127.0.0.1 where nothing listens: connections are refused.
inline int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 1;
    if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(probe);
    return port;
}

}  // namespace k3::exchange::test
