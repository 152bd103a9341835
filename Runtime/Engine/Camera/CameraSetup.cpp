/*
 * Turns the stored camera setup into a pinch factor that suits the current screen, and finds a
 * state in its list by name.
 */
#include "Runtime/Engine/Camera/CameraSetup.h"

#include <algorithm>
#include <limits>

#include "Runtime/Engine/App/Global/AppWindow.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {

float CameraAssetSetup::PinchFov() const {
    const App::AppWindow* window = App::Window();
    const Vantor::Vector2Int size =
        window != nullptr ? window->Size()
                          : Vantor::Vector2Int(Vantor::Device::Profile().screenWidth, Vantor::Device::Profile().screenHeight);
    // A window of 1080 × 1920 with pinchScale 0.2 gives 1 / 216, about 0.0046.
    const float side = static_cast<float>(std::min(size.x, size.y));
    return 1.0f / std::max(pinchScale * side, std::numeric_limits<float>::denorm_min());
}

bool CameraAssetSetup::TryState(const std::string& identity, const CameraAssetState*& state) const {
    state = nullptr;
    for (const CameraAssetState& candidate : listStates) {
        if (candidate.identity == identity) {
            // Points into listStates, so it holds only until that list is changed.
            state = &candidate;
            return true;
        }
    }
    return false;
}

}  // namespace Quorvik::Engine
