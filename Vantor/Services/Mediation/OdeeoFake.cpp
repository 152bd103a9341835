/*
 * Runs a placement through offer, show and next offer, as its script dictates. Creating a
 * placement or finishing a show calls Offer, which reports availability and price; a script change
 * offers unfilled placements again. Several other calls are only recorded. lock_ guards the icon
 * rectangles, the unavailable set and the initialize failure, and is released before Deliver is
 * called.
 */
#include "Vantor/Services/Mediation/OdeeoFake.h"

#include <charconv>
#include <string>
#include <vector>

namespace Vantor {

namespace {
std::string Flag(bool value) { return value ? "true" : "false"; }
std::string Number(float value) {
    char text[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale:
    // 12.5 gives "12.5" and 100 gives "100". It adds no terminator, hence the string built from
    // two pointers; 32 characters hold any float.
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}
constexpr int32_t CloseCompleted = 0, CloseUserCancel = 4, ShowGeneralError = 6;
}  // namespace




std::string OdeeoFake::ReasonName(int32_t reason) {
    switch (static_cast<StateChangeReason>(reason)) {
        case StateChangeReason::Unknown: return "Unknown";
        case StateChangeReason::ApplicationPaused: return "ApplicationPaused";
        case StateChangeReason::AudioInterrupted: return "AudioInterrupted";
        case StateChangeReason::Developer: return "Developer";
    }
    return std::to_string(reason);
}

void OdeeoFake::Initialize(const std::string& appKey) {
    Record("Initialize", appKey);
    std::optional<std::pair<int32_t, std::string>> failure;
    {
        std::lock_guard guard(lock_);
        // Copied at the time of the call, so changing the failure later doesn't alter an answer
        // already queued.
        failure = initializeFailure_;
    }
    Deliver([this, failure] {
        if (failure) OnInitializationFailed.Raise(failure->first, failure->second);
        else OnInitializationSuccess.Raise();
    });
}

void OdeeoFake::SetExtendedUserId(const std::string& partner, const std::string& userId) {
    Record("SetExtendedUserId", partner + " " + userId);
}
void OdeeoFake::SetDoNotSell(bool doNotSell) { Record("SetDoNotSell", Flag(doNotSell)); }
void OdeeoFake::SetIsChildDirected(bool childDirected) { Record("SetIsChildDirected", Flag(childDirected)); }
void OdeeoFake::onApplicationPause(bool paused) { Record("onApplicationPause", Flag(paused)); }

void OdeeoFake::CreateAudioIconAd(const std::string& placementId) {
    Record("CreateAudioIconAd", placementId);
    Offer(placementId);
}

OdeeoFake::OdeeoFake() {
    // The handler captures `this`, which stays valid because the constructor is private and
    // Instance never frees its object.
    scripts_.OnChanged([this] { OfferAgain(); });
}

bool OdeeoFake::Available(const AdScript& script) {
    // ShowFail and Dismiss count as available: those placements are offered normally and differ
    // only once shown.
    return script.kind != AdScript::Kind::NoFill && script.kind != AdScript::Kind::Offline &&
           script.kind != AdScript::Kind::Never;
}

void OdeeoFake::Offer(const std::string& placementId) {
    auto script = scripts_.Find(placementId);
    // No answer also means no change to unavailable_, so a placement keeps the standing of its
    // last real offer.
    if (!script || script->kind == AdScript::Kind::Never) return;
    const bool available = Available(*script);
    {
        std::lock_guard guard(lock_);
        if (available) unavailable_.erase(placementId);
        else unavailable_.insert(placementId);
    }
    // Revenue is per impression and eCPM per thousand, so 0.004 is offered as 4.0. An unavailable
    // placement is offered at 0.
    const AdData data{available ? script->revenue * 1000.0 : 0.0};
    Deliver([this, placementId, available, data] { OnAvailabilityChanged.Raise(placementId, available, data); });
}

void OdeeoFake::OfferAgain() {
    std::vector<std::string> filled;
    {
        std::lock_guard guard(lock_);
        // Copied first because Offer takes lock_ itself and erases from this set, which would
        // upset a loop running over it.
        for (const auto& placementId : unavailable_) filled.push_back(placementId);
    }
    for (const auto& placementId : filled) {
        auto script = scripts_.Find(placementId);
        if (script && Available(*script)) Offer(placementId);
    }
}

void OdeeoFake::LinkIconToRectTransform(const std::string& placementId, const std::string& iconPosition, Rect rect,
                                        const std::string& canvas, const std::string& sizing) {
    Record("LinkIconToRectTransform", placementId + " " + iconPosition + " " + Number(rect.x) + "," + Number(rect.y) + "," +
                                          Number(rect.width) + "," + Number(rect.height) + " " + canvas + " " + sizing);
    std::lock_guard guard(lock_);
    // Linking again replaces the earlier rectangle. RemoveAd leaves it in place; Reset clears it.
    icons_[placementId] = rect;
}

void OdeeoFake::ShowAd(const std::string& placementId) {
    Record("ShowAd", placementId);
    auto script = scripts_.Find(placementId);
    if (!script || script->kind == AdScript::Kind::Never) return;
    // The outcome is fixed when ShowAd is called, while the Offer at the end of the delivery looks
    // the script up afresh. With Dismiss at the call and NoFill set before delivery, listeners get
    // OnShow, OnClose with 4, then an offer marked unavailable.
    const AdScript::Kind kind = script->kind;
    Deliver([this, placementId, kind] {
        if (kind == AdScript::Kind::ShowFail) {
            OnShowFailed.Raise(placementId, ShowGeneralError, "General error");
        } else {
            OnShow.Raise(placementId);
            OnClose.Raise(placementId, kind == AdScript::Kind::Dismiss ? CloseUserCancel : CloseCompleted);
        }
        // The SDK keeps the placement: it offers the next ad by the script as it then reads.
        Offer(placementId);
    });
}

// Suspend, resume and remove raise no pause, resume or close event here and leave the placement's
// state as it was.
void OdeeoFake::SuspendAd(const std::string& placementId) { Record("SuspendAd", placementId); }
void OdeeoFake::ResumeAd(const std::string& placementId) { Record("ResumeAd", placementId); }
void OdeeoFake::RemoveAd(const std::string& placementId) { Record("RemoveAd", placementId); }

void OdeeoFake::SetInitializeFailure(std::optional<std::pair<int32_t, std::string>> failure) {
    std::lock_guard guard(lock_);
    initializeFailure_ = std::move(failure);
}




std::optional<Rect> OdeeoFake::IconRect(const std::string& placementId) const {
    std::lock_guard guard(lock_);
    auto it = icons_.find(placementId);
    if (it == icons_.end()) return std::nullopt;
    return it->second;
}

void OdeeoFake::Reset() {
    ResetSdk();
    // Done before taking lock_, since the script change handler, OfferAgain, takes that lock too.
    scripts_.Clear();
    std::lock_guard guard(lock_);
    icons_.clear();
    unavailable_.clear();
    initializeFailure_.reset();
}

OdeeoFake& OdeeoFake::Instance() {
    // Never destroyed: providers still leave its events while the process exits.
    static auto* instance = new OdeeoFake();
    return *instance;
}

}  // namespace Vantor
