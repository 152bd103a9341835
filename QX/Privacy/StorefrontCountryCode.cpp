/*
 * Picks the source of the store country by platform and returns the answer as a task. The Apple
 * request is raced against a delay here, while the Android one is handed the limit itself.
 */
#include "QX/Privacy/StorefrontCountryCode.h"

#include "QX/Privacy/AndroidStorefrontApi.h"
#include "QX/Privacy/IosAgeVerificationApi.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"

namespace QX::Privacy {

bool StorefrontCountryCode::ApplePlatform(const std::string& platform) {
    return platform == "IPhonePlayer" || platform == "OSXPlayer" || platform == "tvOS" || platform == "VisionOS";
}

Vantor::Task<std::optional<std::string>> StorefrontCountryCode::Get(double timeoutSeconds) {
    const auto& profile = Vantor::Device::Profile();
    // Tested before the platform, so the editor asks no store whatever platform its profile names.
    if (profile.isEditor) return Vantor::Tasks::FromResult(std::optional<std::string>());
    if (ApplePlatform(profile.platform)) {
        // Bounded as the Android request is: a store that never answers reads as no country.
        auto code = IosStorefrontApi::GetCountryCode();
        // The lambda captures nothing on purpose: a coroutine copies its parameters into its own
        // frame, while captures would stay in the temporary lambda object, which is gone when this
        // statement ends.
        return [](Vantor::Task<std::optional<std::string>> answer, double seconds) -> Vantor::Task<std::optional<std::string>> {
            co_await Vantor::Tasks::WhenAny(answer, Vantor::Tasks::Delay(seconds));
            if (!answer.IsCompleted()) co_return std::nullopt;
            co_return co_await answer;
        }(code, timeoutSeconds);
    }
    if (profile.platform == "Android") return AndroidStorefrontApi::GetCountryCode(timeoutSeconds);
    return Vantor::Tasks::FromResult(std::optional<std::string>());
}

}  // namespace QX::Privacy
