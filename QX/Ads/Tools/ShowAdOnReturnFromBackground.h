/*
 * Declares a behaviour that waits for a pause followed by regained focus, with the ad's format and
 * placement as its public settings.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "QX/Ads/IAdsControllerInternal.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"

namespace QX::Ads::Tools {

enum class ReturnAdFormat : int32_t { Interstitial = 0, AppOpen = 1 };

// Shows an ad when the application comes back from the background. Needs the ad controller
// on its object.
class ShowAdOnReturnFromBackground : public Vantor::Cloneable<ShowAdOnReturnFromBackground, Vantor::Behaviour> {
public:
    std::optional<std::string> placement;
    ReturnAdFormat format = ReturnAdFormat::Interstitial;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    // Looked up in Awake and not owned; null when the object has no controller.
    IAdsControllerInternal* controller_ = nullptr;
    bool wasPaused_ = false;
};

}  // namespace QX::Ads::Tools

// Stands outside QX::Ads::Tools because a specialization must be declared in a namespace that
// encloses its template. A new format needs an entry here and a case in OnApplicationFocus.
template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Tools::ReturnAdFormat> {
    using E = QX::Ads::Tools::ReturnAdFormat;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {{E::Interstitial, "Interstitial"}, {E::AppOpen, "AppOpen"}};
};
