#include "central/upload_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "records/highscores.h"
#include "shared/windows1252.h"

namespace k3::central {

using namespace k3::records;

namespace {

bool IsPrintable1252(uint8_t c) {
    if (c >= 0x20 && c <= 0x7E) return true;
    if (c >= 0xA0) return true;
    // 0x80..0x9F are printable except the five codes the code page leaves undefined.
    return c >= 0x80 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// Why the sent result of `category` cannot come from a game, or "" when it can.
std::string ImpossibleField(const TUploadEntry& e, int category, double now) {
    const std::string where = " in " + CategoryName(category);
    if (e.Score < 0 || e.Score > kMaxScore)
        return "impossible score " + std::to_string(e.Score) + where;
    if (!std::isfinite(e.Date) || e.Date <= 0.0 || !DecodeDayCount(e.Date))
        return "impossible date" + where;
    if (e.Date > now + kFutureToleranceDays) return "date in the future" + where;
    if (e.Date < kFirstGameDay) return "date before the game existed" + where;
    const bool limit = CategoryMode(category) == 1;
    const int32_t maxSeconds = limit ? kLimitGameSeconds : kMaxPlayingSeconds;
    if (e.PlayingSeconds < 0 || e.PlayingSeconds > maxSeconds)
        return "impossible playing time " + std::to_string(e.PlayingSeconds) + " s" + where;
    const int variant = CategoryVariant(category);
    const bool levelled = variant == 0 || variant == 2;  // CONSTRUCT, CLEAR
    const bool levelOk = levelled ? e.LevelReached >= 1 && e.LevelReached <= kMaxLevelReached
                                  : e.LevelReached == -1;
    if (!levelOk) return "impossible level " + std::to_string(e.LevelReached) + where;
    const int32_t maxSaves = limit ? 0 : kMaxSaveCount;
    if (e.SaveCount < 0 || e.SaveCount > maxSaves)
        return "impossible save count " + std::to_string(e.SaveCount) + where;
    return ImplausibleForTime(e, category);
}

bool IsBlank(uint8_t c) {
    return c == ' ' || c == 0xA0;
}

UploadVerdict Refuse(UploadVerdict verdict, std::string reason) {
    verdict.Accepted = false;
    verdict.Reason = std::move(reason);
    return verdict;
}

}  // namespace

std::string ImplausibleForTime(const TUploadEntry& e, int category) {
    const std::string where = " in " + CategoryName(category);
    const int64_t seconds = int64_t{e.PlayingSeconds} + kSecondsSlack;
    const int variant = CategoryVariant(category);
    const bool levelled = variant == 0 || variant == 2;
    int64_t finishedLevels = 0;
    if (levelled) {
        const int64_t maxLevel = 1 + seconds * kMaxLevelsPerSecond;
        if (e.LevelReached > maxLevel)
            return "level " + std::to_string(e.LevelReached) + " in " +
                   std::to_string(e.PlayingSeconds) + " s cannot be reached" + where;
        finishedLevels = std::max<int64_t>(e.LevelReached - 1, 0);
    }
    const int64_t bonus = CategoryMode(category) == 1
                              ? kLimitLevelBonusStep * finishedLevels * (finishedLevels + 1) / 2
                              : int64_t{kMaxNormalLevelBonus} * finishedLevels;
    const int64_t maxPoints = seconds * kMaxStonesPerSecond * kMaxPointsPerStone + bonus;
    if (e.Score > maxPoints)
        return "score " + std::to_string(e.Score) + " in " + std::to_string(e.PlayingSeconds) +
               " s cannot be reached" + where;
    return "";
}

std::string InvisibleCharacterFault(const std::string& name) {
    if (name.empty()) return "";
    if (name.front() == ' ' || name.back() == ' ') return "player name with a blank at its start or end";
    for (char ch : name) {
        const auto c = static_cast<uint8_t>(ch);
        if (c == 0xA0) return "player name with a no-break space";
        if (c == 0xAD) return "player name with a soft hyphen";
    }
    return "";
}

std::string LookalikeKey(const std::string& name) {
    std::string key;
    bool blank = false;
    for (char ch : name) {
        if (static_cast<uint8_t>(ch) == 0xAD) continue;  // a soft hyphen shows nothing
        if (IsBlank(static_cast<uint8_t>(ch))) {
            blank = true;
            continue;
        }
        if (blank && !key.empty()) key += ' ';
        blank = false;
        key += ch;
    }
    return key;
}

bool IsSendableName(const std::string& name) {
    if (name.empty() || name.size() > 25) return false;
    bool anyVisible = false;
    for (char ch : name) {
        const auto c = static_cast<uint8_t>(ch);
        if (!IsPrintable1252(c)) return false;
        if (c != ' ' && c != 0xA0) anyVisible = true;
    }
    return anyVisible && k3::text::UpperCase1252(name) == name;
}

UploadVerdict CheckUpload(const uint8_t* data, size_t size, double now) {
    UploadVerdict verdict;
    if (size != kUploadRecordSize)
        return Refuse(verdict, "size " + std::to_string(size) + " bytes, not " +
                                   std::to_string(kUploadRecordSize));
    if (!HasMagic(data, kUploadMagic)) return Refuse(verdict, "not an upload record (magic)");
    const auto record = DecodeUploadRecord(data, size);
    if (!record) return Refuse(verdict, "not an upload record");
    verdict.Decoded = true;
    verdict.Record = *record;
    const TUploadRecord& r = verdict.Record;

    if (r.PlayerName.raw[0] > 25 || !IsSendableName(r.PlayerName.Text()))
        return Refuse(verdict, "player name not printable upper-case text");
    if (std::string fault = InvisibleCharacterFault(r.PlayerName.Text()); !fault.empty())
        return Refuse(verdict, fault);
    if (r.PlayerEMail.raw[0] > 100) return Refuse(verdict, "damaged e-mail field");
    if (r.Unused[0] != 0 || r.Unused[1] != 0 || r.Reserved1.raw[0] != 0 || r.Reserved2[0] != 0)
        return Refuse(verdict, "reserved fields not empty");
    if (r.Entries[1].Extra != kUploadMarkerValue) return Refuse(verdict, "wrong marker value");
    if (r.Entries[0].Extra < 1) return Refuse(verdict, "impossible program run count");
    for (int c = 0; c < kCategories; ++c) {
        const TUploadEntry& e = r.Entries[c];
        if (e.Zero != 0 || (c >= 3 && e.Extra != 0))
            return Refuse(verdict, "reserved fields not empty");
    }
    if (r.Entries[2].Extra != UploadCheckValue(r)) return Refuse(verdict, "wrong check value");
    for (int c = 0; c < kCategories; ++c) {
        // A category the player did not send has score 0; its other fields are whatever
        // stood in the local table and are not used.
        if (r.Entries[c].Score == 0) continue;
        std::string why = ImpossibleField(r.Entries[c], c, now);
        if (!why.empty()) return Refuse(verdict, why);
    }
    verdict.Accepted = true;
    return verdict;
}

}  // namespace k3::central
