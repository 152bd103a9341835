#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"

namespace Quorvik::Engine {

// A colouriser over preset assets. A state request waits for the next interface update the
// element receives (so one hidden applies when shown); requests before it collapse into the last.
class GUIColorizeBehaviour : public GUIColorizeAbstract {
public:
    GUIColorizeBehaviour() = default;
    GUIColorizeBehaviour(const GUIColorizeBehaviour& other)
        : GUIColorizeAbstract(other), colorizeStateOnAwake(other.colorizeStateOnAwake), settings(other.settings) {}

    std::string colorizeStateOnAwake = "Default";
    std::vector<std::shared_ptr<ColorizeAbstract>> settings;

    void UpdateState(const std::string& state) override;
    bool Pending() const { return static_cast<bool>(lateCallback); }

    // The later asset wins: the entry of kind T of the state; true without an entry when some
    // asset lists kind T but not this state; false when none lists kind T.
    template <class T>
    bool TrySettingsState(const std::string& state, const T*& entry) const {
        entry = nullptr;
        bool listed = false;
        for (auto it = settings.rbegin(); it != settings.rend(); ++it) {
            if (*it == nullptr) continue;
            const T* found = nullptr;
            if (!(*it)->TryState<T>(state, found)) continue;
            if (found != nullptr) {
                entry = found;
                return true;
            }
            listed = true;
        }
        return listed;
    }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

    std::function<void()> lateCallback;
};

}  // namespace Quorvik::Engine
