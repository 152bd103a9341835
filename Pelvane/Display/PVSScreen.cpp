/*
 * Answers the screen density for the current device model, preferring a remotely configured value,
 * then a built-in table, then what the device reports. The first dpi() call loads the overrides
 * and subscribes to remote configuration updates, so later updates replace them without another
 * call here. The overrides and the first-use flag live in one shared state that Reset clears.
 */
#include "Pelvane/Display/PVSScreen.h"

#include <map>
#include <string>

#include "Pelvane/Core/SDKCore.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "Vantor/Device/Device.h"

namespace Pelvane {
namespace {

// The overrides are keyed by the same model identifiers as the built-in table; initialized records
// that the update handler has been added.
struct State {
    bool initialized = false;
    std::map<std::string, float> overrides;
};

// Densities (dots per inch) of the iOS device models, by the model identifier each reports.
const std::map<std::string, float>& Builtin() {
    // Built once, on first use, and never changed after. Keys are matched whole, so a new model
    // needs its own entry: "iPad13,1" says nothing about "iPad13,10".
    static const std::map<std::string, float> table = {
    {"iPad1,1", 132}, {"iPad1,2", 132}, {"iPad2,1", 132}, {"iPad2,2", 132}, {"iPad2,3", 132}, {"iPad2,4", 132},
    {"iPad2,5", 163}, {"iPad2,6", 163}, {"iPad2,7", 163}, {"iPhone1,1", 163}, {"iPhone1,2", 163}, {"iPhone2,1", 163},
    {"iPod1,1", 163}, {"iPod2,1", 163}, {"iPod3,1", 163},
    {"iPad3,1", 264}, {"iPad3,2", 264}, {"iPad3,3", 264}, {"iPad3,4", 264}, {"iPad3,5", 264}, {"iPad3,6", 264},
    {"iPad4,1", 264}, {"iPad4,2", 264}, {"iPad4,3", 264}, {"iPad4,7", 264}, {"iPad4,8", 264}, {"iPad4,9", 264},
    {"iPad6,3", 264}, {"iPad6,4", 264}, {"iPad6,7", 264}, {"iPad6,8", 264}, {"iPad6,11", 264}, {"iPad6,12", 264},
    {"iPad7,1", 264}, {"iPad7,2", 264}, {"iPad7,3", 264}, {"iPad7,4", 264}, {"iPad7,5", 264}, {"iPad7,6", 264},
    {"iPad7,11", 264}, {"iPad7,12", 264}, {"iPad8,1", 264}, {"iPad8,2", 264}, {"iPad8,3", 264}, {"iPad8,4", 264},
    {"iPad8,5", 264}, {"iPad8,6", 264}, {"iPad8,7", 264}, {"iPad8,8", 264}, {"iPad8,9", 264}, {"iPad8,10", 264},
    {"iPad8,11", 264}, {"iPad8,12", 264}, {"iPad11,3", 264}, {"iPad11,4", 264}, {"iPad11,6", 264}, {"iPad11,7", 264},
    {"iPad12,1", 264}, {"iPad12,2", 264}, {"iPad13,1", 264}, {"iPad13,2", 264}, {"iPad13,4", 264}, {"iPad13,5", 264},
    {"iPad13,6", 264}, {"iPad13,7", 264}, {"iPad13,8", 264}, {"iPad13,9", 264}, {"iPad13,10", 264},
    {"iPad13,11", 264}, {"iPad13,16", 264}, {"iPad13,17", 264}, {"iPad13,18", 264}, {"iPad13,19", 264},
    {"iPad14,3", 264}, {"iPad14,4", 264}, {"iPad14,5", 264}, {"iPad14,6", 264},
    {"iPad4,4", 326}, {"iPad4,5", 326}, {"iPad4,6", 326}, {"iPad5,1", 326}, {"iPad5,2", 326}, {"iPad5,3", 326},
    {"iPad5,4", 326}, {"iPad11,1", 326}, {"iPad11,2", 326}, {"iPad14,1", 326}, {"iPad14,2", 326}, {"iPhone3,1", 326},
    {"iPhone3,2", 326}, {"iPhone3,3", 326}, {"iPhone4,1", 326}, {"iPhone5,1", 326}, {"iPhone5,2", 326},
    {"iPhone5,3", 326}, {"iPhone5,4", 326}, {"iPhone6,1", 326}, {"iPhone6,2", 326}, {"iPhone7,2", 326},
    {"iPhone8,1", 326}, {"iPhone8,4", 326}, {"iPhone9,1", 326}, {"iPhone9,3", 326}, {"iPhone10,1", 326},
    {"iPhone10,4", 326}, {"iPhone11,8", 326}, {"iPhone12,1", 326}, {"iPhone12,8", 326}, {"iPhone14,6", 326},
    {"iPod4,1", 326}, {"iPod5,1", 326}, {"iPod7,1", 326}, {"iPod9,1", 326},
    {"iPhone7,1", 401}, {"iPhone8,2", 401}, {"iPhone9,2", 401}, {"iPhone9,4", 401}, {"iPhone10,2", 401},
    {"iPhone10,5", 401},
    {"iPhone10,3", 458}, {"iPhone10,6", 458}, {"iPhone11,2", 458}, {"iPhone11,4", 458}, {"iPhone11,6", 458},
    {"iPhone12,3", 458}, {"iPhone12,5", 458}, {"iPhone13,4", 458}, {"iPhone14,3", 458}, {"iPhone14,8", 458},
    {"iPhone13,2", 460}, {"iPhone13,3", 460}, {"iPhone14,2", 460}, {"iPhone14,5", 460}, {"iPhone14,7", 460},
    {"iPhone15,2", 460}, {"iPhone15,3", 460}, {"iPhone15,4", 460}, {"iPhone15,5", 460}, {"iPhone16,1", 460},
    {"iPhone16,2", 460}, {"iPhone17,1", 460}, {"iPhone17,2", 460}, {"iPhone17,3", 460}, {"iPhone17,4", 460},
    {"iPhone13,1", 476}, {"iPhone14,4", 476}
    };
    return table;
}

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void PVSScreen::UpdateOverrides() {
    // Assigns the whole map, so a model absent from the new configuration loses its earlier
    // override and falls back to the table.
    Shared().overrides = SDKCore::RemoteConfig().GetObject<std::map<std::string, float>>("ios_screen_dpi_overrides");
}

float PVSScreen::dpi() {
    auto& state = Shared();
    // Done once, as each further Add would register another handler. The direct call after it
    // loads the values already present, without waiting for the next update.
    if (!state.initialized) {
        SDKCore::RemoteConfig().Updated.Add([] { UpdateOverrides(); });
        UpdateOverrides();
        state.initialized = true;
    }
    const auto& profile = Vantor::Device::Profile();
    // The order decides the result: "iPhone13,1" gives 476 from the table, but an override of 480
    // for that model would be returned first.
    if (auto it = state.overrides.find(profile.deviceModel); it != state.overrides.end()) return it->second;
    if (auto it = Builtin().find(profile.deviceModel); it != Builtin().end()) return it->second;
    // Reached by a model in neither map, so the reported density is used unchanged.
    return profile.dpi;
}

size_t PVSScreen::BuiltinCount() { return Builtin().size(); }

// Clears the overrides and the flag, so the next dpi() call subscribes and loads again. The
// built-in table is not touched.
void PVSScreen::Reset() { Shared() = State{}; }

}  // namespace Pelvane
