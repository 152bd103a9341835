#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Advertisement/AdvertisementManager.h"
#include "Runtime/Engine/Helpers/PrefsValue.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Store/StoreItemPurchase.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

// The base of a game's interstitial pacing: four pacing values in the preferences store, reset
// when ads are watched or purchases end, the length of the last stay in the background, and
// the questions whether an ad may be proposed now, which a derived manager answers (the base
// answers no to all).
class ProposalManager : public AbstractManager {
public:
    using Text = std::optional<std::string>;

    static const PrefsValue<TimeSpan>& PrefsAdvertisementInterTime();
    static const PrefsValue<int32_t>& PrefsAdvertisementInterResults();
    static const PrefsValue<int32_t>& PrefsAdvertisementInter2Inter();
    static const PrefsValue<float>& PrefsAdvertisementInterBackground();

    // The static entries: false and absent texts (or nothing) without a derived manager.
    static bool AdvertisementReward(Text& reward, Text& inter1, Text& inter2);
    static bool AdvertisementInter(Text& inter);
    static bool AdvertisementInter2Inter(Text& inter);
    static bool AdvertisementBanner(Text& banner);
    static bool AdvertisementInterBackground(Text& inter);
    static void GameVictory();
    static void GameDefeat();

    virtual void GameLoopVictory();
    virtual void GameLoopDefeat();
    virtual bool AdvertisementRewardAvailable(Text& reward, Text& inter1, Text& inter2);
    virtual bool AdvertisementInterAvailable(Text& inter);
    virtual bool AdvertisementInter2InterAvailable(Text& inter);
    virtual bool AdvertisementBannerAvailable(Text& banner);
    virtual bool AdvertisementInterBackgroundAvailable(Text& inter);
    virtual bool AdvertisementBannerPlacement(const Text& banner);
    virtual bool AdvertisementInterPlacement(const Text& inter);
    virtual bool AdvertisementInter2InterPlacement(const Text& inter2inter);
    virtual bool AdvertisementRewardPlacement(const Text& reward);
    virtual void AdvertisementInterReset();
    virtual void AdvertisementInterIncrement();
    virtual void AdvertisementInterDecrement();
    virtual void AdvertisementInterChange(TimeSpan value);
    virtual void AdvertisementInter2InterReset();
    virtual void AdvertisementInter2InterIncrement();
    virtual void AdvertisementInter2InterDecrement();
    virtual void AdvertisementInterBackgroundReset();
    virtual void AdvertisementInterBackgroundChange(TimeSpan value);
    virtual void GameLauncher_OnGameForeground();
    virtual void GameLauncher_OnGameBackground();
    virtual void AdvertisementManager_OnRewardAdvertisement(AdvertisementManager* manager,
                                                            const AdvertisementConst::TypesInfo& types,
                                                            const std::string& placement, bool status);
    virtual void AdvertisementManager_OnInterAdvertisement(AdvertisementManager* manager,
                                                           const AdvertisementConst::TypesInfo& types,
                                                           const std::string& placement);
    virtual void StoreManager_OnPurchaseFailure(const StorePurchaseFailure& failure);
    virtual void StoreManager_OnPurchaseComplete(const StoreItemPurchase& purchase);

    DateTime TimeSceneOnBackground() const { return timeSceneOnBackground; }

protected:
    // Only a game's pacing manager is made; the base alone is never placed.
    ProposalManager() = default;
    ~ProposalManager() override;

    Vantor::Routine LaunchManager() override;
    void StartManager() override;
    void StopManager() override;

    DateTime timeSceneOnBackground{};

private:
    static ProposalManager* Manager();
    // The profile manager exists and its current profile is loaded.
    static bool ProfileLoaded();
    void Unsubscribe();

    Vantor::EventHandle background, foreground, inter, reward, complete, failure;
};

}  // namespace Quorvik::Engine
