#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Advertisement/AdvertisementConst.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The engine's advertisement facade between the game and an ad SDK bridge. The game names
// the unit types it wants and calls the static operations; the facade finds the bridge's
// descriptor, pauses the audio while a full-screen ad runs and raises the events that pacing,
// analytics and screens follow. The bridge derives from it and hands out its descriptors and
// reports; on its own the facade serves nothing and every request is unavailable.
class AdvertisementManager : public AbstractManager {
public:
    using AdFormat = AdvertisementConst::AdFormat;
    using TypesInfo = AdvertisementConst::TypesInfo;
    using UnitInfo = AdvertisementConst::UnitInfo;
    using RevenueInfo = AdvertisementConst::RevenueInfo;
    using ErrorInfo = AdvertisementConst::ErrorInfo;
    using RewardInfo = AdvertisementConst::RewardInfo;
    using InterInfo = AdvertisementConst::InterInfo;
    using BannerInfo = AdvertisementConst::BannerInfo;
    using RewardResult = AdvertisementConst::RewardResult;
    using InterResult = AdvertisementConst::InterResult;

    // Initial waits of the routines, in scaled seconds, and their periods in real seconds.
    static constexpr float DelayReward = 0.25f;
    static constexpr float DelayInter = 0.5f;
    static constexpr float DelayBanner = 0.75f;
    static constexpr float DelayRevenue = 1.25f;
    static constexpr float DelayErrors = 1.0f;
    static constexpr float PeriodScan = 5.0f;
    static constexpr float PeriodType = 1.0f;
    static constexpr float PeriodDrain = 1.0f;

    static const std::string& Sender();

    struct IBanner {
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnReady();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnWaste();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&, bool>& OnAdvertisement();
    };
    struct IInter {
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnReady();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnWaste();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&, const std::string&>& OnAdvertisement();
    };
    struct IReward {
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnReady();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&>& OnWaste();
        static Vantor::Event<AdvertisementManager*, const TypesInfo&, const std::string&, bool>& OnAdvertisement();
    };
    struct IImpression {
        static Vantor::Event<AdvertisementManager*, const RevenueInfo&>& OnRevenue();
        static Vantor::Event<AdvertisementManager*, const ErrorInfo&>& OnError();
    };

    // The static operations; each finds the facade through the launcher and answers the
    // neutral value without it or without a matching descriptor.
    static bool AllowReward(const TypesInfo& types);
    static bool ExistsReward(const TypesInfo& types);
    static UnitInfo InfoReward(const TypesInfo& types);
    static void WatchReward(const TypesInfo& types, const std::string& placement, RewardResult result);
    static bool AllowInter(const TypesInfo& types);
    static bool ExistsInter(const TypesInfo& types);
    static UnitInfo InfoInter(const TypesInfo& types);
    static void WatchInter(const TypesInfo& types, const std::string& placement, InterResult result);
    static UnitInfo InfoBanner(const TypesInfo& types);
    static bool ExistsBanner(const TypesInfo& types);
    static void ShowBanner(const TypesInfo& types, const std::string& placement);
    static void HideBanner(const TypesInfo& types, const std::string& placement);
    static Vantor::Rect PointsBanner(const TypesInfo& types);
    static Vantor::Rect PointsBanner();
    static bool DisplayBanner();

    // (displayed, the list last shown or hidden).
    const std::pair<bool, TypesInfo>& ProcessBannerState() const { return processBanner; }

    virtual void IImpression_FireOnRevenue(AdvertisementManager* manager, const RevenueInfo& revenue);
    virtual void IImpression_FireOnError(AdvertisementManager* manager, const ErrorInfo& info);
    virtual void IBanner_FireOnReady(AdvertisementManager* manager, const TypesInfo& types);
    virtual void IBanner_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types, bool status);
    virtual void IBanner_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types);
    virtual void IInter_FireOnReady(AdvertisementManager* manager, const TypesInfo& types);
    virtual void IInter_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types, const std::string& placement);
    virtual void IInter_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types);
    virtual void IReward_FireOnReady(AdvertisementManager* manager, const TypesInfo& types);
    virtual void IReward_FireOnAdvertisement(AdvertisementManager* manager, const TypesInfo& types,
                                             const std::string& placement, bool status);
    virtual void IReward_FireOnWaste(AdvertisementManager* manager, const TypesInfo& types);
    virtual bool ProcessBanner(const TypesInfo& types, BannerInfo& banner);
    virtual std::vector<BannerInfo> ProcessBanner();
    virtual bool ProcessInter(const TypesInfo& types, InterInfo& inter);
    virtual std::vector<InterInfo> ProcessInter();
    virtual bool ProcessReward(const TypesInfo& types, RewardInfo& reward);
    virtual std::vector<RewardInfo> ProcessReward();
    virtual std::vector<RevenueInfo> ProcessRevenue();
    virtual std::vector<ErrorInfo> ProcessErrors();

protected:
    Vantor::Routine LaunchManager() override;

private:
    static AdvertisementManager* Facade();
    // The completion the bridge calls: once only (a second call logs and is dropped), always
    // finished on the main thread, resuming the audio before the event and the caller's result.
    template <typename... Flags, typename Finish>
    std::function<void(Flags...)> Completion(Finish finish);

    template <typename Descriptor>
    Vantor::Routine ScanRoutine(float delay, bool allow, std::function<std::vector<Descriptor>()> sequence,
                                std::function<void(AdvertisementManager*, const TypesInfo&)> ready,
                                std::function<void(AdvertisementManager*, const TypesInfo&)> waste);
    template <typename Descriptor>
    Vantor::Routine TypeRoutine(std::string name, Descriptor descriptor, float delay, bool allow,
                                std::function<void(AdvertisementManager*, const TypesInfo&)> ready,
                                std::function<void(AdvertisementManager*, const TypesInfo&)> waste);
    template <typename Record>
    Vantor::Routine DrainRoutine(float delay, std::function<std::vector<Record>()> drain,
                                 std::function<void(const Record&)> fire);
    bool Alive() const;

    std::pair<bool, TypesInfo> processBanner{false, TypesInfo::Absent()};
};

}  // namespace Quorvik::Engine
