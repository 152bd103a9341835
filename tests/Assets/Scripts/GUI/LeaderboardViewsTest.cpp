#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <chrono>
#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueVehicle.h"
#include "Assets/Scripts/GUI/GUILeaderboardSeasonItem.h"
#include "Assets/Scripts/GUI/GUILeagueItem.h"
#include "Assets/Scripts/GUI/GUIPopupLeaderboardReward.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/ScrollRect.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;
using Kind = GUILeaderBoardItem::Kind;
using LeagueTests::Board;

std::string Shape(const std::vector<GUILeaderBoard::Slot>& slots) {
    std::string shape;
    for (const auto& slot : slots)
        shape += slot.kind == Kind::RankUp ? "U " : slot.kind == Kind::RankDown ? "D " : std::to_string(slot.entry) + " ";
    return shape;
}

// Dividers go after place `up` and before place `down`, only where the walk places them.
TEST(LeaderboardLayoutTest, DividersStandWhereTheLeagueAndPlacesPutThem) {
    struct Case {
        int32_t entries;
        LeagueType league;
        int32_t up, down;
        std::string shape;
    };
    const std::vector<Case> cases = {
        {16, LeagueType::Silver, 3, 13, "0 1 2 U 3 4 5 6 7 8 9 10 11 D 12 13 14 15 "},
        {6, LeagueType::Bronze, 2, 4, "0 1 U 2 3 4 5 "},
        {6, LeagueType::Legend, 2, 4, "0 1 2 D 3 4 5 "},
        // A short board: the up divider after the last entry, no down divider, no missing row.
        {3, LeagueType::Silver, 3, 13, "0 1 2 U "},
        {2, LeagueType::Golden, 5, 9, "0 1 "},
        // Both at one row: the up divider only.
        {4, LeagueType::Golden, 2, 2, "0 1 U 2 3 "},
        {0, LeagueType::Crystal, 0, 1, "U D "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shape(GUILeaderBoard::Layout(c.entries, c.league, c.up, c.down)), c.shape)
            << c.entries << " in " << static_cast<int>(c.league);
}

// The league fixtures' settings (up at place 2, down from place 4) over the flow controller.
class LeaderboardViewsTest : public FlowTests::FlowFixture {
protected:
    LeaderboardViewsTest() { resources = "league/Resources"; }
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        league = Root()->Segment<ProfileLeaderboard>();
    }
    void TearDown() override {
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
        for (Vantor::SceneObject* object : made) Vantor::Object::DestroyImmediate(object);
        FlowFixture::TearDown();
        ResetViews();
    }
    static Vantor::Ref<GUIText> TextOf(const char* name, Vantor::SceneObject* parent) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
        return Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    }
    // A list of `rows` rows 100 high in a 300 high view, started.
    GUILeaderBoard* List(int32_t rows) {
        auto* object = View("List");
        made.push_back(object);
        auto* scroll = object->AddComponent<Vantor::ScrollRect>();
        object->GetComponent<Vantor::RectTransform>()->SetSizeDelta({100.0f, 300.0f});
        auto* content = Vantor::SceneObject::Create<Vantor::RectTransform>("Content", object->transform());
        content->GetComponent<Vantor::RectTransform>()->SetSizeDelta({100.0f, 100.0f * static_cast<float>(rows)});
        scroll->content = Vantor::Ref<Vantor::RectTransform>(content->GetComponent<Vantor::RectTransform>());
        for (int32_t i = 0; i < rows; ++i) {
            auto* rowObject = Vantor::SceneObject::Create<Vantor::RectTransform>("Row", content->transform());
            rowObject->AddComponent<Vantor::CanvasGroup>();
            rowObject->GetComponent<Vantor::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
            rowObject->transform()->SetLocalPosition({0.0f, -100.0f * (static_cast<float>(i) + 0.5f), 0.0f});
            auto* row = rowObject->AddComponent<GUILeaderBoardItem>();
            row->textRank = TextOf("Rank", rowObject);
            row->textName = TextOf("Name", rowObject);
            row->textScore = TextOf("Score", rowObject);
            row->textReward = TextOf("Reward", rowObject);
        }
        auto* list = object->AddComponent<GUILeaderBoard>();
        list->OnEditorBeforeSerialize();
        Vantor::Player::Step(2);
        return list;
    }
    std::vector<LeagueTests::Entry> Entries(int32_t count, int32_t playerPlace, int64_t playerScore = -1) {
        std::vector<LeagueTests::Entry> entries;
        for (int32_t place = 1; place <= count; ++place)
            entries.push_back({place == playerPlace ? Root()->UserId() : "b" + std::to_string(place),
                               place == playerPlace && playerScore >= 0 ? playerScore : 100 - 5 * place});
        return entries;
    }
    // Frames of 1/60 s with the interface's frame events, until `done` or `n` frames.
    static void Frames(int n, const std::function<bool()>& done = nullptr) {
        constexpr double seconds = 1.0 / 60.0;
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n && !(done && done()); ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    static GUILeaderBoardItem* Row(GUILeaderBoard* list, int32_t index) {
        GUILeaderBoardItem* row = nullptr;
        list->GetItem<GUILeaderBoardItem>(index, row);
        return row;
    }

    ProfileLeaderboard* league = nullptr;
    std::vector<Vantor::SceneObject*> made;
};

