#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Features/ProfileHardmode.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/Features/ProfileMonthly.h"
#include "Assets/Scripts/Features/ProfileSeasons.h"
#include "Assets/Scripts/Profile/ProfileBoost.h"
#include "Assets/Scripts/Profile/ProfileFeaturePreview.h"
#include "Assets/Scripts/Profile/ProfileStore.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/Profile/Settings/AdsSettings.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Tween/Tweens.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Assets/Scripts/Features/MonthlyFixture.h"
#include "tests/Assets/Scripts/GameScene.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace {

using namespace Quorvik::Engine;
using Strings = std::vector<std::string>;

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
        for (const MoneyType type : {MoneyType::Coins, MoneyType::Tickets}) Take(type);
        Give(MoneyType::Coins, 40);
        victory = Vantor::SceneObject::Create("GUIVictoryLayer")->AddComponent<GUIVictoryLayer>();
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupVictoryBoardNew");
        object->AddComponent<Vantor::CanvasGroup>();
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
        for (auto* view : {static_cast<Vantor::Component*>(popup), static_cast<Vantor::Component*>(victory)})
            if (view) Vantor::Object::DestroyImmediate(view->sceneObject());
        popup = nullptr;
        victory = nullptr;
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
        Statistics()->LevelsProgression(on ? config.rewardStartLevel : config.rewardStartLevel - 1);
        ::ProfileManager::PrefsProposalDoubleReward.Value(0);
    }
    bool Start() { return GUIVictoryLayer::InitiateSequenceVictory(*Level()); }
    // Time passes in frames of a tenth of a second.
    static void Pass(float seconds) {
        for (float at = 0.0f; at < seconds - 1e-4f; at += 0.1f) GUILauncher::OnUpdate().Raise(0.1f, 0.1f);
    }
    static void Frame(float seconds) { GUILauncher::OnUpdate().Raise(seconds, seconds); }
    static bool Shown(GUIButton* button) { return button->sceneObject()->activeSelf(); }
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

TEST_F(VictoryTest, TheBankIsTakenAtTheStartAndThePopupShowsWithIt) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(victory->IsOpen());
    EXPECT_EQ(popup->Bank().BankInitial().Format(false), GUIVictoryLayer::BankValue(layer).Format(false));
    EXPECT_EQ(popup->Bank().ValueReward().Format(false), Cost({{MoneyType::Coins, 25}}).Format(false));
    EXPECT_EQ(popup->Bank().Source(), "victory_main");
    EXPECT_EQ(Balance(MoneyType::Coins), 40);
}

TEST_F(VictoryTest, WithoutTheVictoryLayerNothingStarts) {
    Vantor::Object::DestroyImmediate(victory->sceneObject());
    victory = nullptr;
    EXPECT_FALSE(Start());
    EXPECT_FALSE(popup->IsOpen());
    animation->Finish();
    EXPECT_FALSE(popup->IsOpen());
}

// The buttons go live at the end of the show, or the pre-victory delay after it when that
// interstitial is configured and loaded; the interstitial itself comes once they are live.
TEST_F(VictoryTest, TheButtonsGoLiveAfterTheShowOrThePreVictoryDelay) {
    struct Case {
        bool before, loaded;
        float delay;
    };
    for (const Case& c : {Case{false, true, 0.0f}, Case{true, false, 0.0f}, Case{true, true, 0.7f}}) {
        SCOPED_TRACE(std::to_string(c.before) + std::to_string(c.loaded));
        Interstitial(c.before, c.loaded);
        layer->watched.clear();
        ASSERT_TRUE(Start());
        animation->Finish();
        if (c.delay > 0.0f) {
            EXPECT_FLOAT_EQ(GUISettings::VictoryDelayBeforeOpenInter(), c.delay);
            Pass(c.delay - 0.1f);
            EXPECT_FALSE(Shown(popup->buttonNext.get()));
            Press(popup->buttonNext.get());
            EXPECT_FALSE(popup->InSequence());
            EXPECT_TRUE(layer->watched.empty());
            Frame(0.15f);
        }
        EXPECT_TRUE(Shown(popup->buttonNext.get()));
        EXPECT_FALSE(Shown(popup->buttonAds.get()));
        EXPECT_EQ(layer->watched, c.before && c.loaded ? Strings{"inter_before_victory"} : Strings{});
        if (layer->interAnswer) layer->AnswerInter(true);
        Press(popup->buttonNext.get());
        EXPECT_TRUE(popup->InSequence());
        Claim();
        EXPECT_FALSE(victory->IsOpen());
        GUIPopup::Hide();
        animation->Finish();
    }
}

