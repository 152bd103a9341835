/*
 * Records each pre-bid request and answers it with a bid or an error according to the slot's
 * scripted answer, else the default. LoadAd picks the answer at the call and hands the reply to
 * Deliver, so the callbacks run outside lock_. Script and SetDefault therefore affect later
 * requests, not replies already on their way.
 */
#include "Vantor/Services/Mediation/ApsFake.h"

namespace Vantor {

void ApsFake::Initialize(const std::string& appId) {
    Record("Initialize", appId);
    std::lock_guard guard(lock_);
    appIds_.push_back(appId);
}

void ApsFake::LoadAd(const AdRequest& request, std::function<void(const Response&)> onSuccess,
                     std::function<void(const Error&)> onFailedWithError) {
    Record("LoadAd", request.slotId);
    std::optional<Answer> answer;
    {
        std::lock_guard guard(lock_);
        requests_.push_back(request);
        answer = default_;
        // The scan runs to the end, so the newest script of a slot wins: Failure followed by
        // Success answers Success.
        for (const auto& [slot, scripted] : scripts_)
            if (slot == request.slotId) answer = scripted;
    }
    // A silent request runs neither callback, yet it stays in Requests().
    if (!answer || *answer == Answer::Silent) return;
    const std::string slot = request.slotId;
    auto reply = [answer = *answer, slot, onSuccess = std::move(onSuccess), onFailedWithError = std::move(onFailedWithError)] {
        if (answer == Answer::Success) {
            if (onSuccess) onSuccess(Response{"aps-bid:" + slot});
        } else if (onFailedWithError) {
            onFailedWithError(Error{"No bid for " + slot, "aps-error:" + slot});
        }
    };
    Deliver(std::move(reply));
}

void ApsFake::Script(const std::string& slotId, Answer answer) {
    std::lock_guard guard(lock_);
    scripts_.emplace_back(slotId, answer);
}

void ApsFake::SetDefault(std::optional<Answer> answer) {
    std::lock_guard guard(lock_);
    default_ = answer;
}

std::vector<ApsFake::AdRequest> ApsFake::Requests() const {
    std::lock_guard guard(lock_);
    return requests_;
}

std::vector<std::string> ApsFake::InitializedAppIds() const {
    std::lock_guard guard(lock_);
    return appIds_;
}

void ApsFake::Reset() {
    // Pending answers go first, then the scripts and records.
    ResetSdk();
    std::lock_guard guard(lock_);
    scripts_.clear();
    default_.reset();
    requests_.clear();
    appIds_.clear();
}

ApsFake& ApsFake::Instance() {
    // Never destroyed: preloaders may still answer while the process exits.
    static auto* instance = new ApsFake();
    return *instance;
}

}  // namespace Vantor
