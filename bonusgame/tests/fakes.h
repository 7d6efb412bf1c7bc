// Test doubles for the game core: a host that records sounds and timers and serves
// pointer, keys and sheet pixels from plain values, and a canvas that records calls.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bonusgame/core/canvas.h"
#include "bonusgame/core/host.h"

namespace bonus::testing {

class FakeHost : public MiniGameHost {
  public:
    void PlayShotSound() override { sounds.push_back("shot"); }
    void PlayReloadSound() override { sounds.push_back("load"); }
    void StartTimer(TimerId id, int interval_ms) override { running[id] = interval_ms; }
    void StopTimer(TimerId id) override { running.erase(id); }
    Point MousePosition() const override { return mouse; }
    bool IsKeyHeld(int key_code) const override { return held.count(key_code) > 0; }
    bool IsTransparentPixel(Sheet sheet, int x, int y) const override {
        const auto it = transparent.find(sheet);
        return it != transparent.end() && it->second(x, y);
    }

    std::vector<std::string> sounds;
    std::map<TimerId, int> running;
    Point mouse{300, 200};
    std::set<int> held;
    // Per sheet: which pixels are transparent. Sheets not listed are opaque.
    std::map<Sheet, std::function<bool(int, int)>> transparent;
};

struct BlitCall {
    Sheet sheet;
    Rect source;
    int x;
    int y;
    bool keyed;
    int order = 0;  // place among all calls on the canvas since the last Clear, from 0
};

struct TextCall {
    std::string text;
    int x;
    int y;
    TextColour colour;
    int max_width = 0;  // 0: written without a width limit
    int order = 0;      // place among all calls on the canvas since the last Clear, from 0
};

class RecordingCanvas : public Canvas {
  public:
    void FillBlack() override {
        ++fills;
        ++calls;
    }
    void Blit(Sheet sheet, const Rect& source, int x, int y, bool keyed) override {
        blits.push_back(BlitCall{sheet, source, x, y, keyed, calls++});
    }
    void DrawGdiText(const std::string& text, int x, int y, TextColour colour) override {
        texts.push_back(TextCall{text, x, y, colour, 0, calls++});
    }
    void DrawGdiTextFitted(const std::string& text, int x, int y, TextColour colour,
                           int max_width) override {
        texts.push_back(TextCall{text, x, y, colour, max_width, calls++});
    }
    std::vector<BlitCall> BlitsOf(Sheet sheet) const {
        std::vector<BlitCall> out;
        for (const BlitCall& b : blits) {
            if (b.sheet == sheet) out.push_back(b);
        }
        return out;
    }
    void Clear() {
        calls = 0;
        fills = 0;
        blits.clear();
        texts.clear();
    }

    int calls = 0;  // fills, blits and texts
    int fills = 0;
    std::vector<BlitCall> blits;
    std::vector<TextCall> texts;
};

}  // namespace bonus::testing
