#pragma once

#include <functional>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

class CameraVantor;

// Switches the camera controller's touch handling and zooms or pans the camera, at once or
// smoothly over a time.
class TutorialBlockCamera : public TutorialBlockOf<TutorialBlockCamera> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockCamera";

    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

private:
    // One step of the approach: the controller, the smoothing time left, the scaled frame time.
    using Advance = std::function<void(CameraVantor*, float, float)>;

    // Lands the camera at once without opt_time; otherwise approaches over opt_time seconds and
    // lands it exactly on the target once they have passed.
    void Move(const Tutorial::Step& step, CameraVantor* camera, const Advance& advance,
              const std::function<void(CameraVantor*)>& land);

    std::function<void(float)> callbackCamera;
};

}  // namespace Quorvik::Engine