TEST_F(VictoryTest, WithTheOfferSkipShowsAfterItsDelayAndWithoutItNever) {
    Offer(false);
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_FALSE(popup->IsAdsAllow());
    Pass(GUISettings::ButtonSkipAdDelay() + 1.0f);
    EXPECT_FALSE(Shown(popup->buttonSkip.get()));
    GUIPopup::Hide();
    animation->Finish();

    Offer(true);
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_TRUE(popup->IsAdsAllow());
    EXPECT_TRUE(Shown(popup->buttonAds.get()));
    EXPECT_FALSE(Shown(popup->buttonNext.get()));
    Pass(GUISettings::ButtonSkipAdDelay() - 0.1f);
    EXPECT_FALSE(Shown(popup->buttonSkip.get()));
    Frame(0.15f);
    EXPECT_TRUE(Shown(popup->buttonSkip.get()));
    // The offer's pacing restarts once it was made.
    EXPECT_EQ(::ProfileManager::PrefsProposalDoubleReward.Value(), MigrateSetting::DoubleRewardConfig().rewardPerVictory);
}

// The bank holds the reward once however often next and skip are pressed, and the victory
// transition starts once.
TEST_F(VictoryTest, NextAndSkipAreIgnoredAfterTheFirstPress) {
    Offer(true);
    layer->interLoaded = true;
    Migrate("interstitial_config", "{\"interBeforeVictory\":false,\"interAfterVictory\":true}");
    ASSERT_TRUE(Start());
    animation->Finish();
    Pass(GUISettings::ButtonSkipAdDelay());
    Press(popup->buttonSkip.get());
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    Press(popup->buttonNext.get());
    Press(popup->buttonAds.get());
    // Presses that reach the handlers anyway (a bank change may make the multiply button live again).
    layer->rewardAllowed = layer->rewardLoaded = true;
    Give(MoneyType::Tickets, 1);
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    popup->ButtonSkip_OnClick(nullptr);
    popup->ButtonNext_OnClick(nullptr);
    popup->ButtonAds_OnClick(nullptr);
    EXPECT_TRUE(layer->watched.empty());
    EXPECT_EQ(Balance(MoneyType::Tickets), 1);
    // No second claim started: it would find its callbacks spent.
    EXPECT_FALSE(LoggedText("Check victory sequence"));
    EXPECT_FALSE(popup->buttonNext->Interact());
    Claim();
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    // The interstitial after the victory, then the layer hides.
    EXPECT_EQ(layer->watched, Strings{"inter_victory"});
    EXPECT_TRUE(victory->IsOpen());
    layer->AnswerInter(false);
    EXPECT_FALSE(victory->IsOpen());
    Claim();
    EXPECT_EQ(layer->watched, Strings{"inter_victory"});
}

