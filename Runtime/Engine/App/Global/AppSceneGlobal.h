#pragma once

#include <string>
#include <typeindex>

#include "Runtime/Engine/App/Global/AppScene.h"

namespace Quorvik::Engine {

// The base of every global service and its launch protocol: awake, pre-launch, one frame,
// launch (a routine of its own), every service launched, one frame, post-launch; destroy.
class App::AppScene::Global : public GameBehaviour {
public:
    virtual void AwakeGlobal() { isCreate = true; }
    virtual void PreLaunchGlobal() {}
    // A service's own launch ends by running this one, which marks it launched.
    virtual Vantor::Routine LaunchGlobal();
    virtual void PostLaunchGlobal() {}
    virtual void DestroyGlobal() { isCreate = false; }

    std::type_index Type() const { return std::type_index(typeid(*this)); }
    // The simple name of the service's type.
    std::string Name() const;
    bool IsCreate() const { return isCreate; }
    bool IsLaunch() const { return isLaunch; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Vantor::Routine FirstFrame();
    bool Duplicate() const;
    void Log(const std::string& text) const;

    bool isCreate = false;
    bool isLaunch = false;
};

}  // namespace Quorvik::Engine
