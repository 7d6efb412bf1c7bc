#include "central/upload_log.h"

#include <cstdio>
#include <system_error>

#include "shared/windows1252.h"

namespace k3::central {

namespace fs = std::filesystem;

namespace {

void AppendJsonText(std::string& out, const std::string& utf8) {
    static const char kHex[] = "0123456789abcdef";
    out += '"';
    for (char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    out += '"';
}

// File and folder names are bytes; they are shown as they are when they are UTF-8 and
// read as Windows-1252 otherwise, so the line is always valid UTF-8.
bool IsUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        size_t follow = 0;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
        if (c < 0x80) {
            follow = 0;
        } else if (c >= 0xC2 && c <= 0xDF) {
            follow = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            follow = 2;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            follow = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;
        } else {
            return false;
        }
        if (i + follow >= text.size() && follow > 0) return false;
        for (size_t k = 1; k <= follow; ++k) {
            const auto d = static_cast<unsigned char>(text[i + k]);
            if (k == 1 ? (d < low || d > high) : (d >> 6) != 2) return false;
        }
        i += follow + 1;
    }
    return true;
}

std::string NameText(const std::string& bytes) {
    return IsUtf8(bytes) ? bytes : k3::text::Windows1252ToUtf8(bytes, k3::text::UndefinedBytes::kAsControlCharacters);
}

}  // namespace

std::string FormatLogLine(const UploadLogLine& line) {
    std::string out = "{\"time\":";
    AppendJsonText(out, line.Time);
    out += ",\"root\":";
    AppendJsonText(out, NameText(line.Root));
    out += ",\"file\":";
    AppendJsonText(out, NameText(line.File));
    if (line.HasName) {
        out += ",\"name\":";
        AppendJsonText(out, k3::text::Windows1252ToUtf8(line.Name, k3::text::UndefinedBytes::kAsControlCharacters));
    }
    out += ",\"categories\":[";
    for (size_t i = 0; i < line.Categories.size(); ++i) {
        if (i) out += ',';
        AppendJsonText(out, line.Categories[i]);
    }
    out += "],\"result\":";
    AppendJsonText(out, line.Unusable ? "unusable" : line.Accepted ? "accepted" : "refused");
    if (!line.Accepted) {
        out += ",\"reason\":";
        AppendJsonText(out, line.Reason);
    }
    if (!line.Verified.empty()) {
        out += ",\"verified\":";
        AppendJsonText(out, line.Verified);
    }
    out += '}';
    return out;
}

std::string FormatLogLine(const ModerationLogLine& line) {
    std::string out = "{\"time\":";
    AppendJsonText(out, line.Time);
    out += ",\"act\":";
    AppendJsonText(out, line.Act);
    out += ",\"subject\":";
    AppendJsonText(out, NameText(line.Subject));
    out += ",\"reason\":";
    AppendJsonText(out, NameText(line.Reason));
    out += '}';
    return out;
}

UploadLog::UploadLog(fs::path file, uint64_t maxBytes) : file_(std::move(file)), maxBytes_(maxBytes) {}

UploadLog::~UploadLog() {
    if (out_) std::fclose(out_);
}

bool UploadLog::Append(const std::string& line) {
    std::error_code ec;
    if (out_ && size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
        std::fclose(out_);
        out_ = nullptr;
        fs::rename(file_, fs::path(file_.string() + ".1"), ec);
    }
    if (!out_) {
        const bool fresh = !fs::exists(file_, ec);
        out_ = std::fopen(file_.c_str(), "ab");
        if (!out_) return false;
        if (fresh) fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ec);
        size_ = fs::file_size(file_, ec);
        if (ec) size_ = 0;
        if (size_ > 0 && size_ + line.size() + 1 > maxBytes_) {
            std::fclose(out_);
            out_ = nullptr;
            fs::rename(file_, fs::path(file_.string() + ".1"), ec);
            return Append(line);
        }
    }
    bool ok = std::fwrite(line.data(), 1, line.size(), out_) == line.size();
    ok = std::fputc('\n', out_) != EOF && ok;
    ok = std::fflush(out_) == 0 && ok;
    size_ += line.size() + 1;
    return ok;
}

bool UploadLog::Append(const std::vector<std::string>& lines) {
    bool ok = true;
    for (const std::string& line : lines) ok = Append(line) && ok;
    return ok;
}

}  // namespace k3::central
