#pragma once

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Vantor/Audio/AudioListener.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Carries the scene's audio listener along with the camera.
class CameraListener : public GameBehaviour {
public:
    Vantor::Ref<Vantor::AudioListener> audioListener;  // authored

    // The listener that woke last, while it is alive.
    static bool Listener(CameraListener*& listener);
    Vantor::AudioListener* AudioListener() const { return audioListener.get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    static inline Vantor::Ref<CameraListener> instanceListener;
};

}  // namespace Quorvik::Engine
