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

    bool ExistReward(Quorvik::Engine::AdvertisementUnitReward& unit) const override {
        unit = {};
        unit.info = "reward_default";
        if (!rewardAllowed) return false;
        auto* self = const_cast<ScriptedLayer*>(this);
        unit.funcExist = [self] { return self->rewardLoaded; };
        unit.funcWatch = [self](const std::string& placement, std::function<void(bool, bool)> result) {
            self->watched.push_back(placement);
            self->rewardAnswer = std::move(result);
        };
        return true;
    }
    bool ExistInterstitial(Quorvik::Engine::AdvertisementUnitInter& unit) const override {
        return Inter(unit, interAllowed, interLoaded);
    }
    bool ExistInterstitialBackground(Quorvik::Engine::AdvertisementUnitInter& unit) const override {
        return Inter(unit, backgroundLoaded, backgroundLoaded);
    }
    bool ExistBanner(Quorvik::Engine::AdvertisementUnitBanner& unit) const override {
        unit = {};
        unit.info = "banner_default";
        if (!bannerAllowed) return false;
        auto* self = const_cast<ScriptedLayer*>(this);
        unit.funcExist = [self] { return self->bannerLoaded; };
        unit.funcShow = [self](const std::string&) { ++self->bannerShown; };
        unit.funcHide = [self](const std::string&) { ++self->bannerHidden; };
        return true;
    }
    // With `instantVictory` a victory transition hands over at once and is only noted.
    bool instantVictory = false;
    int victories = 0;
    void InitiateVictory(const VictoryBank& victoryBank, Continuation callback) override {
        if (!instantVictory) return GUIProfileLayer::InitiateVictory(victoryBank, std::move(callback));
        ++victories;
        if (callback) callback([] {});
    }

    void AnswerReward(bool shown) {
        auto answer = std::exchange(rewardAnswer, nullptr);
        ASSERT_TRUE(answer);
        answer(shown, shown);
    }
    void AnswerInter(bool shown) {
        auto answer = std::exchange(interAnswer, nullptr);
        ASSERT_TRUE(answer);
        answer(shown);
    }

private:
    bool Inter(Quorvik::Engine::AdvertisementUnitInter& unit, bool allowed, bool loaded) const {
        unit = {};
        unit.info = "inter_default";
        if (!allowed) return false;
        auto* self = const_cast<ScriptedLayer*>(this);
        unit.funcExist = [loaded] { return loaded; };
        unit.funcWatch = [self](const std::string& placement, std::function<void(bool)> result) {
            self->watched.push_back(placement);
            self->interAnswer = std::move(result);
        };
        return true;
    }
};

// A store facade whose buys wait for the test to answer them.
class ScriptedStore : public Quorvik::Engine::StoreManager {
public:
    static inline ScriptedStore* live = nullptr;
    std::vector<Callback> buys;
    std::vector<Callback> restores;

    void TryBuy(const Quorvik::Engine::IStoreItemCatalog&, Callback callback) override {
        buys.push_back(std::move(callback));
    }
    void RestoreBuy(Callback callback) override { restores.push_back(std::move(callback)); }

protected:
    void AwakeManager() override {
        StoreManager::AwakeManager();
        live = this;
    }
    void DestroyManager() override {
        if (live == this) live = nullptr;
        StoreManager::DestroyManager();
    }
};

// The game profile over the flow fixtures: a feature sequence with a guide, a meet and offers;
// the store's offers; a skip price of one ticket.
class FlowFixture : public ProfileTests::GameProfileManagerFixture {
protected:
    FlowFixture() { resources = "flow/Resources"; }

    void SetUp() override {
        GameProfileManagerFixture::SetUp();
        ASSERT_NE(Root(), nullptr);
        layer = Vantor::SceneObject::Create("GUIProfileLayer")->AddComponent<ScriptedLayer>();
    }
    void TearDown() override {
        if (layer) Vantor::Object::DestroyImmediate(layer->sceneObject());
        layer = nullptr;
        GameProfileManagerFixture::TearDown();
    }

    // Views other tests left registered, whose objects may be gone, would answer in place of a
    // test's own.
    static void ResetViews() {
        using namespace Quorvik::Engine;
        GUILayer::GameLayers().Clear();
        GUIPopup::GamePopups().Clear();
        GUIScreen::GameScreens().Clear();
        GUIHud::GameHuds().Clear();
        GUIPopup::ActiveSlot() = nullptr;
        GUIScreen::ActiveSlot() = nullptr;
        GUIHud::ActiveSlot() = nullptr;
        GUIPopup::Events().Clear();
        GUIScreen::Events().Clear();
    }

    // An interface object on its own canvas and group, as the scene lays out views.
    static Vantor::SceneObject* View(const std::string& name) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
        object->AddComponent<Vantor::Canvas>();
        object->AddComponent<Vantor::CanvasGroup>();
        return object;
    }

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
    std::vector<std::string> NotShown() const {
        std::vector<std::string> placements;
        for (const auto* event : bus.Named(::AnalyticsManager::EventAdsNotShown)) {
            Quorvik::Engine::EventProperty field;
            placements.push_back(event->TryField("placement", field) ? field.RawValue() : std::string());
        }
        return placements;
    }

    ScriptedLayer* layer = nullptr;
};

}  // namespace FlowTests
