#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/GUI/GUIShopGiftItem.h"
#include "Assets/Scripts/Profile/ProfileStoreGift.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Assets/Scripts/GUI/ShopViewsFixture.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

// A shop gift item over a gift of its own, beside the scripted flow controller, with the
// shipped language tables and GUI and localisation settings: each span reads as a player reads it.
class GUIShopGiftItemTest : public FlowTests::ShopViewsFixture {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("trevalo_gift_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(dir);
        fs::copy(fs::path(TREVALO_FIXTURES) / "flow/Resources", dir, fs::copy_options::recursive);
        const fs::path source = fs::path(TREVALO_SOURCE_DIR) / "Assets/Resources";
        fs::copy(source / "Locales", dir / "Locales", fs::copy_options::recursive);
        for (const char* name : {"GUISettings.json", "LocalisationSettings.json"})
            fs::copy(source / "Settings" / name, dir / "Settings" / name);
        std::string database;
        {
            std::ifstream in(dir / "Database.json");
            database.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const std::string head = "\"recordsResource\": [";
        const std::size_t at = database.find(head);
        ASSERT_NE(at, std::string::npos);
        database.insert(at + head.size(), R"(
    {"type": "Quorvik.Engine.LocaleGlobal", "assembly": "", "refers": ["Assets/Resources/Globals/LocaleGlobal.prefab"]},
    {"type": "Quorvik.Engine.LocaleAsset", "assembly": "",
     "refers": ["Assets/Resources/Locales/LocaleFrench.asset", "Assets/Resources/Locales/LocaleEnglish.asset"]},
    {"type": "GUISettings", "assembly": "", "refers": ["Assets/Resources/Settings/GUISettings.asset"]},
    {"type": "LocalisationSettings", "assembly": "", "refers": ["Assets/Resources/Settings/LocalisationSettings.asset"]},)");
        std::ofstream(dir / "Database.json", std::ios::trunc) << database;
        resources = dir.string();
        LocaleGlobal::RegisterTypes();
        Vantor::Templates::Register("Globals/LocaleGlobal", [] {
            auto* object = Vantor::SceneObject::Create("LocaleGlobal");
            object->AddComponent<LocaleGlobal>();
            return object;
        });
        ShopViewsFixture::SetUp();
        ASSERT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    }
    void TearDown() override {
        ShopViewsFixture::TearDown();
        LocaleGlobal::Reset();
        if (!dir.empty()) std::filesystem::remove_all(dir);
    }

    GUIShopGiftItem* Item() {
        auto* object = Make("Gift");
        object->SetActive(false);
        auto* item = object->AddComponent<GUIShopGiftItem>();
        item->buttonAd = Vantor::Ref<GUIButton>(Make("ButtonAd", object)->AddComponent<GUIButton>());
        item->textTimer = Text("TextTimer", object);
        item->rectTimer = Part("Timer", object);
        item->rectReach = Part("Reach", object);
        item->rootAvailableVideo = Part("Video", object);
        item->rootUnavailableVideo = Part("NoVideo", object);
        object->SetActive(true);
        Vantor::Player::Step(2);
        return item;
    }
    // A gift of 50 coins whose cooldown of an hour has `left` to go.
    static std::shared_ptr<ProfileStoreGift> Gift(TimeSpan left) {
        StoreSettings::StoreGift setup;
        setup.identifier = "gift_test";
        setup.rewards.push_back({1, MoneyType::Coins, 50, 3600.0f});
        return std::make_shared<ProfileStoreGift>(setup, 1, TimeTable(0s, 1h, 1h - left));
    }
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }
    // A timer as the shipped English table writes it, behind the time icon.
    static std::string Timer(const std::string& span) { return "<sprite=\"TextSprites\" name=\"Time\"> " + span; }

    std::filesystem::path dir;
};

