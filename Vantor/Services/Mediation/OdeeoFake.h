#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Vantor/Events/Event.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Services/FakeDelivery.h"
#include "Vantor/Services/Mediation/AdScript.h"

namespace Vantor {

// A stand-in for the Odeeo audio-ad SDK: calls are recorded in order; its events come a frame
// later, on the main thread or, when asked, from the fake's worker thread. Placements answer by
// their script (none unless set: no answer).
class OdeeoFake : public FakeSdk {
public:
    struct AdData {
        double eCPM = 0.0;  // US dollars per thousand impressions
    };
    // Why an ad paused or resumed: the pause and resume events' reason.
    enum class StateChangeReason : int32_t { Unknown = 0, ApplicationPaused = 1, AudioInterrupted = 2, Developer = 3 };
    // The reason's name; a number outside the type as the number.
    static std::string ReasonName(int32_t reason);


    Event<> OnInitializationSuccess;
    Event<int32_t, const std::string&> OnInitializationFailed;
    Event<const std::string&, bool, const AdData&> OnAvailabilityChanged;
    Event<const std::string&> OnShow;
    Event<const std::string&, int32_t, const std::string&> OnShowFailed;  // reason, description
    Event<const std::string&> OnClick;
    Event<const std::string&, int32_t> OnClose;   // close reason
    Event<const std::string&, int32_t> OnPause;   // pause reason
    Event<const std::string&, int32_t> OnResume;  // resume reason
    Event<const std::string&, bool> OnMute;

    void Initialize(const std::string& appKey);
    void SetExtendedUserId(const std::string& partner, const std::string& userId);
    void SetDoNotSell(bool doNotSell);
    void SetIsChildDirected(bool childDirected);
    void onApplicationPause(bool paused);
    void CreateAudioIconAd(const std::string& placementId);
    // Links the placement's icon to an interface element's screen rectangle.
    void LinkIconToRectTransform(const std::string& placementId, const std::string& iconPosition, Rect rect,
                                 const std::string& canvas, const std::string& sizing);
    void ShowAd(const std::string& placementId);
    void SuspendAd(const std::string& placementId);
    void ResumeAd(const std::string& placementId);
    void RemoveAd(const std::string& placementId);

    AdScriptTable& Scripts() { return scripts_; }
    void SetInitializeFailure(std::optional<std::pair<int32_t, std::string>> failure);
    std::optional<Rect> IconRect(const std::string& placementId) const;
    void Reset();
    static OdeeoFake& Instance();

private:
    OdeeoFake();
    // Availability by the placement's script, a frame later.
    void Offer(const std::string& placementId);
    static bool Available(const AdScript& script);
    // A script changed: each placement last offered as unavailable whose script now fills is
    // offered again, as the SDK keeps asking for an unfilled placement.
    void OfferAgain();

    std::map<std::string, Rect> icons_;
    std::set<std::string> unavailable_;
    std::optional<std::pair<int32_t, std::string>> initializeFailure_;
    AdScriptTable scripts_;
};

}  // namespace Vantor