// A doubled claim grants the multiplied reward once, by ad or by the skip price; a refused ad
// grants the plain reward.
TEST_F(VictoryTest, TheMultipliedRewardIsGrantedOnce) {
    struct Case {
        bool tickets, adShown;
        int32_t coins;
        Strings doubled;
        std::string source;
    };
    const float factor = AdsSettings::VictoryRewardMultiplier();
    const int32_t doubled = static_cast<int32_t>(25 * factor);
    for (const Case& c : {Case{false, true, 40 + doubled, {"ads"}, "victory_multiplied_ads"},
                          Case{true, false, 40 + doubled, {"ticket"}, "victory_multiplied_tickets"},
                          Case{false, false, 40 + 25, {}, "victory_main"}}) {
        SCOPED_TRACE(c.source + (c.adShown ? " shown" : ""));
        Take(MoneyType::Coins);
        Take(MoneyType::Tickets);
        Give(MoneyType::Coins, 40);
        if (c.tickets) Give(MoneyType::Tickets, 3);
        bus.Clear();
        layer->rewardAllowed = true;
        layer->rewardLoaded = true;
        Offer(true);
        ASSERT_TRUE(Start());
        animation->Finish();
        EXPECT_TRUE(popup->buttonAds->Interact());
        Press(popup->buttonAds.get());
        if (!c.tickets) layer->AnswerReward(c.adShown);
        Press(popup->buttonAds.get());
        Press(popup->buttonNext.get());
        EXPECT_EQ(Balance(MoneyType::Coins), c.coins);
        EXPECT_EQ(bus.Values(::AnalyticsManager::EventVictoryReward, "source"), c.doubled);
        EXPECT_EQ(popup->Bank().Source(), c.source);
        if (c.tickets) {
            // The skip price has left the bank before the counting: the popup's bank starts from it.
            EXPECT_EQ(Balance(MoneyType::Tickets), 2);
            for (const CostValue* bank : {&popup->Bank().BankInitial(), &popup->Bank().BankVictory()}) {
                MoneyValue tickets;
                ASSERT_TRUE(bank->TryGet(CurrencyValue::Type(MoneyType::Tickets), tickets));
                EXPECT_EQ(tickets.Precision(), 2);
            }
        }
        Claim();
        EXPECT_EQ(Balance(MoneyType::Coins), c.coins);
        GUIPopup::Hide();
        animation->Finish();
    }
}

// A victory whose popup is not registered is still banked once and still leaves the level.
TEST_F(VictoryTest, WithoutItsPopupTheVictoryIsBankedAndGoesOn) {
    Vantor::Object::DestroyImmediate(popup->sceneObject());
    popup = nullptr;
    ASSERT_TRUE(Start());
    EXPECT_EQ(Balance(MoneyType::Coins), 65);
    EXPECT_FALSE(victory->IsOpen());
    EXPECT_TRUE(LoggedText("GUIPopupVictoryBoardNew"));
}

TEST_F(VictoryTest, APressOnTheLockedMultiplyButtonReportsTheMissingAd) {
    Offer(true);
    layer->rewardAllowed = true;
    ASSERT_TRUE(Start());
    animation->Finish();
    EXPECT_FALSE(popup->buttonAds->Interact());
    popup->ButtonAds_NonDown(nullptr);
    EXPECT_EQ(NotShown(), std::vector<std::string>{"reward_victory"});
    EXPECT_EQ(bus.Values(::AnalyticsManager::EventAdsNotShown, "ad_format"), std::vector<std::string>{"reward"});
    // A bank change that makes the offer affordable makes the button live.
    Give(MoneyType::Tickets, 1);
    EXPECT_TRUE(popup->buttonAds->Interact());
    popup->ButtonAds_NonDown(nullptr);
    EXPECT_EQ(NotShown().size(), 1u);
}

TEST_F(VictoryTest, AClaimWithoutTheSequenceOnlyWarns) {
    GUIPopup::Show<GUIPopupVictoryBoardNew>([](GUIPopupVictoryBoardNew* shown) {
        shown->Prepare(VictoryBank::NewReward(Cost({{MoneyType::Coins, 1}}), Cost({{MoneyType::Coins, 9}}), "test"));
    });
    animation->Finish();
    Press(popup->buttonNext.get());
    Claim();
    EXPECT_TRUE(LoggedText("Check victory sequence"));
    EXPECT_EQ(Balance(MoneyType::Coins), 40);
}

TEST_F(VictoryTest, ALeaderboardWithoutABoardShowsTheCharacter) {
    ASSERT_NE(Root()->Segment<ProfileLeaderboard>(), nullptr);
    popup->contentLeaderboard->sceneObject()->SetActive(true);
    ASSERT_TRUE(Start());
    EXPECT_TRUE(popup->contentCharacter->sceneObject()->activeSelf());
    EXPECT_FALSE(popup->contentLeaderboard->sceneObject()->activeSelf());
}

