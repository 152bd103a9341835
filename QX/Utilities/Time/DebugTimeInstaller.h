#pragma once

#include "Vantor/Services/Injection/DiContainer.h"

namespace QX::Utilities::Time {

// Binds ITimeSource to the debug source inside the editor and to the real one elsewhere.
class DebugTimeInstaller : public Vantor::DiInstaller {
public:
    void InstallBindings(Vantor::DiContainer& container) override;
};

}  // namespace QX::Utilities::Time