// Silver (both dividers): the rows show the places around the dividers, the player's row is
// marked and the scroll puts it at visible index 2.
TEST_F(LeaderboardViewsTest, TheListLaysTheBoardOutAndBringsThePlayerToTheThirdRow) {
    league->currentLeague = LeagueType::Silver;
    GUILeaderBoard* list = List(12);
    int called = 0;
    list->Prepare(Board(Root()->UserId(), Entries(10, 7)), [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(list->ActiveItems().size(), 12u);
    // Up after place 2, down before place 4.
    EXPECT_EQ(Row(list, 2)->ItemKind(), Kind::RankUp);
    EXPECT_EQ(Row(list, 4)->ItemKind(), Kind::RankDown);
    EXPECT_EQ(Row(list, 3)->ItemRank(), 3);
    EXPECT_EQ(Row(list, 5)->ItemRank(), 4);
    GUILeaderBoardItem* player = list->scrollItem.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player, Row(list, 8));
    EXPECT_EQ(player->ItemRank(), 7);
    EXPECT_TRUE(player->Data().IsPlayer);
    EXPECT_FLOAT_EQ(list->NormalizedPosition(), list->SnapPosition(Row(list, 6)));
    EXPECT_EQ(list->PlayerRewards(), player->ItemReward());

    // No board: nothing shown, the callback still once.
    list->Prepare(nullptr, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

// Names keep their markup as text, and a score past 32 bits shows as the largest int.
TEST_F(LeaderboardViewsTest, ARowShowsMarkupAsTextAndCapsAHugeScore) {
    GUILeaderBoard* list = List(4);
    ScoreBoard::UserList users = {ScoreBoardUser::New("Bronze", 0s, "b1", "<b>Bold</b>", "", int64_t{1} << 40),
                                  ScoreBoardUser::New("Bronze", 0s, Root()->UserId(), "Me", "", 1)};
    auto board = std::make_shared<ScoreTournament>("Bronze", 0s, TimeTable::New(60s), Root()->UserId(), users, ScoreBoard::RewardList{}, true);
    list->Prepare(board, nullptr);
    GUILeaderBoardItem* top = Row(list, 0);
    EXPECT_EQ(top->Data().Score, 2147483647);
    EXPECT_EQ(top->textName->Text(), "<noparse><</noparse>b>Bold<noparse><</noparse>/b>");
}

// A season row shows the score's low 32 bits as season points, the player's background, and keeps
// its avatar when the identifier has no picture.
TEST_F(LeaderboardViewsTest, ASeasonRowShowsItsEntryAndKeepsAnUnknownAvatar) {
    auto* object = View("SeasonRow");
    made.push_back(object);
    auto* row = object->AddComponent<GUILeaderboardSeasonItem>();
    row->textRank = TextOf("Rank", object);
    row->textScore = TextOf("Score", object);
    row->textName = TextOf("Name", object);
    row->textReward = TextOf("Reward", object);
    auto* avatar = Vantor::SceneObject::Create<Vantor::RectTransform>("Avatar", object->transform());
    avatar->AddComponent<Vantor::Image>();
    row->avatarImage = Vantor::Ref<GUIImage>(avatar->AddComponent<GUIImage>());
    auto rect = [object](const char* name) {
        return Vantor::Ref<Vantor::RectTransform>(Vantor::SceneObject::Create<Vantor::RectTransform>(name, object->transform())->GetComponent<Vantor::RectTransform>());
    };
    row->contentPlayer = rect("Content");
    row->backgroundPlayer = rect("Player");
    row->backgroundOthers = rect("Others");
    auto kept = std::make_shared<Vantor::Sprite>();
    row->avatarImage->Sprite(kept);
    const auto user = ScoreBoardUser::New("Season", 0s, "b1", "<i>Ann</i>", "no-such-avatar", (int64_t{1} << 32) + 7);
    const auto reward = ScoreBoardReward::New(2, CostValue::New({MoneyValue::New(MoneyType::Coins, 30)}));
    row->Prepare({2, reward, user}, false);
    EXPECT_EQ(row->textRank->Text(), "2");
    EXPECT_NE(row->textScore->Text().find('7'), std::string::npos) << row->textScore->Text();
    EXPECT_EQ(row->textScore->Text().find("4294967303"), std::string::npos) << row->textScore->Text();
    EXPECT_EQ(row->textName->Text(), GUILeaderBoardItem::PlainName("<i>Ann</i>"));
    EXPECT_EQ(row->textReward->Text().rfind('+', 0), 0u) << row->textReward->Text();
    EXPECT_NE(row->textReward->Text().find("30"), std::string::npos) << row->textReward->Text();
    EXPECT_EQ(row->avatarImage->Sprite(), kept);
    EXPECT_TRUE(row->backgroundOthers->sceneObject()->activeSelf());
    EXPECT_FALSE(row->backgroundPlayer->sceneObject()->activeSelf());
    row->Prepare({1, nullptr, ScoreBoardUser::New("Season", 0s, Root()->UserId(), "Me", "", 5)}, true);
    EXPECT_TRUE(row->backgroundPlayer->sceneObject()->activeSelf());
    EXPECT_FALSE(row->backgroundOthers->sceneObject()->activeSelf());
    EXPECT_TRUE(row->contentPlayer->sceneObject()->activeSelf());
}

// The player gains from place 6 to 3: the list scrolls, the rows swap, the player's row shows
// place 3 and the callback runs once.
TEST_F(LeaderboardViewsTest, ARewardThatLiftsThePlayerSwapsTheRowsAndCallsBackOnce) {
    GUILeaderBoard* list = List(10);
    list->delayAfterUpParticles = list->delayAfterUp1 = list->delayAfterDown1 = list->delayAfterDown2 = list->delayAfterUp2 = 0.1f;
    // Bronze: the up divider after place 2, so place 6 is row 6 and place 3 row 3.
    list->Prepare(Board(Root()->UserId(), Entries(8, 6, 72)), nullptr);
    GUILeaderBoardItem* source = list->scrollItem.get();
    ASSERT_NE(source, nullptr);
    ASSERT_EQ(source->ItemRank(), 6);
    int called = 0, particles = 0;
    list->Reward(14, [&] { ++particles; }, [&] { ++called; });
    Frames(600, [&] { return called > 0; });
    EXPECT_EQ(called, 1);
    EXPECT_EQ(particles, 1);
    GUILeaderBoardItem* player = list->scrollItem.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->ItemRank(), 3);
    EXPECT_EQ(player, source) << "the player's row moved up the list";
    EXPECT_EQ(Row(list, 3), source);
    EXPECT_FALSE(list->fakeItem->sceneObject()->activeSelf());
    EXPECT_FALSE(list->Animating());
    // Nothing to animate: at once, once.
    list->Prepare(nullptr, nullptr);
    list->Reward(5, nullptr, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

// Cut short by the list going inactive, the animation still calls back once.
TEST_F(LeaderboardViewsTest, ARewardCutShortStillCallsBackOnce) {
    GUILeaderBoard* list = List(10);
    list->Prepare(Board(Root()->UserId(), Entries(8, 6, 60)), nullptr);
    int called = 0;
    list->Reward(30, nullptr, [&] { ++called; });
    Frames(2);
    EXPECT_EQ(called, 0);
    list->sceneObject()->SetActive(false);
    Frames(2);
    EXPECT_EQ(called, 1);
    list->sceneObject()->SetActive(true);
    Frames(300);
    EXPECT_EQ(called, 1);
}

// A header shows its league's items; the timer runs with the board and empties the frame after
// the board finishes.
TEST_F(LeaderboardViewsTest, AHeaderShowsItsLeagueAndEmptiesItsTimerWhenTheBoardEnds) {
    auto* object = View("Header");
    made.push_back(object);
    auto* header = object->AddComponent<GUILeaderboardLeagueHeader>();
    header->texts = Vantor::Ref<Vantor::RectTransform>(Vantor::SceneObject::Create<Vantor::RectTransform>("Texts", object->transform())
                                                           ->GetComponent<Vantor::RectTransform>());
    for (LeagueType type : {LeagueType::Bronze, LeagueType::Silver, LeagueType::Golden}) {
        auto* item = Vantor::SceneObject::Create<Vantor::RectTransform>("Item", header->texts->transform())->AddComponent<GUILeagueItem>();
        item->type = type;
    }
    header->textTimer = TextOf("Timer", object);
    header->OnEditorBeforeSerialize();
    Vantor::Player::Step(2);
    ASSERT_EQ(header->itemsTexts.size(), 3u);
    header->Setup(LeagueType::Silver, nullptr);
    EXPECT_FALSE(header->itemsTexts[0]->sceneObject()->activeSelf());
    EXPECT_TRUE(header->itemsTexts[1]->sceneObject()->activeSelf());
    EXPECT_EQ(header->textTimer->Text(), "");

    auto board = Board(Root()->UserId(), Entries(3, 1), {}, 5s);
    header->Setup(LeagueType::Silver, board);
    EXPECT_NE(header->textTimer->Text(), "");
    Frames(1);
    EXPECT_NE(header->textTimer->Text(), "");
    board->UpdateBoard(0s, 10s);
    Frames(1);
    EXPECT_EQ(header->textTimer->Text(), "");
}

// The league's vehicle element shows nothing once the garage has opened that vehicle.
TEST_F(LeaderboardViewsTest, TheLeagueVehicleOfAnOwnedVehicleShowsNothing) {
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::RedSedan;  // Bronze's vehicle in the fixtures
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({ProfileGarageVehicle::New(setup, true, false)});
    auto* object = View("LeagueVehicle");
    made.push_back(object);
    auto* holder = Vantor::SceneObject::Create<Vantor::RectTransform>("Model", object->transform());
    auto* model = holder->AddComponent<GUIVehiclePoolModel>();
    object->SetActive(false);
    auto* element = object->AddComponent<Gui::Elements::Leaderboard::GUILeaderboardLeagueVehicle>();
    element->vehicleModel = Vantor::Ref<GUIVehiclePoolModel>(model);
    object->SetActive(true);
    Vantor::Player::Step(2);
    element->UpdateVehicleModel();
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_EQ(model->Vehicle(), nullptr);
}

// The popup takes the pending hide step only for a claim, runs it once after the claim, and
// refuses a second click while the claim runs.
TEST_F(LeaderboardViewsTest, TheRewardPopupRunsThePendingHideStepOnceAfterItsClaim) {
    const std::string uid = Root()->UserId();
    league->leaderBoard = Board(uid, Entries(5, 4), {{4, Cost({{MoneyType::Coins, 10}})}});
    auto* object = View("GUIPopupLeaderboardReward");
    made.push_back(object);
    auto* popup = object->AddComponent<GUIPopupLeaderboardReward>();
    auto* claim = Vantor::SceneObject::Create<Vantor::RectTransform>("ButtonClaim", object->transform())->AddComponent<GUIButton>();
    popup->buttonClaim = Vantor::Ref<GUIButton>(claim);
    Vantor::Player::Step(3);
    GUIPopup::Show<GUIPopupLeaderboardReward>();
    Frames(60, [&] { return popup->IsOpen(); });
    ASSERT_TRUE(popup->IsOpen());
    int after = 0, atClaim = -1;
    const int32_t coins = Balance(MoneyType::Coins);
    // The step runs after the claim: by then the board is claimed and the coins banked.
    popup->OnHide([&] {
        ++after;
        atClaim = league->CanClaim() ? 0 : Balance(MoneyType::Coins);
    });
    ASSERT_TRUE(league->CanClaim());
    popup->ButtonClaim_OnClick();
    Frames(120);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(atClaim, coins + 10);
    EXPECT_FALSE(league->CanClaim());
    EXPECT_EQ(league->currentLeague, LeagueType::Bronze) << "place 4 is a down place, and Bronze the lowest";
    EXPECT_FALSE(popup->IsOpen());

    // Nothing to claim: the click closes the popup, and its hide step runs at the hide.
    GUIPopup::Show<GUIPopupLeaderboardReward>();
    Frames(60, [&] { return popup->IsOpen(); });
    popup->OnHide([&] { ++after; });
    popup->ButtonClaim_OnClick();
    Frames(120);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(Balance(MoneyType::Coins), coins + 10);
}

}  // namespace
