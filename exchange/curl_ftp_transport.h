// CurlFtpTransport: the exchange's FTP transport on libcurl (blocking easy interface,
// one control connection kept between commands). Construct one per exchange; it is
// used by one thread at a time, except Cancel(), which any thread may call.
#pragma once

#include "exchange/ftp_transport.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace k3::exchange {

class CurlFtpTransport : public FtpTransport {
  public:
    CurlFtpTransport();
    ~CurlFtpTransport() override;  // ends any connection
    CurlFtpTransport(const CurlFtpTransport&) = delete;
    CurlFtpTransport& operator=(const CurlFtpTransport&) = delete;

    // Whether libcurl could be set up; without it every command fails with Protocol.
    bool ready() const;

    FtpOutcome Connect(const FtpSettings& settings) override;
    FtpOutcome ChangeDir(const std::string& folder) override;
    FtpOutcome Download(const std::string& remoteName, const std::filesystem::path& localFile,
                        int64_t maxBytes, const TransferProgress& progress) override;
    FtpOutcome Upload(const std::filesystem::path& localFile, const std::string& remoteName,
                      const TransferProgress& progress) override;
    void Disconnect() override;
    void Cancel() override;

    // The current remote folder below the login folder, parts joined by '/'.
    std::string currentFolder() const;

  private:
    struct Call;
    enum class Kind { Connect, ChangeDir, Download, Upload };
    FtpOutcome perform(Kind kind, const std::vector<std::string>& folder,
                       const std::string& remoteName, Call& call);
    std::string urlFor(const std::vector<std::string>& folder, const std::string& name) const;

    void* easy_ = nullptr;  // CURL*
    FtpSettings settings_;
    std::vector<std::string> folder_;
    bool connected_ = false;
    std::atomic<bool> cancelled_{false};
};

}  // namespace k3::exchange
