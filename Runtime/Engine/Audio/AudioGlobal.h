#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/App/Global/AppGlobal.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// Builds one template and one pool per sound asset of the application at pre-launch, and
// owns the application-wide audio pause.
class AudioGlobal : public AppGlobal {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.AudioGlobal";
    using PoolAudio = std::pair<std::string, Vantor::Ref<PoolReferTemplate>>;

    static void RegisterTypes();
    // The pools of the running service, in index order; empty without the service.
    static std::vector<PoolAudio> LoadPools();
    static bool Pause();
    static void SetPause(bool value);

protected:
    void AwakeGlobal() override;
    void PreLaunchGlobal() override;
    Vantor::Routine LaunchGlobal() override;

private:
    Vantor::Ref<Vantor::Transform> poolTransform;
    std::vector<PoolAudio> poolAudios;
};

}  // namespace Quorvik::Engine
