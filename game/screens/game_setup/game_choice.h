// The choice of the next game as the game-setup panel reads and changes it: the variant,
// the difficulty and the play mode the rules will start with.
#pragma once

namespace k3::screens {

class GameChoice {
  public:
    virtual ~GameChoice() = default;
    virtual int Variant() const = 0;
    virtual int Difficulty() const = 0;
    virtual int PlayMode() const = 0;
    virtual void ChooseVariant(int variant) = 0;
    virtual void ChooseDifficulty(int difficulty) = 0;
    virtual void ChoosePlayMode(int playMode) = 0;
};

}  // namespace k3::screens