TEST_F(GUIShopGiftItemTest, ACountingGiftShowsItsTimerASecondLongAndRefusesTheButton) {
    GUIShopGiftItem* item = Item();
    layer->rewardAllowed = layer->rewardLoaded = true;
    const auto gift = Gift(90s);
    item->Setup(gift);
    EXPECT_FALSE(item->buttonAd->Interact());
    EXPECT_TRUE(Shown(item->rectTimer));
    EXPECT_FALSE(Shown(item->rectReach));
    // 90 s left read a second long: the last second reads 1, not 0.
    EXPECT_EQ(item->textTimer->Text(), Timer("01m 31s"));
}

// The timer follows its own gift's ticks, each written a second long; another gift's tick
// leaves it as it was. The text is marked between ticks.
TEST_F(GUIShopGiftItemTest, TheTimerFollowsTheTicksOfItsGiftOnly) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(90s);
    item->Setup(gift);
    item->textTimer->Text("before the tick");
    gift->Update(TimeSpan::zero(), 30s, false);
    ASSERT_EQ(gift->Timer().Left(), 60s);
    EXPECT_EQ(item->textTimer->Text(), FormatUtils::Format4DigitTimer(61s, true, false));
    EXPECT_NE(item->textTimer->Text(), FormatUtils::Format4DigitTimer(60s, true, false));
    EXPECT_EQ(item->textTimer->Text(), Timer("01m 01s"));

    item->textTimer->Text("before the tick");
    const auto other = Gift(20s);
    other->Update(TimeSpan::zero(), 10s, false);
    EXPECT_EQ(item->textTimer->Text(), "before the tick");
}

// A language switch writes the timer again in the new language as the change arrives, without
// waiting for the gift's next tick; a text written over it afterwards is left alone.
TEST_F(GUIShopGiftItemTest, TheTimerFollowsALanguageSwitchAndLeavesATextWrittenOverIt) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(90s);
    item->Setup(gift);
    LocaleGlobal::Change(SystemLanguage::French);
    Vantor::Player::Step(2);
    EXPECT_EQ(item->textTimer->Text(), "<sprite=\"TextSprites\" name=\"Time\"> 01 min 31 s");
    item->textTimer->Text("written over");
    LocaleGlobal::Change(SystemLanguage::English);
    Vantor::Player::Step(2);
    EXPECT_EQ(item->textTimer->Text(), "written over");
}

TEST_F(GUIShopGiftItemTest, AReadyGiftShowsItsReadyContentAndTheVideoLookOfAdReadiness) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(0s);
    ASSERT_TRUE(gift->IsReached());
    for (const bool loaded : {true, false}) {
        layer->rewardAllowed = layer->rewardLoaded = loaded;
        item->Setup(gift);
        EXPECT_TRUE(Shown(item->rectReach)) << loaded;
        EXPECT_FALSE(Shown(item->rectTimer)) << loaded;
        EXPECT_EQ(item->textTimer->Text(), "") << loaded;
        EXPECT_EQ(Shown(item->rootAvailableVideo), loaded);
        EXPECT_EQ(Shown(item->rootUnavailableVideo), !loaded);
        EXPECT_EQ(item->buttonAd->Interact(), loaded);
    }
}

// A refused click on a ready gift: with an ad loaded nothing happens; without one the alert
// shows and the ad is reported not shown at the store gift's placement.
TEST_F(GUIShopGiftItemTest, ARefusedClickOnAReadyGiftAlertsOnlyWithoutAnAd) {
    GUIShopGiftItem* item = Item();
    const auto gift = Gift(0s);
    layer->rewardAllowed = layer->rewardLoaded = true;
    item->Setup(gift);
    item->buttonAd->Interact(false);  // refused although an ad is loaded
    item->buttonAd->PressClick(nullptr);
    EXPECT_TRUE(alerts->shown.empty());
    EXPECT_TRUE(NotShown().empty());
    EXPECT_TRUE(layer->watched.empty());

    layer->rewardLoaded = false;
    item->Setup(gift);
    ASSERT_FALSE(item->buttonAd->Interact());
    item->buttonAd->PressClick(nullptr);
    EXPECT_EQ(alerts->shown.size(), 1u);
    EXPECT_EQ(NotShown(), std::vector<std::string>{AnalyticsSettings::PlacementRewardStoreGift()});
    EXPECT_TRUE(layer->watched.empty());
}

}  // namespace