// The live-feature sections as their features will answer.
class AvailableSeason : public ProfileSeason {
public:
    bool IsAvailable() const override { return true; }
};
class SeasonsWithSeason : public ProfileSeasons {
public:
    bool Season(ProfileSeason*& current) const override {
        current = season.get();
        return true;
    }
    std::shared_ptr<AvailableSeason> season = std::make_shared<AvailableSeason>();
};
class VictoryMoneyTest : public VictoryTest {
protected:
    // Puts section in the place of the profile's section of type Base.
    template <class Base>
    static void Install(const std::shared_ptr<Base>& section) {
        auto& list = const_cast<ProfileUser<>::SegmentList&>(Root()->Segments());
        for (auto& segment : list)
            if (dynamic_cast<Base*>(segment.get()) != nullptr) segment = section;
    }
    static std::string Text(const CostValue& cost) { return cost.Format(false); }
};

TEST_F(VictoryMoneyTest, SeasonPointsCountTwiceWithTheSeasonRewardBoostAtOne) {
    auto seasons = std::make_shared<SeasonsWithSeason>();
    seasons->season->progress = 7;
    Install<ProfileSeasons>(seasons);
    Level()->season = MoneyValue::New(MoneyType::Season, 5);
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 5}})));
    // The store's season-reward boost, of value 1, running.
    ProfileBoost* boost = nullptr;
    ASSERT_TRUE(Root()->Segment<ProfileStore>()->TryBoost(BoostType::SeasonReward, boost));
    ASSERT_FALSE(boost->IsActive());
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 5}})));
    boost->Activate(TimeSpan(std::chrono::seconds(300)));
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 10}})));
    // The season's own points are part of the money before the reward.
    EXPECT_EQ(Text(GUIVictoryLayer::BankValue(layer)), Text(layer->BankValue() + Cost({{MoneyType::Season, 7}})));
    ASSERT_TRUE(Start());
    EXPECT_EQ(Text(popup->Bank().ValueReward()), Text(Cost({{MoneyType::Coins, 25}, {MoneyType::Season, 10}})));
}

TEST_F(VictoryMoneyTest, MonthlyAndHardModeLevelsAddTheirTracksRewards) {
    // The month's fourth level pays 3 Monthly on top.
    GameTests::Monthly::Import(GameTests::Monthly::SetupDefault, "MONTHS\nm,30,Calendar,1,4\n");
    GameTests::Monthly::Asset()->ImportConfig(GameTests::Monthly::Downloads(
        "{\"monthlyLevels\":[{\"id\":\"a\",\"number\":1},{\"id\":\"b\",\"number\":2},{\"id\":\"c\",\"number\":3},"
        "{\"id\":\"d\",\"number\":4,\"rewardType1\":\"Monthly\",\"rewardValue1\":3}]}"));
    auto monthly = ProfileMonthly::New(StackLog::Empty(), nullptr);
    Install<ProfileMonthly>(monthly);
    ASSERT_TRUE(monthly->TryCreateNewMonth());
    // A super track holding level 4 only, which pays 2 hard points.
    MigrateSetting::Level setup;
    setup.Number = setup.Reference = 4;
    setup.Reward = Cost({{MoneyType::Hard, 2}});
    auto super = std::make_shared<ProfileHardmodeLevel>(setup, 4, LevelType::HardmodeSuper, true, false);
    Install<ProfileHardmode>(std::make_shared<ProfileHardmode>(1, 1, ProfileHardmode::LevelList{}, ProfileHardmode::LevelList{super},
                                                               ProfileHardmode::RewardList{}, ProfileHardmode::RewardList{}, 0,
                                                               0, 0, 0));
    Level()->number = 4;
    struct Case {
        LevelType type;
        CostValue reward;
    };
    for (const Case& c :
         {Case{LevelType::Monthly, Cost({{MoneyType::Coins, 25}, {MoneyType::Monthly, 3 + GUISettings::MonthlyChallengeGameReward()}})},
          Case{LevelType::HardmodeSuper, Cost({{MoneyType::Coins, 25}, {MoneyType::Hard, 2 + GUISettings::HardModeGameReward()}})},
          Case{LevelType::HardmodeBasic, Cost({{MoneyType::Coins, 25}})}}) {
        SCOPED_TRACE(EnumUtils::Name(c.type));
        Level()->type = c.type;
        EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(Level())), Text(c.reward));
    }
    EXPECT_EQ(Text(GUIVictoryLayer::LevelRewards(nullptr)), Text(CostValue::Zero({})));
}

