#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

class IProfileProgress;

// Stores the tutorial's progress in the profile, waits for the pass and branches on the
// player's progress in the game.
class TutorialBlockCheckpoint : public TutorialBlockOf<TutorialBlockCheckpoint> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockCheckpoint";
    static constexpr const char* NamePassCheckpoint = "PassCheckpoint";
    static constexpr const char* NamePassIntroduction = "PassIntroduction";
    static constexpr const char* NamePassFeature = "PassFeature";

    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

private:
    void Pass(const Tutorial::Step& step, const char* key, void (*store)(Tutorial::ITutorialProfile&, const std::string&));
    // The first progress section that matches the step's segment and type keys.
    static bool TryProgress(const Tutorial::Step& step, int32_t& number);
    // The layer, the profile manager with a current profile and the integer keys, else false.
    bool Ready(const Tutorial::Step& step, bool withStep, int32_t& progress, int32_t& target) const;

    std::function<void()> callbackWait;
};

}  // namespace Quorvik::Engine
