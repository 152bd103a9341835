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

}  // namespace Vantor
