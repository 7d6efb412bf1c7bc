// The name typed into a ranked highscore entry: which characters the entry takes, the
// limits of the name, the blinking cursor and the confirmation.
#pragma once

#include <cstdint>
#include <string>

namespace k3::shell {

// Keys of the name entry (Windows-1252 codes); kNoNameKey: none waits.
inline constexpr uint8_t kNoNameKey = 0;
inline constexpr uint8_t kNameBackspace = 8;
inline constexpr uint8_t kNameEnter = 13;
inline constexpr uint8_t kNameEscape = 27;

inline constexpr int kNameMaxLength = 25;
// The name field is this wide; the name keeps kNameCursorRoom of it free for the cursor.
inline constexpr int kNameFieldWidth = 255;
inline constexpr int kNameCursorRoom = 12;
// The cursor is a bar standing in the name's row: kNameCursorGap pixels after the name's
// last advance, kNameCursorWidth wide with a one-pixel shadow to its right and below,
// over the rows of the large font's capitals (kNameCursorTop .. kNameCursorBottom of the
// text's line, the shadow one row lower), so it never reaches the row beneath.
inline constexpr int kNameCursorGap = 2;
inline constexpr int kNameCursorWidth = 2;
inline constexpr int kNameCursorTop = 5;
inline constexpr int kNameCursorBottom = 20;
// The blink counter runs 0..kBlinkMax; below kBlinkCursorBelow the cursor shows.
inline constexpr int kBlinkMax = 40;
inline constexpr int kBlinkCursorBelow = 20;
inline constexpr const char* kNobodyName = "NOBODY";

// The key a typed character gives the entry: letters a..z become capitals; accepted are
// backspace, Enter, Escape, the space, "!", the codes 44..59 (", - . /", digits, ": ;"),
// "?", A..Z and Ä Ö Ü ß ä ö ü (196, 214, 220, 223, 228, 246, 252). kNoNameKey: refused.
uint8_t NameKeyOf(uint8_t character);

class TNameEntry {
  public:
    // A new entry starts with `name` (the last name typed), no key and the cursor shown.
    void Start(const std::string& name);

    // The key that the next tick applies. A later key replaces one not yet applied,
    // except that nothing replaces a waiting Enter or Escape: a name that is to be
    // finished (also by a choice of the panel) is finished.
    void SetKey(uint8_t key) {
        if (!Finishing()) key_ = key;
    }
    uint8_t Key() const { return key_; }
    bool Finishing() const { return key_ == kNameEnter || key_ == kNameEscape; }

    // Applies the waiting key and clears it: backspace removes the last character;
    // another key is appended while the name has fewer than 25 characters and, in the
    // large font, the name with the new character plus 2 pixels leaves the cursor room
    // free in the field. Enter and Escape are left for Confirm.
    void ApplyKey();

    // One blink step; returns whether the cursor shows after the name: while the
    // counter is below 20.
    bool BlinkStep();

    // The name to store: the typed name, or "NOBODY" when it is empty. A typed name
    // becomes `lastName`; an empty one leaves it.
    std::string Confirm(std::string& lastName);

    const std::string& Name() const { return name_; }
    int Blink() const { return blink_; }

  private:
    std::string name_;
    uint8_t key_ = kNoNameKey;
    int blink_ = 0;
};

}  // namespace k3::shell
