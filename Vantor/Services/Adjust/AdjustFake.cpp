/*
 * Answers the attribution SDK's calls from scripted values and records what it was asked. The
 * tracking calls flatten their arguments into one line of text for Record, while the getters copy
 * their script under lock_ and send the value through Later and the base class's Deliver. Since
 * Record takes the same non-recursive lock_, a method that holds it must release its guard before
 * recording.
 */
#include "Vantor/Services/Adjust/AdjustFake.h"

#include <charconv>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"

namespace Vantor {

namespace {
// Shortest text that reads back as the same double, whatever the locale: 0.1 gives "0.1". to_chars
// writes no terminating zero, so result.ptr marks the end.
std::string Number(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

void AdjustFake::InitSdk(const Config& config) {
    {
        std::lock_guard guard(lock_);
        started_ = true;
    }
    Record("InitSdk", "token=" + config.appToken + " environment=" + config.environment + " log=" + config.logLevel);
}

void AdjustFake::EnableCoppaComplianceInDelay() {
    {
        std::lock_guard guard(lock_);
        coppa_ = true;
    }
    Record("EnableCoppaComplianceInDelay", "");
}

void AdjustFake::DisableCoppaComplianceInDelay() {
    {
        std::lock_guard guard(lock_);
        coppa_ = false;
    }
    Record("DisableCoppaComplianceInDelay", "");
}

std::optional<bool> AdjustFake::CoppaCompliance() const {
    std::lock_guard guard(lock_);
    return coppa_;
}

void AdjustFake::TrackEvent(const Event& event) {
    std::string text = event.token;
    // The map iterates in key order, not insertion order: token "abc" with b=2, a=1 and product
    // "p" gives "abc a=1 b=2 product=p".
    for (const auto& [key, value] : event.callbackParameters) text += " " + key + "=" + value;
    if (!event.productId.empty()) text += " product=" + event.productId;
    Record("TrackEvent", text);
}

void AdjustFake::TrackAdRevenue(const AdRevenue& revenue) {
    std::string text = revenue.source + " revenue=" + Number(revenue.revenue) + " currency=" + revenue.currency;
    if (revenue.adImpressionsCount) text += " impressions=" + std::to_string(*revenue.adImpressionsCount);
    text += " network=" + revenue.adRevenueNetwork + " unit=" + revenue.adRevenueUnit +
            " placement=" + revenue.adRevenuePlacement;
    for (const auto& [key, value] : revenue.callbackParameters) text += " " + key + "=" + value;
    Record("TrackAdRevenue", text);
}

void AdjustFake::TrackMeasurementConsent(bool consent) { Record("TrackMeasurementConsent", consent ? "true" : "false"); }

void AdjustFake::TrackThirdPartySharing(const ThirdPartySharing& sharing) {
    Record("TrackThirdPartySharing",
           std::string("enabled=") + (!sharing.isEnabled ? "unset" : *sharing.isEnabled ? "true" : "false"));
}

void AdjustFake::SetPushToken(const std::string&) { Record("SetPushToken", ""); }

// With frames 3 the answer is wrapped twice and passes through Deliver three times. Each pass
// waits the fake's own delay, so a delay of 2 frames makes 6 in total.
void AdjustFake::Later(int32_t frames, std::function<void()> answer) {
    if (frames <= 1) return Deliver(std::move(answer));
    // Each further frame is one more hop through the delivery.
    Later(frames - 1, [this, answer = std::move(answer)]() mutable { Deliver(std::move(answer)); });
}

void AdjustFake::GetAdid(std::function<void(std::string)> callback) {
    Record("GetAdid", "");
    Script<std::string> script;
    {
        std::lock_guard guard(lock_);
        // A copy, so the script stays in place for the next call, and scripting a new value does
        // not change an answer already on its way.
        script = adid_;
    }
    if (!script.value || !callback) return;
    Later(script.frames, [callback, value = *script.value] { callback(value); });
}

void AdjustFake::GetSdkVersion(std::function<void(std::string)> callback) {
    Record("GetSdkVersion", "");
    Script<std::string> script;
    {
        std::lock_guard guard(lock_);
        script = version_;
    }
    if (!script.value || !callback) return;
    Later(script.frames, [callback, value = *script.value] { callback(value); });
}

void AdjustFake::GetAttribution(std::function<void(const Attribution*)> callback) {
    Record("GetAttribution", "");
    Script<std::optional<Attribution>> script;
    {
        std::lock_guard guard(lock_);
        script = attribution_;
    }
    if (!script.value || !callback) return;
    // Two levels of optional: an unset script value has already returned without calling back,
    // while a set value holding no attribution calls back with null. The pointer refers to the
    // lambda's own copy, so it is valid only during the callback.
    Later(script.frames, [callback, value = *script.value] { callback(value ? &*value : nullptr); });
}

void AdjustFake::ScriptAdid(Script<std::string> script) {
    std::lock_guard guard(lock_);
    adid_ = std::move(script);
}
void AdjustFake::ScriptVersion(Script<std::string> script) {
    std::lock_guard guard(lock_);
    version_ = std::move(script);
}
void AdjustFake::ScriptAttribution(Script<std::optional<Attribution>> script) {
    std::lock_guard guard(lock_);
    attribution_ = std::move(script);
}

bool AdjustFake::Started() const {
    std::lock_guard guard(lock_);
    return started_;
}

void AdjustFake::Reset() {
    // Runs before the guard is taken, because ResetSdk locks lock_ itself and waits for worker
    // jobs that may need it.
    ResetSdk();
    std::lock_guard guard(lock_);
    // The same defaults as the member initializers in the header; the two must stay in step.
    adid_ = {std::string("fake-adjust-id"), 1};
    version_ = {std::string("unity5.0.0@android5.0.0"), 1};
    attribution_ = {std::optional<Attribution>(Attribution{"Organic", ""}), 1};
    started_ = false;
    coppa_.reset();
}

AdjustFake& AdjustFake::Instance() {
    static AdjustFake fake;
    return fake;
}

void AdjustFake::RegisterTemplate() {
    // An existing registration is kept, so repeated calls change nothing.
    if (Templates::Has(TemplatePath)) return;
    Templates::Register(TemplatePath, [] {
        auto* object = SceneObject::Create("Adjust");
        object->AddComponent<AdjustSdk>()->startManually = true;
        return object;
    });
}

}  // namespace Vantor
