/*
 * Answers the screen density from a map of device model to override, kept in one shared state. The
 * first dpi() call loads the map and subscribes to the config's Updated event, so later server
 * values replace it.
 */
#include "Pelvane/PVSScreen.h"

#include <map>
#include <string>

#include "Pelvane/SDK.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {
namespace {

struct State {
    bool initialized = false;
    std::map<std::string, float> overrides;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void PVSScreen::UpdateOverrides() {
    Shared().overrides = SDK::RemoteConfig().GetObject<std::map<std::string, float>>("ios_screen_dpi_overrides");
}

float PVSScreen::dpi() {
    auto& state = Shared();
    if (!state.initialized) {
        SDK::RemoteConfig().Updated.Add([] { UpdateOverrides(); });
        UpdateOverrides();
        state.initialized = true;
    }
    const auto& profile = Vantor::Device::Profile();
    auto it = state.overrides.find(profile.deviceModel);
    return it != state.overrides.end() ? it->second : profile.dpi;
}

// Clears the flag too, so the next dpi() loads the map afresh.
void PVSScreen::Reset() { Shared() = State{}; }

}  // namespace Pelvane
