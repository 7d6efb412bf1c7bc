#include "central/upload_log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace k3::central {
namespace {

TEST(UploadLogLine, NamesAndFilesOfAnyBytesGiveValidJson) {
    UploadLogLine line;
    line.Time = "2023-03-15 12:00:00";
    line.Root = "/srv/ftp/\xC3\xBC";        // UTF-8 folder name, kept
    line.File = "a\"b\\c\x01\xFF.k3u";       // not UTF-8: read as Windows-1252
    line.HasName = true;
    line.Name = "J\xC9R\xD4ME \"X\"";        // Windows-1252
    line.Categories = {"CLEAR MIDDEL", "CLASSIC MOEILIJK LIMIT"};
    line.Accepted = false;
    line.Reason = "wrong check value";
    const std::string text = FormatLogLine(line);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto json = nlohmann::json::parse(text);
    EXPECT_EQ(json["root"], "/srv/ftp/\xC3\xBC");
    EXPECT_EQ(json["file"], "a\"b\\c\x01\xC3\xBF.k3u");
    EXPECT_EQ(json["name"], "J\xC3\x89R\xC3\x94ME \"X\"");
    EXPECT_EQ(json["categories"].size(), 2u);
    EXPECT_EQ(json["result"], "refused");
    EXPECT_EQ(json["reason"], "wrong check value");

    line.Accepted = true;
    line.HasName = false;
    const auto accepted = nlohmann::json::parse(FormatLogLine(line));
    EXPECT_EQ(accepted["result"], "accepted");
    EXPECT_FALSE(accepted.contains("reason"));
    EXPECT_FALSE(accepted.contains("name"));
}

}  // namespace
}  // namespace k3::central