// The mechanic preview with every element of its progress and unlock; frames of a sixtieth of
// a second run its tween sequence.
class MechanicPreviewTest : public VictoryTest {
protected:
    void SetUp() override {
        VictoryTest::SetUp();
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupVictoryMechanicPreview");
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        preview = object->AddComponent<GUIPopupVictoryMechanicPreview>();
        held = object->AddComponent<HeldAnimation>();
        preview->popupAnimation = held;
        auto part = [object](const std::string& name, Vantor::Transform* parent = nullptr) {
            auto* at = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent : object->transform());
            return Vantor::Ref<Vantor::RectTransform>(at->GetComponent<Vantor::RectTransform>());
        };
        preview->rewardRoot = part("RewardRoot");
        preview->nextButtonRoot = part("NextButtonRoot");
        preview->adsButtonRoot = part("AdsButtonRoot");
        for (auto [button, root, name] : {std::tuple{&preview->buttonNext, preview->nextButtonRoot.get(), "ButtonNext"},
                                          std::tuple{&preview->buttonAds, preview->adsButtonRoot.get(), "ButtonAds"},
                                          std::tuple{&preview->buttonSkip, preview->adsButtonRoot.get(), "ButtonSkip"}})
            *button = Vantor::Ref<GUIButton>(part(name, root->sceneObject()->transform())->sceneObject()->AddComponent<GUIButton>());
        preview->nextFeatureText = part("NextFeatureText");
        preview->unlockedFeatureText = part("UnlockedFeatureText");
        preview->progressBarRect = part("ProgressBar");
        preview->progressBarFill = Vantor::Ref<Vantor::Image>(
            part("Fill", preview->progressBarRect->sceneObject()->transform())->sceneObject()->AddComponent<Vantor::Image>());
        preview->progressText = Vantor::Ref<Vantor::RichText>(part("ProgressText")->sceneObject()->AddComponent<Vantor::RichText>());
        preview->raysEffect = part("Rays");
        preview->sparklesEffect = part("Sparkles");
        object->SetActive(true);
        Vantor::Player::Step(3);
        frameSeconds = Vantor::Player::virtualClock()->frameSeconds();
        Vantor::Player::virtualClock()->SetFrameSeconds(1.0 / 60.0);
    }
    void TearDown() override {
        Vantor::Player::virtualClock()->SetFrameSeconds(frameSeconds);
        if (preview) Vantor::Object::DestroyImmediate(preview->sceneObject());
        preview = nullptr;
        Vantor::Tweens::Reset();
        VictoryTest::TearDown();
    }
    // Frames until the next button shows, at most `limit` seconds; the seconds it took.
    float UntilButtons(float limit) {
        float passed = 0.0f;
        while (!Shown(preview->buttonNext.get()) && passed < limit) {
            Vantor::Player::Step(1);
            passed += Vantor::Time::unscaledDeltaTime();
        }
        return passed;
    }
    static float Alpha(Vantor::RectTransform* rect) { return rect->sceneObject()->GetComponent<Vantor::CanvasGroup>()->alpha(); }
    static bool Active(Vantor::RectTransform* rect) { return rect->sceneObject()->activeSelf(); }

    GUIPopupVictoryMechanicPreview* preview = nullptr;
    HeldAnimation* held = nullptr;
    double frameSeconds = 0.0;
};

