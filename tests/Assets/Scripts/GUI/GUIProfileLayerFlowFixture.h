#pragma once

#include "tests/Assets/Scripts/Profile/GameProfileManagerFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Advertisement/AdvertisementUnit.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Store/StoreManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"

namespace FlowTests {

// A flow controller whose ad units the test scripts: each unit is loaded or not, and a watch
// waits for the test to answer it.
class ScriptedLayer : public GUIProfileLayer {
public:
    bool rewardAllowed = false, rewardLoaded = false;
    bool interAllowed = false, interLoaded = false;
    bool bannerAllowed = false, bannerLoaded = false;
    bool backgroundLoaded = false;
    std::vector<std::string> watched;
    std::function<void(bool, bool)> rewardAnswer;
    std::function<void(bool)> interAnswer;
    int bannerShown = 0, bannerHidden = 0;

    bool ExistReward(Quorvik::Engine::AdvertisementUnitReward& unit) const override;
    bool ExistInterstitial(Quorvik::Engine::AdvertisementUnitInter& unit) const override;
    bool ExistInterstitialBackground(Quorvik::Engine::AdvertisementUnitInter& unit) const override;
    bool ExistBanner(Quorvik::Engine::AdvertisementUnitBanner& unit) const override;
    // With `instantVictory` a victory transition hands over at once and is only noted.
    bool instantVictory = false;
    int victories = 0;
    void InitiateVictory(const VictoryBank& victoryBank, Continuation callback) override;

    void AnswerReward(bool shown);
    void AnswerInter(bool shown);

private:
    bool Inter(Quorvik::Engine::AdvertisementUnitInter& unit, bool allowed, bool loaded) const;
};

// A store facade whose buys wait for the test to answer them.
class ScriptedStore : public Quorvik::Engine::StoreManager {
public:
    static inline ScriptedStore* live = nullptr;
    std::vector<Callback> buys;
    std::vector<Callback> restores;

    void TryBuy(const Quorvik::Engine::IStoreItemCatalog&, Callback callback) override;
    void RestoreBuy(Callback callback) override;

protected:
    void AwakeManager() override;
    void DestroyManager() override;
};

// The game profile over the flow fixtures: a feature sequence with a guide, a meet and offers;
// the store's offers; a skip price of one ticket. Its set-up is defined once in the fixture's
// source rather than compiled again by every test that uses it.
class FlowFixture : public ProfileTests::GameProfileManagerFixture {
protected:
    FlowFixture();
    ~FlowFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Views other tests left registered, whose objects may be gone, would answer in place of a
    // test's own.
    static void ResetViews();

    // An interface object on its own canvas and group, as the scene lays out views.
    static Vantor::SceneObject* View(const std::string& name);

    static ProfileBank* Bank() { return Root() ? Root()->Segment<ProfileBank>() : nullptr; }
    static int32_t Balance(MoneyType type) {
        return Bank()->Get(Quorvik::Engine::CurrencyValue::Type(Quorvik::Engine::EnumUtils::Name(type))).Precision();
    }
    static void Give(MoneyType type, int32_t amount) { Bank()->Reward(Cost({{type, amount}}), "test", false); }
    static void Take(MoneyType type) {
        const int32_t amount = Balance(type);
        if (amount > 0) Bank()->Buy(Cost({{type, amount}}), "test");
    }

    // The placements of the ads reported as not shown, oldest first.
    std::vector<std::string> NotShown() const;

    ScriptedLayer* layer = nullptr;
};

}  // namespace FlowTests
