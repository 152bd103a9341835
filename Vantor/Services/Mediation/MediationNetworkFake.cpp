#include "Vantor/Services/Mediation/MediationNetworkFake.h"


namespace Vantor {

// The worker (the last member) finishes its queue first.
MediationNetworkFake::~MediationNetworkFake() { *alive_ = false; }

void MediationNetworkFake::QueueLoad(const std::string& unitId, LoadAnswer answer) {
    std::lock_guard guard(lock_);
    loads_[unitId].push_back(std::move(answer));
}

void MediationNetworkFake::QueueShow(const std::string& unitId, ShowAnswer answer) {
    std::lock_guard guard(lock_);
    shows_[unitId].push_back(answer);
}

void MediationNetworkFake::QueueRevenue(const std::string& unitId, Revenue revenue) {
    std::lock_guard guard(lock_);
    revenues_[unitId].push_back(std::move(revenue));
}

void MediationNetworkFake::QueueClick(const std::string& unitId) {
    std::lock_guard guard(lock_);
    ++clicks_[unitId];
}

void MediationNetworkFake::SetDelayFrames(int32_t frames) {
    std::lock_guard guard(lock_);
    delayFrames_ = frames < 1 ? 1 : frames;
}

void MediationNetworkFake::SetWorkerThread(bool worker) {
    std::lock_guard guard(lock_);
    workerThread_ = worker;
}

void MediationNetworkFake::Load(const std::string& unitId, std::optional<double> priceFloor,
                                std::function<void(const LoadAnswer&)> done) {
    LoadAnswer answer = LoadAnswer::Never();
    {
        std::lock_guard guard(lock_);
        loadRequests_.push_back({unitId, priceFloor});
        auto& queue = loads_[unitId];
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        }
    }
    if (answer.kind == LoadKind::Never || !done) return;
    Deliver([done = std::move(done), answer] { done(answer); });
}

void MediationNetworkFake::Show(const std::string& unitId, const std::optional<std::string>& placement,
                                ShowHandlers handlers) {
    ShowAnswer answer;
    std::optional<Revenue> revenue;
    int32_t clicks = 0;
    {
        std::lock_guard guard(lock_);
        showRequests_[unitId].push_back(placement.value_or("null"));
        auto& queue = shows_[unitId];
        if (!queue.empty()) {
            answer = queue.front();
            queue.pop_front();
        }
        if (answer.kind != ShowKind::DisplayFailed) {
            auto& paid = revenues_[unitId];
            if (!paid.empty()) {
                revenue = paid.front();
                paid.pop_front();
            }
            clicks = clicks_[unitId];
            clicks_[unitId] = 0;
        }
    }
    Deliver([handlers = std::move(handlers), answer, revenue, clicks] {
        for (int32_t i = 0; i < clicks; ++i)
            if (handlers.clicked) handlers.clicked();
        if (revenue && handlers.paid) handlers.paid(*revenue);
        if (handlers.done) handlers.done(answer);
    });
}

void MediationNetworkFake::Deliver(std::function<void()> answer) {
    int32_t frames = 1;
    {
        std::lock_guard guard(lock_);
        frames = delayFrames_;
    }
    FakeDelivery::AfterFrames(alive_, frames, [this, answer = std::move(answer)]() mutable {
        bool worker = false;
        {
            std::lock_guard guard(lock_);
            worker = workerThread_;
        }
        if (!worker) {
            answer();
            return;
        }
        worker_.Run(std::move(answer));
    });
}

std::vector<MediationNetworkFake::LoadRequest> MediationNetworkFake::Loads() const {
    std::lock_guard guard(lock_);
    return loadRequests_;
}

std::vector<MediationNetworkFake::LoadRequest> MediationNetworkFake::Loads(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    std::vector<LoadRequest> found;
    for (const auto& request : loadRequests_)
        if (request.unitId == unitId) found.push_back(request);
    return found;
}

int32_t MediationNetworkFake::ShowCount(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    auto it = showRequests_.find(unitId);
    return it == showRequests_.end() ? 0 : static_cast<int32_t>(it->second.size());
}

std::vector<std::string> MediationNetworkFake::ShowPlacements(const std::string& unitId) const {
    std::lock_guard guard(lock_);
    auto it = showRequests_.find(unitId);
    return it == showRequests_.end() ? std::vector<std::string>{} : it->second;
}

void MediationNetworkFake::JoinWorkers() { worker_.Join(); }

Rect MediationNetworkFake::GetBannerLayout(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"GetBannerLayout", unitId});
    auto it = bannerLayouts_.find(unitId);
    return it == bannerLayouts_.end() ? Rect() : it->second;
}

void MediationNetworkFake::LoadBanner(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"LoadBanner", unitId});
}

void MediationNetworkFake::StartBannerAutoRefresh(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"StartBannerAutoRefresh", unitId});
}

void MediationNetworkFake::StopBannerAutoRefresh(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"StopBannerAutoRefresh", unitId});
}

void MediationNetworkFake::LoadInterstitial(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"LoadInterstitial", unitId});
}

void MediationNetworkFake::LoadRewardedAd(const std::string& unitId) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"LoadRewardedAd", unitId});
}

void MediationNetworkFake::SetVerboseLogging(bool enabled) {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"SetVerboseLogging", enabled ? "true" : "false"});
}

void MediationNetworkFake::ShowMediationDebugger() {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"ShowMediationDebugger", ""});
}

std::string MediationNetworkFake::ConsentDialogState() {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"ConsentDialogState", ""});
    return consentDialogState_;
}

bool MediationNetworkFake::IsInitialized() {
    std::lock_guard guard(lock_);
    sdkCalls_.push_back({"IsInitialized", ""});
    return initialized_;
}

void MediationNetworkFake::SetBannerLayout(const std::string& unitId, Rect layout) {
    std::lock_guard guard(lock_);
    bannerLayouts_[unitId] = layout;
}

void MediationNetworkFake::SetConsentDialogState(std::string state) {
    std::lock_guard guard(lock_);
    consentDialogState_ = std::move(state);
}

void MediationNetworkFake::SetInitialized(bool initialized) {
    std::lock_guard guard(lock_);
    initialized_ = initialized;
}

std::vector<MediationNetworkFake::SdkCall> MediationNetworkFake::SdkCalls() const {
    std::lock_guard guard(lock_);
    return sdkCalls_;
}

void MediationNetworkFake::ClearSdkCalls() {
    std::lock_guard guard(lock_);
    sdkCalls_.clear();
}

const std::shared_ptr<MediationNetworkFake>& MediationNetworkFake::Max() {
    static const std::shared_ptr<MediationNetworkFake> max = std::make_shared<MediationNetworkFake>();
    return max;
}

}  // namespace Vantor
