#pragma once

#include "Runtime/Engine/App/AppGlobal.h"

namespace Quorvik::Engine {

// The audio service. For now only its application-wide pause, which full-screen ads hold while
// they show.
class AudioGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AudioGlobal";

    // The engine's whole audio output paused (the listener pause); the last write wins.
    static bool Pause();
    static void Pause(bool pause);
};

}  // namespace Quorvik::Engine
