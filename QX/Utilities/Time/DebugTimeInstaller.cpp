/*
 * Chooses the type behind ITimeSource once, while bindings are installed, so a consumer of the
 * container need not ask about the editor itself.
 */
#include "QX/Utilities/Time/DebugTimeInstaller.h"

#include "QX/Utilities/Time/ITimeSource.h"
#include "Vantor/Frame/Loop/Application.h"

namespace QX::Utilities::Time {

void DebugTimeInstaller::InstallBindings(Vantor::DiContainer& container) {
    if (Vantor::Application::isEditor())
        container.BindSingle<ITimeSource, DebugTimeSource>();
    else
        container.BindSingle<ITimeSource, RealTimeSource>();
}

}  // namespace QX::Utilities::Time
