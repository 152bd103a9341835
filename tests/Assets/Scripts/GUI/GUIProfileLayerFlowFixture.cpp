/*
 * Puts ad watches, purchases and restores under the test's control: a request stores its callback,
 * and the test later decides the answer. Ad units are offered according to switches on the layer,
 * which also records placements and counts banner calls. The fixture brings up the game profile
 * before creating the layer and destroys the layer before the profile goes. It also offers helpers
 * to clear the shared view registries and to read reported ad failures.
 */
#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Runtime/Engine/GUI/GUIHud.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"

namespace FlowTests {

bool ScriptedLayer::ExistReward(Quorvik::Engine::AdvertisementUnitReward& unit) const {
    unit = {};
    // The name is filled in before the refusal below, so a caller told there is no unit can still
    // read it.
    unit.info = "reward_default";
    if (!rewardAllowed) return false;
    // The query is const, but the functions handed out must change the layer. They hold a bare
    // pointer to it, so a unit must not be used after the layer is destroyed.
    auto* self = const_cast<ScriptedLayer*>(this);
    // Reads the switch at each call, so an ad can become loaded after the unit was handed out.
    unit.funcExist = [self] { return self->rewardLoaded; };
    unit.funcWatch = [self](const std::string& placement, std::function<void(bool, bool)> result) {
        self->watched.push_back(placement);
        // There is a single slot: a second watch before the answer replaces the first callback.
        self->rewardAnswer = std::move(result);
    };
    return true;
}

bool ScriptedLayer::ExistInterstitial(Quorvik::Engine::AdvertisementUnitInter& unit) const {
    return Inter(unit, interAllowed, interLoaded);
}

bool ScriptedLayer::ExistInterstitialBackground(Quorvik::Engine::AdvertisementUnitInter& unit) const {
    // One switch serves as both allowed and loaded, so a background unit is offered only when it
    // is ready. It shares the answer slot with the ordinary interstitial.
    return Inter(unit, backgroundLoaded, backgroundLoaded);
}

bool ScriptedLayer::ExistBanner(Quorvik::Engine::AdvertisementUnitBanner& unit) const {
    unit = {};
    unit.info = "banner_default";
    if (!bannerAllowed) return false;
    auto* self = const_cast<ScriptedLayer*>(this);
    unit.funcExist = [self] { return self->bannerLoaded; };
    unit.funcShow = [self](const std::string&) { ++self->bannerShown; };
    unit.funcHide = [self](const std::string&) { ++self->bannerHidden; };
    return true;
}

void ScriptedLayer::InitiateVictory(const VictoryBank& victoryBank, Continuation callback) {
    if (!instantVictory) return GUIProfileLayer::InitiateVictory(victoryBank, std::move(callback));
    ++victories;
    // The continuation gets an empty function instead of a null one, so it can call it without a
    // check.
    if (callback) callback([] {});
}

void ScriptedLayer::AnswerReward(bool shown) {
    // The slot is emptied before the answer runs, so an answer that starts another watch can store
    // its callback without losing it. Answering twice for one watch fails the assertion.
    auto answer = std::exchange(rewardAnswer, nullptr);
    ASSERT_TRUE(answer);
    // Both flags get the same value, so an ad shown without earning its reward cannot be scripted
    // here.
    answer(shown, shown);
}

void ScriptedLayer::AnswerInter(bool shown) {
    auto answer = std::exchange(interAnswer, nullptr);
    ASSERT_TRUE(answer);
    answer(shown);
}

bool ScriptedLayer::Inter(Quorvik::Engine::AdvertisementUnitInter& unit, bool allowed, bool loaded) const {
    unit = {};
    unit.info = "inter_default";
    if (!allowed) return false;
    auto* self = const_cast<ScriptedLayer*>(this);
    // The state is copied when the unit is made, unlike the reward unit's; a later change shows
    // only in a newly requested unit.
    unit.funcExist = [loaded] { return loaded; };
    unit.funcWatch = [self](const std::string& placement, std::function<void(bool)> result) {
        self->watched.push_back(placement);
        self->interAnswer = std::move(result);
    };
    return true;
}

void ScriptedStore::TryBuy(const Quorvik::Engine::IStoreItemCatalog&, Callback callback) {
    // Purchases queue up in order, so several can wait at once, and the caller takes the callback
    // to answer from the list.
    buys.push_back(std::move(callback));
}

void ScriptedStore::RestoreBuy(Callback callback) { restores.push_back(std::move(callback)); }

void ScriptedStore::AwakeManager() {
    StoreManager::AwakeManager();
    live = this;
}

void ScriptedStore::DestroyManager() {
    // Only the store still registered clears the pointer, so destroying an older one does not
    // unregister its successor.
    if (live == this) live = nullptr;
    StoreManager::DestroyManager();
}

// The test framework constructs the fixture before calling SetUp, so the path is in place when the
// base set-up runs.
FlowFixture::FlowFixture() { resources = "flow/Resources"; }

FlowFixture::~FlowFixture() = default;

void FlowFixture::SetUp() {
    GameProfileManagerFixture::SetUp();
    // If this fails, the layer stays null. The framework still runs TearDown, which is why that
    // method checks the pointer.
    ASSERT_NE(Root(), nullptr);
    layer = Vantor::SceneObject::Create("GUIProfileLayer")->AddComponent<ScriptedLayer>();
}

void FlowFixture::TearDown() {
    if (layer) Vantor::Object::DestroyImmediate(layer->sceneObject());
    layer = nullptr;
    GameProfileManagerFixture::TearDown();
}

void FlowFixture::ResetViews() {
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

Vantor::SceneObject* FlowFixture::View(const std::string& name) {
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name);
    object->AddComponent<Vantor::Canvas>();
    object->AddComponent<Vantor::CanvasGroup>();
    return object;
}

std::vector<std::string> FlowFixture::NotShown() const {
    std::vector<std::string> placements;
    for (const auto* event : bus.Named(::AnalyticsManager::EventAdsNotShown)) {
        Quorvik::Engine::EventProperty field;
        // An event without a placement adds an empty text, so the list keeps one entry for each
        // event.
        placements.push_back(event->TryField("placement", field) ? field.RawValue() : std::string());
    }
    return placements;
}

}  // namespace FlowTests
