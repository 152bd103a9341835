/*
 * Both coroutines log the request and finish at once, so a caller waiting on them continues
 * without any permission having been asked for.
 */
#include "Runtime/Engine/Push/PushGlobalApple.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

Vantor::Routine PushGlobalApple::RequestAuthorization() {
    if (auto* log = Dev::Log()) log->Message(PushGlobal::Sender, "Authorization <RequestAuthorization>");
    co_return;
}

Vantor::Routine PushGlobalApple::ForceAuthorization() {
    if (auto* log = Dev::Log()) log->Message(PushGlobal::Sender, "Authorization <ForceAuthorization>");
    co_return;
}

}  // namespace Quorvik::Engine