TEST_F(MechanicPreviewTest, ThePercentRoundsHalvesToEvenAndCapsAtAHundred) {
    for (auto [progress, text] : {std::pair{0.125f, "12"}, std::pair{0.375f, "38"}, std::pair{1.7f, "100"},
                                  std::pair{-0.2f, "0"}, std::pair{0.5f, "50"}})
        EXPECT_EQ(GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(progress),
                  std::string("<mspace=0.6em>") + text + "%</mspace>")
            << progress;
}

// With the defaults: 0.3 + 0.5 + 0.2 + 2 x 0.22 short of the mechanic; the unlock adds 0.59.
TEST_F(MechanicPreviewTest, TheButtonsGoLiveWhenThePreviewHasPlayed) {
    for (auto [reached, seconds] : {std::pair{false, 1.44f}, std::pair{true, 2.03f}}) {
        SCOPED_TRACE(reached);
        for (auto* button : {preview->buttonNext.get(), preview->buttonAds.get()}) GUIExtensions::GuiSetActive(button, false);
        GUIExtensions::GuiSetActive(preview->rewardRoot.get(), false);
        preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, reached);
        EXPECT_TRUE(preview->PreviewRunning());
        EXPECT_EQ(Active(preview->raysEffect.get()), reached);
        EXPECT_EQ(Active(preview->unlockedFeatureText.get()), reached);
        EXPECT_FLOAT_EQ(preview->progressBarFill->fillAmount(), 0.75f);
        Vantor::Player::Step(1);
        EXPECT_FALSE(Active(preview->rewardRoot.get()));
        const float took = UntilButtons(4.0f);
        EXPECT_NEAR(took, seconds, 1.5f / 60.0f);
        EXPECT_TRUE(Active(preview->rewardRoot.get()));
        EXPECT_TRUE(Active(preview->nextButtonRoot.get()));
        EXPECT_NEAR(preview->nextButtonRoot->localScale().x, 1.0f, 1e-4f);
        EXPECT_FALSE(Shown(preview->buttonAds.get()));
        EXPECT_FLOAT_EQ(preview->progressBarFill->fillAmount(), 0.5f);
        EXPECT_EQ(preview->progressText->text(), GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(0.5f));
        // The unlock leaves the unlocked text in and the next-mechanic text and the percent out.
        EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), reached ? 0.0f : 1.0f);
        EXPECT_FLOAT_EQ(Alpha(preview->unlockedFeatureText.get()), 1.0f);
        EXPECT_FLOAT_EQ(preview->progressText->color().a, reached ? 0.0f : 1.0f);
        EXPECT_NEAR(preview->raysEffect->localScale().x, 1.0f, 1e-4f);
        Vantor::Player::Step(1);
        EXPECT_FALSE(preview->PreviewRunning());
    }
}

// A victory that reaches the mechanic keeps both holders out until the unlock and the pop-in.
TEST_F(MechanicPreviewTest, AReachedMechanicHidesTheHoldersUntilTheUnlockHasPlayed) {
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    preview->AnimateFeaturePreviewProgress(0.5f, 0.0f, 0.5f, 1.0f, true);
    EXPECT_FALSE(Active(preview->adsButtonRoot.get()));
    // The chosen holder is built at zero width; the other stays out.
    EXPECT_TRUE(Active(preview->nextButtonRoot.get()));
    EXPECT_FLOAT_EQ(preview->nextButtonRoot->localScale().x, 0.0f);
    // The pop-in starts at 0.3 + 0.5 + 0.59 + 0.2 s.
    for (int frame = 0; frame < 90; ++frame) Vantor::Player::Step(1);
    EXPECT_FLOAT_EQ(preview->nextButtonRoot->localScale().x, 0.0f);
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    UntilButtons(1.0f);
    EXPECT_TRUE(Shown(preview->buttonNext.get()));
    EXPECT_FALSE(Active(preview->adsButtonRoot.get()));
}

