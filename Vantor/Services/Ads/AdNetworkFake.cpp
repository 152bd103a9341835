/*
 * Plays an ad network from per-type maps that the scripting calls fill and the requests read.
 * Watch uses up a loaded ad and one queued answer, then completes through FakeDelivery on a later
 * frame. Revenue and error reports take another path: the worker thread appends them under
 * reports_, and the Take calls empty the lists. The scripting maps have no lock and belong to the
 * main thread.
 */
#include "Vantor/Services/Ads/AdNetworkFake.h"

#include "Vantor/Debug/Debug.h"

namespace Vantor {

// Completions still queued on the main thread capture this, so the flag makes them drop out.
// worker_ is declared last and so destroyed first, finishing its queued reports while the lists
// and their mutex still exist.
AdNetworkFake::~AdNetworkFake() { *alive_ = false; }

void AdNetworkFake::AddUnit(Format format, std::vector<std::string> types) { units_.push_back({format, std::move(types)}); }
void AdNetworkFake::SetAllow(const std::string& type, bool allow) { allow_[type] = allow; }
void AdNetworkFake::SetLoaded(const std::string& type, bool loaded) { loaded_[type] = loaded; }
void AdNetworkFake::QueueWatch(const std::string& type, WatchAnswer answer) { watches_[type].push_back(answer); }

void AdNetworkFake::ReportRevenue(Revenue revenue) {
    worker_.Run([this, revenue = std::move(revenue)] {
        std::lock_guard guard(reports_);
        revenues_.push_back(revenue);
    });
}

void AdNetworkFake::ReportError(Error error) {
    worker_.Run([this, error = std::move(error)] {
        std::lock_guard guard(reports_);
        errors_.push_back(error);
    });
}

std::vector<AdNetworkFake::Unit> AdNetworkFake::Units(Format format) const {
    std::vector<Unit> found;
    for (const auto& unit : units_)
        if (unit.format == format) found.push_back(unit);
    return found;
}

// One usable type is enough, and an empty list gives false. A scripted value outranks the wanted
// mark: with "a" wanted but scripted false and "b" just wanted, "a" is passed over and "b" gives
// true.
bool AdNetworkFake::Allow(const std::vector<std::string>& types) const {
    for (const auto& type : types) {
        auto scripted = allow_.find(type);
        if (scripted != allow_.end() ? scripted->second : Wanted(type)) return true;
    }
    return false;
}

void AdNetworkFake::Want(const std::vector<std::string>& types, bool want) {
    for (const auto& type : types) wanted_[type] = want;
}

bool AdNetworkFake::Wanted(const std::string& type) const {
    auto it = wanted_.find(type);
    return it != wanted_.end() && it->second;
}

bool AdNetworkFake::Loaded(const std::vector<std::string>& types) const {
    for (const auto& type : types) {
        auto it = loaded_.find(type);
        if (it != loaded_.end() && it->second) return true;
    }
    return false;
}

void AdNetworkFake::Watch(const std::vector<std::string>& types, const std::string& placement, Done done) {
    std::string type = types.empty() ? std::string() : types.front();
    for (const auto& each : types)
        if (Loaded({each})) {
            type = each;
            break;
        }
    ++watchCounts_[type];
    Debug::Log("[AdNetworkFake] watch <" + type + "> placement <" + placement + ">");
    // The ad is spent even when the answer says it was not shown.
    loaded_[type] = false;
    WatchAnswer answer;
    auto& queue = watches_[type];
    if (!queue.empty()) {
        // Answers are used in the order queued, under the chosen type rather than the first
        // requested one.
        answer = queue.front();
        queue.pop_front();
    }
    if (!done) return;
    auto deliver = [this, answer, done] {
        if (!answer.fromWorker) {
            done(answer.shown, answer.status);
            return;
        }
        worker_.Run([answer, done] { done(answer.shown, answer.status); });
    };
    const int32_t frames = answer.frames < 1 ? 1 : answer.frames;
    FakeDelivery::AfterFrames(alive_, frames, deliver);
    // With frames 2, done runs at frame 2 and again at frame 3.
    if (answer.twice) FakeDelivery::AfterFrames(alive_, frames + 1, deliver);
}

// Showing types "a" and "b" at placement "home" is recorded as "show:a+b:home".
void AdNetworkFake::Banner(const std::vector<std::string>& types, const std::string& placement, bool show) {
    std::string text;
    for (const auto& type : types) text += (text.empty() ? "" : "+") + type;
    bannerCalls_.push_back((show ? "show:" : "hide:") + text + ":" + placement);
}

std::vector<AdNetworkFake::Revenue> AdNetworkFake::TakeRevenues() {
    std::lock_guard guard(reports_);
    // Swapping empties the list under the lock, so each report is taken once.
    std::vector<Revenue> taken;
    taken.swap(revenues_);
    return taken;
}

std::vector<AdNetworkFake::Error> AdNetworkFake::TakeErrors() {
    std::lock_guard guard(reports_);
    std::vector<Error> taken;
    taken.swap(errors_);
    return taken;
}

int32_t AdNetworkFake::WatchCount(const std::string& type) const {
    auto it = watchCounts_.find(type);
    return it == watchCounts_.end() ? 0 : it->second;
}

std::vector<std::string> AdNetworkFake::BannerCalls() const { return bannerCalls_; }

}  // namespace Vantor
