/*
 * Turns the callbacks of the ad show commands into short texts, so a test can compare a whole
 * sequence of calls with one list. Each listener appends to its own `calls`, using Outcome for
 * results and Id for units, with parts joined by colons. Some listeners can also throw on request,
 * to test how a command copes with a broken listener. They write the text before throwing, so the
 * failing call is still in the list.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "QX/Ads/AppOpenCommand.h"
#include "QX/Ads/DoubleInterstitialCommand.h"
#include "QX/Ads/IMonetizationAreaHandling.h"
#include "QX/Ads/InterstitialCommand.h"
#include "QX/Ads/RewardedCommand.h"
#include "Runtime/Engine/Values/EnumUtils.h"

// "ok" for a success, else the failure reason's name.
inline std::string Outcome(const QX::Ads::AdCallbackResult& r) {
    return r.Success ? std::string("ok") : Quorvik::Engine::EnumUtils::Name(r.Failure.Reason);
}
// Commands may report without a unit; the null pointer then becomes "none" instead of being
// followed.
inline std::string Id(const QX::Ads::Providers::IAdUnit* unit) { return unit ? unit->AdUnitId() : std::string("none"); }

// Listeners of the show commands that write each call as one text, in order.
struct InterListener : QX::Ads::InterstitialCommand::IListener {
    using Step = QX::Ads::InterstitialCommand::Step;
    void OnComplete(const QX::Ads::Placement&, QX::Ads::Providers::IInterstitialAdUnit* unit,
                    const QX::Ads::AdCallbackResult& r) override {
        // A successful show of "inter" gives "complete:inter:ok", with ":in area" added if `area`
        // is set and still entered at that moment. This lets a test see whether completion is
        // reported before the area is left.
        calls.push_back("complete:" + Id(unit) + ":" + Outcome(r) + (area && area->IsInArea() ? ":in area" : ""));
        if (throwOnComplete) throw std::runtime_error("listener broke");
    }
    void OnStepStarted(Step step, QX::Ads::Providers::IInterstitialAdUnit* unit) override {
        // Any step other than ShowMain is written as "reserve:".
        calls.push_back(std::string(step == Step::ShowMain ? "main:" : "reserve:") + Id(unit));
        if (throwOnStep) throw std::runtime_error("listener broke");
    }
    void OnError(const QX::Ads::Placement&, QX::Ads::Providers::IInterstitialAdUnit* unit,
                 const QX::Ads::AdFailure& f) override {
        calls.push_back("error:" + Id(unit) + ":" + Quorvik::Engine::EnumUtils::Name(f.Reason));
    }
    std::vector<std::string> calls;
    bool throwOnComplete = false;
    bool throwOnStep = false;
    const QX::Ads::IMonetizationAreaHandling* area = nullptr;  // when set, OnComplete notes being inside it
};

// Writes loading as a pair, "load+" and "load-", so a test can see that each start has its end and
// what happened in between.
struct RewardListener : QX::Ads::RewardedCommand::IListener {
    void OnLoadStarted() override { calls.push_back("load+"); }
    void OnLoadEnded() override { calls.push_back("load-"); }
    void OnWillShow(const QX::Ads::Placement&) override {
        calls.push_back("will");
        // Thrown after "will" is recorded and before the command can go on from this callback.
        if (throwOnWillShow) throw std::runtime_error("listener broke");
    }
    void OnFail(const QX::Ads::Placement&, const QX::Ads::AdCallbackResult& r) override {
        // This callback receives no unit, so the text has only the reason.
        calls.push_back("fail:" + Outcome(r));
    }
    void OnSuccess(const QX::Ads::Placement&, QX::Ads::Providers::IFullscreenAdUnit* unit,
                   const QX::Ads::AdCallbackResult& r) override {
        calls.push_back("success:" + Id(unit) + ":" + Outcome(r));
    }
    void OnStepStarted(QX::Ads::RewardedCommand::Step step, QX::Ads::Providers::IFullscreenAdUnit* unit) override {
        // The step appears as the enum's number, so reordering its values changes the expected
        // texts.
        calls.push_back("step" + std::to_string(static_cast<int>(step)) + ":" + Id(unit));
    }
    void OnError(const QX::Ads::Placement&, QX::Ads::Ad type, QX::Ads::Providers::IFullscreenAdUnit* unit,
                 const QX::Ads::AdFailure& f) override {
        // Also names the ad type, because the unit comes as a general fullscreen unit and its id
        // alone does not tell the kind.
        calls.push_back("error:" + Quorvik::Engine::EnumUtils::Name(type) + ":" + Id(unit) + ":" +
                        Quorvik::Engine::EnumUtils::Name(f.Reason));
    }
    std::vector<std::string> calls;
    bool throwOnWillShow = false;
};

struct DoubleListener : QX::Ads::DoubleInterstitialCommand::IListener {
    using Step = QX::Ads::DoubleInterstitialCommand::Step;
    // Any step other than ShowFirstAd reads as "second".
    static std::string Name(Step step) { return step == Step::ShowFirstAd ? "first" : "second"; }
    // Curtain changes go into the same list as the steps, so their order relative to the two ads
    // can be checked.
    void SetCurtain(bool enable) override { calls.push_back(enable ? "curtain+" : "curtain-"); }
    void OnStepStarted(Step step, QX::Ads::Providers::IInterstitialAdUnit* unit) override {
        calls.push_back("start:" + Name(step) + ":" + Id(unit));
        if (throwOnStep) throw std::runtime_error("listener broke");
    }
    void OnStepCompleted(Step step, QX::Ads::Providers::IInterstitialAdUnit* unit,
                         const QX::Ads::AdCallbackResult& r) override {
        // With a first ad "a" shown successfully, the list gets "start:first:a" and later
        // "done:first:a:ok".
        calls.push_back("done:" + Name(step) + ":" + Id(unit) + ":" + Outcome(r));
    }
    void OnError(const QX::Ads::Placement&, QX::Ads::Providers::IInterstitialAdUnit* unit,
                 const QX::Ads::AdFailure& f) override {
        calls.push_back("error:" + Id(unit) + ":" + Quorvik::Engine::EnumUtils::Name(f.Reason));
    }
    void OnComplete(const QX::Ads::Placement&, const QX::Ads::AdCallbackResult& first,
                    const QX::Ads::AdCallbackResult& second) override {
        // Both outcomes in show order, without unit ids; two successes read "complete:ok:ok".
        calls.push_back("complete:" + Outcome(first) + ":" + Outcome(second));
    }
    std::vector<std::string> calls;
    bool throwOnStep = false;
};

// Writes the start, error and completion of an app open ad with its unit's id.
struct AppOpenListener : QX::Ads::AppOpenCommand::IListener {
    void OnError(const QX::Ads::Placement&, QX::Ads::Providers::IAppOpenAdUnit* unit, const QX::Ads::AdFailure& f) override {
        calls.push_back("error:" + Id(unit) + ":" + Quorvik::Engine::EnumUtils::Name(f.Reason));
    }
    void OnComplete(const QX::Ads::Placement&, QX::Ads::Providers::IAppOpenAdUnit* unit,
                    const QX::Ads::AdCallbackResult& r) override {
        calls.push_back("complete:" + Id(unit) + ":" + Outcome(r));
    }
    // The step itself is left unnamed and unwritten; only the unit is recorded.
    void OnStepStarted(QX::Ads::AppOpenCommand::Step, QX::Ads::Providers::IAppOpenAdUnit* unit) override {
        calls.push_back("start:" + Id(unit));
        if (throwOnStep) throw std::runtime_error("listener broke");
    }
    std::vector<std::string> calls;
    // Makes OnStepStarted throw after recording; errors and completion are still recorded
    // normally.
    bool throwOnStep = false;
};