TEST_F(MechanicPreviewTest, EqualProgressShowsTheRewardAreaAndTheButtonsAtOnce) {
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    GUIExtensions::GuiSetActive(preview->rewardRoot.get(), false);
    preview->AnimateFeaturePreviewProgress(0.5f, 0.5f + 1e-8f, 0.5f, 0.5f, false);
    EXPECT_FALSE(preview->PreviewRunning());
    EXPECT_TRUE(Shown(preview->buttonNext.get()));
    EXPECT_TRUE(Active(preview->rewardRoot.get()));
    EXPECT_EQ(preview->progressText->text(), GUIPopupVictoryMechanicPreview::FormatFeatureProgressText(0.5f));
}

// Hiding stops the preview for good; the next one starts afresh from the rest scales first seen.
TEST_F(MechanicPreviewTest, HidingMidPreviewStopsItAndTheNextStartsFromTheRestScales) {
    preview->nextFeatureText->SetLocalScale({2.0f, 2.0f, 1.0f});
    GUIPopup::Show<GUIPopupVictoryMechanicPreview>();
    held->Finish();
    ASSERT_TRUE(preview->IsOpen());
    GUIExtensions::GuiSetActive(preview->buttonNext.get(), false);
    preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, true);
    for (int frame = 0; frame < 60; ++frame) Vantor::Player::Step(1);
    EXPECT_LT(Alpha(preview->nextFeatureText.get()), 1.0f);
    preview->HidePopup(nullptr);
    EXPECT_FALSE(preview->PreviewRunning());
    const float alpha = Alpha(preview->nextFeatureText.get());
    for (int frame = 0; frame < 60 * 3; ++frame) Vantor::Player::Step(1);
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), alpha);
    preview->AnimateFeaturePreviewProgress(0.75f, 0.5f, 0.25f, 0.5f, true);
    EXPECT_FLOAT_EQ(preview->nextFeatureText->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(Alpha(preview->nextFeatureText.get()), 1.0f);
    EXPECT_FLOAT_EQ(preview->raysEffect->localScale().x, 0.0f);
}

// Without preview data the popup is a board popup without a league: the buttons come at the end
// of the show, and a claim reports, counts and moves on once each.
TEST_F(MechanicPreviewTest, WithoutPreviewDataTheButtonsComeAtTheEndOfTheShowAndTheClaimRunsOnce) {
    MechanicPreviewProgressData data;
    ASSERT_FALSE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>()->HasPreviewFeature(data));
    Strings steps;
    const VictoryBank bank = VictoryBank::NewReward(Cost({{MoneyType::Coins, 1}}), Cost({{MoneyType::Coins, 9}}), "test");
    GUIPopup::Show<GUIPopupVictoryMechanicPreview>([&](GUIPopupVictoryMechanicPreview* shown) {
        shown->Prepare(bank);
        shown->OnReadyReward([&](const VictoryBank& claimed) { steps.push_back("reward " + claimed.ValueReward().Format(false)); });
        shown->WaitPrepare([&](const VictoryBank&) { steps.push_back("prepare"); });
        shown->WaitSequence([&](const VictoryBank&) { steps.push_back("sequence"); });
    });
    EXPECT_FALSE(Shown(preview->buttonNext.get()));
    held->Finish();
    EXPECT_EQ(steps, (Strings{"prepare"}));
    ASSERT_TRUE(Shown(preview->buttonNext.get()));
    Press(preview->buttonNext.get());
    Press(preview->buttonNext.get());
    Claim();
    EXPECT_EQ(steps, (Strings{"prepare", "reward " + Cost({{MoneyType::Coins, 9}}).Format(false), "sequence"}));
}

// A monthly or hard-mode victory never shows the mechanic preview; the shipped settings keep it off.
TEST_F(VictoryTest, OnlyAProgressLevelMayShowTheMechanicPreview) {
    ASSERT_NE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>(), nullptr);
    EXPECT_FALSE(::ProfileManager::Segment<::Profile::Segment::ProfileFeaturePreview>()->IsMechanicPreviewActive());
    Level()->type = LevelType::Monthly;
    ASSERT_TRUE(Start());
    GUIPopup* active = nullptr;
    ASSERT_TRUE(GUIPopup::Active(active));
    EXPECT_EQ(active, popup);
}

}  // namespace
