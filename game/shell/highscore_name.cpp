#include "game/shell/highscore_name.h"

#include "game/shell/text.h"

namespace k3::shell {

uint8_t NameKeyOf(uint8_t character) {
    uint8_t c = character;
    if (c >= 'a' && c <= 'z') c = static_cast<uint8_t>(c - 'a' + 'A');
    switch (c) {
        case kNameBackspace:
        case kNameEnter:
        case kNameEscape:
        case ' ':
        case '!':
        case '?':
        case 196:  // Ä
        case 214:  // Ö
        case 220:  // Ü
        case 223:  // ß
        case 228:  // ä
        case 246:  // ö
        case 252:  // ü
            return c;
        default:
            break;
    }
    if (c >= 44 && c <= 59) return c;
    if (c >= 'A' && c <= 'Z') return c;
    return kNoNameKey;
}

void TNameEntry::Start(const std::string& name) {
    name_ = name.substr(0, kNameMaxLength);
    key_ = kNoNameKey;
    blink_ = 0;
}

void TNameEntry::ApplyKey() {
    const uint8_t key = key_;
    if (key == kNoNameKey || Finishing()) return;
    key_ = kNoNameKey;
    if (key == kNameBackspace) {
        if (!name_.empty()) name_.pop_back();
        return;
    }
    if (static_cast<int>(name_.size()) >= kNameMaxLength) return;
    // The width of the name itself, not of the name as drawn with its cursor: whether a
    // key is taken must not depend on the blink phase it arrives in.
    const std::string longer = name_ + static_cast<char>(key);
    if (TextWidth(FontId::Large, longer, 0) + 2 > kNameFieldWidth - kNameCursorRoom) return;
    name_ = longer;
}

bool TNameEntry::BlinkStep() {
    if (++blink_ > kBlinkMax) blink_ = 0;
    return blink_ < kBlinkCursorBelow;
}

std::string TNameEntry::Confirm(std::string& lastName) {
    key_ = kNoNameKey;
    if (name_.empty()) return kNobodyName;
    lastName = name_;
    return name_;
}

}  // namespace k3::shell
