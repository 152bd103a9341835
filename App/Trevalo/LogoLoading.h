#pragma once

#include "Runtime/Engine/Launcher/LogoLauncher.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Events/EventHandle.h"

namespace Trevalo {

// The logo scene's loading layer: shows the logo launcher's progress, here as log lines.
class LogoLoading : public Vantor::Behaviour {
public:
    Vantor::Ref<Quorvik::Engine::LogoLauncher> launcher;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Vantor::EventHandle subscription;
};

}  // namespace Trevalo
