// An FTP server for tests that runs in memory, and its transport: a "pub" folder with
// the files the test puts there, an "incoming" folder that keeps what is uploaded, a
// fault the test sets for any command, and a command that can be held until the
// transport is cancelled. The transport keeps the contract of every transport: a
// download replaces its local file only when it succeeds; after Cancel() every
// command ends with Cancelled. The server outlives the transports it hands out.
#pragma once

#include "exchange/ftp_transport.h"
#include "records/central_list.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>

namespace k3::launcher::test {

class FakeFtpServer {
  public:
    // Commands are named as on the wire: "CONNECT", "CWD pub", "CWD ..", "CWD incoming",
    // "RETR <name>", "STOR" (any upload), "QUIT". Set these before the exchange runs.
    std::map<QString, QByteArray> pub;
    std::map<QString, exchange::FtpFault> faults;
    // This command waits until the transport is cancelled, then ends with Cancelled.
    QString holdAt;

    // A valid central list of `serverRelease` in "pub": "W<rank>" with 2000, 1800, ... 200
    // points in every category.
    void putCentralList(int32_t serverRelease) {
        records::TCentralList list;
        list.ServerRelease = serverRelease;
        list.ListStamp = 44'999.25;
        for (int c = 0; c < records::kCategories; ++c) {
            for (int r = 0; r < records::kRanks; ++r) {
                records::THighscoreEntry& entry = list.Tables[c][r].Entry;
                entry.Name.Assign("W" + std::to_string(r + 1));
                entry.Score = 2000 - 200 * r;
                entry.Date = 44'000.0 + r;
                entry.PlayingSeconds = 1000;
                // CONSTRUCT and CLEAR record the level.
                entry.LevelReached = records::CategoryVariant(c) % 2 == 0 ? 3 : -1;
            }
        }
        const std::vector<uint8_t> bytes = records::EncodeCentralList(list);
        pub["master2.k3h"] = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                        static_cast<qsizetype>(bytes.size()));
    }

    // A transport connected to this server.
    std::unique_ptr<exchange::FtpTransport> transport() { return std::make_unique<Transport>(*this); }

    // What the exchanges did.
    QStringList commands() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return commands_;
    }
    std::map<QString, QByteArray> incoming() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return incoming_;
    }
    exchange::FtpSettings connectedWith() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return connectedWith_;
    }
    // Whether the held command has been reached.
    bool holding() const {
        const std::lock_guard<std::mutex> lock(mutex_);
        return holding_;
    }

  private:
    class Transport : public exchange::FtpTransport {
      public:
        explicit Transport(FakeFtpServer& server) : server_(server) {}

        exchange::FtpOutcome Connect(const exchange::FtpSettings& settings) override {
            {
                const std::lock_guard<std::mutex> lock(server_.mutex_);
                server_.connectedWith_ = settings;
            }
            return begin(QStringLiteral("CONNECT"));
        }
        exchange::FtpOutcome ChangeDir(const std::string& folder) override {
            exchange::FtpOutcome outcome = begin("CWD " + QString::fromStdString(folder));
            if (outcome.ok()) folder_ = QString::fromStdString(folder);
            return outcome;
        }
        exchange::FtpOutcome Download(const std::string& remoteName,
                                      const std::filesystem::path& localFile, int64_t maxBytes,
                                      const exchange::TransferProgress& progress) override {
            const QString name = QString::fromStdString(remoteName);
            exchange::FtpOutcome outcome = begin("RETR " + name);
            if (!outcome.ok()) return outcome;
            const auto file = server_.pub.find(name);
            if (folder_ != QLatin1String("pub") || file == server_.pub.end()) return refused(550);
            const QByteArray& bytes = file->second;
            if (bytes.size() > maxBytes) {
                return {exchange::FtpFault::TooLarge, 226, maxBytes, "longer than allowed"};
            }
            // In two parts, as a server sends them.
            progress(bytes.size() / 2);
            progress(bytes.size());
            std::ofstream out(localFile, std::ios::binary | std::ios::trunc);
            out.write(bytes.constData(), bytes.size());
            out.close();
            if (!out) return {exchange::FtpFault::LocalFile, 226, bytes.size(), "not written"};
            return {exchange::FtpFault::None, 226, bytes.size(), {}};
        }
        exchange::FtpOutcome Upload(const std::filesystem::path& localFile,
                                    const std::string& remoteName,
                                    const exchange::TransferProgress& progress) override {
            exchange::FtpOutcome outcome = begin(QStringLiteral("STOR"));
            if (!outcome.ok()) return outcome;
            if (folder_ != QLatin1String("incoming")) return refused(553);
            std::ifstream in(localFile, std::ios::binary);
            const QByteArray bytes = QByteArray::fromStdString(
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
            progress(bytes.size());
            const std::lock_guard<std::mutex> lock(server_.mutex_);
            server_.incoming_[QString::fromStdString(remoteName)] = bytes;
            return {exchange::FtpFault::None, 226, bytes.size(), {}};
        }
        void Disconnect() override { server_.record(QStringLiteral("QUIT")); }
        void Cancel() override {
            {
                const std::lock_guard<std::mutex> lock(server_.mutex_);
                cancelled_ = true;
            }
            server_.cancelled_.notify_all();
        }

      private:
        exchange::FtpOutcome begin(const QString& command) {
            server_.record(command);
            std::unique_lock<std::mutex> lock(server_.mutex_);
            if (command == server_.holdAt) {
                server_.holding_ = true;
                server_.cancelled_.wait(lock, [this] { return cancelled_; });
            }
            if (cancelled_) return {exchange::FtpFault::Cancelled, 0, 0, "cancelled"};
            const auto fault = server_.faults.find(command);
            if (fault != server_.faults.end()) return {fault->second, 0, 0, "set by the test"};
            return {exchange::FtpFault::None, 250, 0, {}};
        }
        static exchange::FtpOutcome refused(int reply) {
            return {exchange::FtpFault::Refused, reply, 0, "no such file or folder"};
        }

        FakeFtpServer& server_;
        bool cancelled_ = false;  // under the server's mutex
        QString folder_;
    };

    void record(const QString& command) {
        const std::lock_guard<std::mutex> lock(mutex_);
        commands_ << command;
    }

    mutable std::mutex mutex_;
    std::condition_variable cancelled_;
    QStringList commands_;
    std::map<QString, QByteArray> incoming_;
    exchange::FtpSettings connectedWith_;
    bool holding_ = false;
};

}  // namespace k3::launcher::test
