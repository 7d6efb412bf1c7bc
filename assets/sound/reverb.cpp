/*
 * Adds reverberation to stereo buffers. Both input channels are summed into one signal, which
 * feeds eight parallel damped feedback combs per side; each side's sum then passes through four
 * all-pass filters in series. The right side's delays are kStereoSpread samples longer than the
 * left's, and the two wet signals are cross-mixed according to the width. A Room holds all filter
 * state, so samples must pass through a single Room in order.
 */
#include "assets/sound/reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace k3::assets {
namespace {

// Delay lengths in samples at 22050 Hz; the right channel's are slightly longer so the
// two sides decorrelate.
constexpr std::array<std::size_t, 8> kCombDelays = {558, 594, 638, 678, 711, 745, 778, 808};
constexpr std::array<std::size_t, 4> kAllPassDelays = {278, 220, 170, 112};
constexpr std::size_t kStereoSpread = 11;
// Scales the summed input down before eight comb outputs are added together; kWetScale raises the
// wet level again at the output.
constexpr float kInputGain = 0.015f;
constexpr float kWetScale = 3.0f;

class Comb {
  public:
    explicit Comb(std::size_t length) : buffer_(length, 0.0f) {}
    // The sample leaving the delay line was written `length` calls ago. It is low-pass filtered
    // before being fed back, with `damping` weighting the previous filter state; a feedback below
    // 1 makes the tail decay.
    float Process(float input, float feedback, float damping) {
        const float output = buffer_[index_];
        filterStore_ = output * (1.0f - damping) + filterStore_ * damping;
        buffer_[index_] = input + filterStore_ * feedback;
        if (++index_ == buffer_.size()) index_ = 0;
        return output;
    }

  private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
    float filterStore_ = 0.0f;
};

class AllPass {
  public:
    explicit AllPass(std::size_t length) : buffer_(length, 0.0f) {}
    // Passes every frequency at the same level but smears it in time; 0.5 is the fixed feedback
    // gain.
    float Process(float input) {
        const float delayed = buffer_[index_];
        const float output = -input + delayed;
        buffer_[index_] = input + delayed * 0.5f;
        if (++index_ == buffer_.size()) index_ = 0;
        return output;
    }

  private:
    std::vector<float> buffer_;
    std::size_t index_ = 0;
};

class Room {
  public:
    // With the defaults, feedback is 0.6 * 0.28 + 0.7 = 0.868, damping is 0.16, wet1 is 0.25 * 3 *
    // 1.0 = 0.75 and wet2 is 0. With width 0, both wet gains are 0.375, so both outputs get the
    // same mix of both sides.
    explicit Room(const ReverbSettings& settings)
        : feedback_(static_cast<float>(settings.roomSize * 0.28 + 0.7)),
          damping_(static_cast<float>(settings.damping * 0.4)),
          wet1_(static_cast<float>(settings.wet * kWetScale * (settings.width / 2.0 + 0.5))),
          wet2_(static_cast<float>(settings.wet * kWetScale * ((1.0 - settings.width) / 2.0))),
          dry_(static_cast<float>(settings.dry)) {
        for (std::size_t delay : kCombDelays) {
            combsLeft_.emplace_back(delay);
            combsRight_.emplace_back(delay + kStereoSpread);
        }
        for (std::size_t delay : kAllPassDelays) {
            allPassLeft_.emplace_back(delay);
            allPassRight_.emplace_back(delay + kStereoSpread);
        }
    }

    void Process(float inLeft, float inRight, float& outLeft, float& outRight) {
        // Both sides share one mono input, so their difference comes only from the different delay
        // lengths.
        const float input = (inLeft + inRight) * kInputGain;
        float left = 0.0f;
        float right = 0.0f;
        for (std::size_t c = 0; c < combsLeft_.size(); ++c) {
            left += combsLeft_[c].Process(input, feedback_, damping_);
            right += combsRight_[c].Process(input, feedback_, damping_);
        }
        for (std::size_t a = 0; a < allPassLeft_.size(); ++a) {
            left = allPassLeft_[a].Process(left);
            right = allPassRight_[a].Process(right);
        }
        outLeft = inLeft * dry_ + left * wet1_ + right * wet2_;
        outRight = inRight * dry_ + right * wet1_ + left * wet2_;
    }

  private:
    float feedback_;
    float damping_;
    float wet1_;
    float wet2_;
    float dry_;
    std::vector<Comb> combsLeft_;
    std::vector<Comb> combsRight_;
    std::vector<AllPass> allPassLeft_;
    std::vector<AllPass> allPassRight_;
};

}  // namespace

void ApplyReverb(StereoBuffer& sound, const ReverbSettings& settings, double tailSeconds) {
    // The buffer grows first, so the loop also runs over the silent frames and the room rings out
    // into them. Processing in place works because Process takes its inputs by value.
    sound.Resize(sound.Frames() + SecondsToFrames(tailSeconds));
    Room room(settings);
    for (std::size_t i = 0; i < sound.Frames(); ++i)
        room.Process(sound.left[i], sound.right[i], sound.left[i], sound.right[i]);
}

void ApplyLoopedReverb(StereoBuffer& loop, const ReverbSettings& settings) {
    // Three passes: after the first the room holds the loop's own tail, after the
    // second that state has settled to within far below one 16-bit step.
    constexpr int kPasses = 3;
    // The dry copy is fed on every pass, so later passes see the original sound, not the
    // reverberated one. The room keeps its state from pass to pass.
    const StereoBuffer dry = loop;
    Room room(settings);
    for (int pass = 0; pass < kPasses; ++pass) {
        for (std::size_t i = 0; i < dry.Frames(); ++i) {
            float left = 0.0f;
            float right = 0.0f;
            room.Process(dry.left[i], dry.right[i], left, right);
            // Only the last pass writes its output; the earlier passes serve only to fill the
            // room.
            if (pass == kPasses - 1) {
                loop.left[i] = left;
                loop.right[i] = right;
            }
        }
    }
}

}  // namespace k3::assets
