#include "App/Trevalo/LogoLoading.h"

#include <charconv>
#include <string>

#include "Runtime/Engine/Dev/DevLog.h"

namespace Trevalo {

using Quorvik::Engine::Dev;

void LogoLoading::Awake() {
    if (!launcher) return;
    subscription = launcher->OnLoading.Add([](float progress) {
        char text[32];
        auto [end, ec] = std::to_chars(text, text + sizeof(text), progress);
        if (auto* log = Dev::Log()) log->Message("Loading", "Progress:<" + std::string(text, ec == std::errc() ? end : text) + ">");
    });
}

void LogoLoading::OnDestroy() {
    if (launcher) launcher->OnLoading.Remove(subscription);
}

}  // namespace Trevalo
