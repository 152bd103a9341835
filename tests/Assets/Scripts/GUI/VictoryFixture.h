/*
 * Builds the stage for the victory tests: a victory layer and a board popup made as scene objects
 * on top of the scripted flow fixture. SetUp leaves 40 coins, a level reward of 25 coins, no
 * interstitial and no multiply offer, and a test switches on what it needs through Interstitial,
 * Offer or Migrate. Start hands the level to the victory layer, the held animation keeps the
 * popup's show pending until Finish is called, and Pass or Frame then raises the launcher's update
 * event to run the delays. Press and Claim take the reward from there to its end.
 */
#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace VictoryTests {

using namespace Quorvik::Engine;

// The victory layer and the board popup beside the scripted flow controller; the popup's show
// animation ends when the test says, and frames advance the popup's timers.
class VictoryTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        // The transition itself is the flow controller's own test.
        layer->instantVictory = true;
        bus.Clear();
        // Both currencies are emptied before the 40 coins go in, so tests can compare exact
        // balances: a plain win ends at 40 + 25 = 65.
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) Take(type);
        Give(MoneyType::Coins, 40);
        victory = Vantor::SceneObject::Create("GUIVictoryLayer")->AddComponent<GUIVictoryLayer>();
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupVictoryBoardNew");
        object->AddComponent<Vantor::CanvasGroup>();
        // The object stays inactive while its components, buttons and contents are attached, so
        // whatever activation sets off finds them in place.
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupVictoryBoardNew>();
        animation = object->AddComponent<HeldAnimation>();
        popup->popupAnimation = animation;
        popup->buttonNext = Button("ButtonNext");
        popup->buttonAds = Button("ButtonAds");
        popup->buttonSkip = Button("ButtonSkip");
        popup->contentLeaderboard = Part("ContentLeaderboard");
        popup->contentCharacter = Part("ContentCharacter");
        popup->contentCharacter->sceneObject()->SetActive(false);
        object->SetActive(true);
        Vantor::Player::Step(3);
        Interstitial(false, false);
        Offer(false);
        Level()->SetMoney(Cost({{MoneyType::Coins, 25}}));
    }
    void TearDown() override {
        // A test that destroys a view early must also null its pointer; the check below is all
        // that keeps it from being destroyed twice.
        for (auto* view : {static_cast<Vantor::Component*>(popup), static_cast<Vantor::Component*>(victory)})
            if (view) Vantor::Object::DestroyImmediate(view->sceneObject());
        popup = nullptr;
        victory = nullptr;
        // The active slot and the layer and popup registries are static and outlive the fixture.
        // They are emptied so the next test does not meet pointers to destroyed views.
        GUIPopup::ActiveSlot() = nullptr;
        ::ProfileManager::PrefsProposalDoubleReward.Value(0);
        FlowFixture::TearDown();
        GUILayer::GameLayers().Clear();
        GUIPopup::GamePopups().Clear();
    }

    Vantor::Ref<GUIButton> Button(const std::string& name) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, popup->sceneObject()->transform());
        return Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
    }
    Vantor::Ref<Vantor::RectTransform> Part(const std::string& name) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, popup->sceneObject()->transform());
        return Vantor::Ref<Vantor::RectTransform>(object->GetComponent<Vantor::RectTransform>());
    }
    static ProfileLevel* Level() { return Root()->Segment<ProfileLevel>(); }
    // The assertion needs a void function and leaves only this helper when it fails; the calling
    // test carries on.
    static void Migrate(const std::string& key, const std::string& json) {
        auto* migrate = GameTests::GameScene::Asset<MigrateSetting>();
        ASSERT_NE(migrate, nullptr);
        migrate->ImportBundle(GameTests::Bundle({{key, json}}));
    }
    // The interstitial before the victory configured and loaded; the one after it is off.
    void Interstitial(bool before, bool loaded) {
        Migrate("interstitial_config", std::string("{\"interBeforeVictory\":") + (before ? "true" : "false") +
                                           ",\"interAfterVictory\":false}");
        layer->interAllowed = true;
        layer->interLoaded = loaded;
    }
    // The multiply offer on or off for the next show.
    void Offer(bool on) {
        const auto& config = MigrateSetting::DoubleRewardConfig();
        // Progress is put exactly on the start level or one below it. The pacing value goes back
        // to 0 both times, so an offer made earlier in the same test cannot hold back the next
        // one.
        Statistics()->LevelsProgression(on ? config.rewardStartLevel : config.rewardStartLevel - 1);
        ::ProfileManager::PrefsProposalDoubleReward.Value(0);
    }
    bool Start() { return GUIVictoryLayer::InitiateSequenceVictory(*Level()); }
    // Time passes in frames of a tenth of a second.
    static void Pass(float seconds) {
        // The 1e-4 absorbs rounding in the summed tenths, so 0.6 s is six frames and not seven.
        // Other lengths round up: 0.25 s runs three frames, 0.3 s in all.
        for (float at = 0.0f; at < seconds - 1e-4f; at += 0.1f) GUILauncher::OnUpdate().Raise(0.1f, 0.1f);
    }
    // One update of any length, used to step over a limit that Pass has stopped just short of.
    static void Frame(float seconds) { GUILauncher::OnUpdate().Raise(seconds, seconds); }
    static bool Shown(GUIButton* button) { return button->sceneObject()->activeSelf(); }
    // Visibility is not checked here, so a test can press a hidden button and see that the popup
    // ignores it.
    static void Press(GUIButton* button) { button->PressClick(nullptr); }
    // The whole claim: its delays and the counting.
    static void Claim() { Pass(GUISettings::VictoryDelayClaimReward() + GUISettings::VictoryDelayClosePopup() + 0.5f); }
    bool LoggedText(const std::string& text) {
        for (const auto& line : Logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    GUIVictoryLayer* victory = nullptr;
    GUIPopupVictoryBoardNew* popup = nullptr;
    HeldAnimation* animation = nullptr;
};

}  // namespace VictoryTests
