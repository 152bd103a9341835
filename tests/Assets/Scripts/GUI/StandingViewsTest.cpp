#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"
#include "Assets/Scripts/GUI/GUIPopupEditAvatar.h"
#include "Assets/Scripts/GUI/GUIPopupEditName.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Native/NativeMessage.h"
#include "Runtime/Engine/Native/ShareNative.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/ScreenCapture.h"
#include "Vantor/UI/InputField.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "tests/Assets/Scripts/GUI/ScriptedNotifications.h"

namespace {

using namespace Quorvik::Engine;
using LeagueTests::Board;
using LeagueTests::Entry;

// The league fixtures (up at place 2, down from place 4, Bronze's vehicle RedSedan) over the flow
// controller, with a scripted badge manager.
class StandingTest : public FlowTests::FlowFixture {
protected:
    StandingTest() {
        resources = "league/Resources";
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("NotificationsManager", parent)->AddComponent<ScriptedNotifications>();
        };
    }
    void SetUp() override {
        ResetViews();
        ScriptedNotifications::Reset();
        Vantor::InputField::ResetKeyboard();
        Vantor::ScreenCapture::Clear();
        FlowFixture::SetUp();
        bus.Clear();
    }
    void TearDown() override {
        Vantor::Player::virtualClock()->SetFrameSeconds(0.0);
        for (Vantor::SceneObject* object : made) Vantor::Object::DestroyImmediate(object);
        FlowFixture::TearDown();
        extraManagers = nullptr;
        ResetViews();
        ScriptedNotifications::Reset();
        Vantor::InputField::ResetKeyboard();
        Vantor::ScreenCapture::Clear();
    }
    static Vantor::SceneObject* Node(const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
    }
    static Vantor::Ref<GUIText> Words(const char* name, Vantor::SceneObject* parent) {
        auto* object = Node(name, parent);
        object->AddComponent<Vantor::RichText>();
        return Vantor::Ref<GUIText>(object->AddComponent<GUIText>());
    }
    static GUILeaderboardItem* Row(const std::string& name, Vantor::SceneObject* parent) {
        auto* object = Node(name, parent);
        auto* row = object->AddComponent<GUILeaderboardItem>();
        row->contentPlayer = Vantor::Ref<Vantor::RectTransform>(Node("User", object)->GetComponent<Vantor::RectTransform>());
        row->contentRank = Vantor::Ref<Vantor::RectTransform>(Node("Rank", object)->GetComponent<Vantor::RectTransform>());
        Vantor::SceneObject* user = row->contentPlayer->sceneObject();
        row->textRank = Words("Rank", user);
        row->textName = Words("Name", user);
        row->textScore = Words("Score", user);
        row->textReward = Words("Reward", user);
        auto* pool = Node("Vehicle", user)->AddComponent<GUIVehiclePoolModel>();
        pool->sceneObject()->SetActive(false);
        row->vehicleModel = Vantor::Ref<GUIVehiclePoolModel>(pool);
        return row;
    }
    // An excerpt of `views` row views (the player's row over the middle one), with its two
    // animators and relays and the two speed curves, started.
    GUIVictoryLeaderboard* Excerpt(int32_t views = 4) {
        auto* object = View("Excerpt");
        made.push_back(object);
        object->SetActive(false);
        auto* excerpt = object->AddComponent<GUIVictoryLeaderboard>();
        auto* list = Node("List", object);
        excerpt->animatorScroll = Vantor::Ref<Vantor::Animator>(list->AddComponent<Vantor::Animator>());
        excerpt->animatorScrollEvent = Vantor::Ref<AnimationEventProxy>(list->AddComponent<AnimationEventProxy>());
        for (const char* name : {"scroll", "slot"}) excerpt->animatorScroll->AddParameter(name, Vantor::Animator::ParameterType::Bool);
        excerpt->animatorScroll->AddParameter("direction", Vantor::Animator::ParameterType::Int);
        excerpt->animatorScroll->AddParameter("speed", Vantor::Animator::ParameterType::Float);
        excerpt->animationScroll = AnimatorParameter("scroll");
        excerpt->animationScrollPlayerScale = AnimatorParameter("slot");
        excerpt->animationScrollDirection = AnimatorParameter("direction");
        excerpt->animationScrollSpeedMultiplier = AnimatorParameter("speed");
        excerpt->animatorScrollEventOnItemUp = "up";
        excerpt->animatorScrollEventOnItemDown = "down";
        excerpt->animatorScrollPlayerEventOnScaledUp = "slotUp";
        excerpt->animatorScrollPlayerEventOnScaledDown = "slotDown";
        for (int32_t i = 0; i < views; ++i) excerpt->leaderboardItems.emplace_back(Row("Row" + std::to_string(i), list));
        excerpt->centerItemIndex = views / 2;
        GUILeaderboardItem* player = Row("Player", object);
        excerpt->playerItem = Vantor::Ref<GUILeaderboardItem>(player);
        excerpt->animatorPlayer = Vantor::Ref<Vantor::Animator>(player->sceneObject()->AddComponent<Vantor::Animator>());
        excerpt->animatorPlayer->AddParameter("raise", Vantor::Animator::ParameterType::Bool);
        excerpt->animationPlayerScale = AnimatorParameter("raise");
        excerpt->animatorPlayerEvent = Vantor::Ref<AnimationEventProxy>(player->sceneObject()->AddComponent<AnimationEventProxy>());
        excerpt->animatorPlayerEventOnScaledUp = "raised";
        excerpt->animatorPlayerEventOnScaledDown = "lowered";
        const auto curve = [](float value) {
            auto made = std::make_shared<UniversalCurve>();
            made->type = UniversalCurve::Type::OneCurve;
            made->forwardCurve = Vantor::AnimationCurve::Constant(0.0f, 1.0f, value);
            return made;
        };
        excerpt->curveScrollSpeedSlow = curve(1.0f);
        excerpt->curveScrollSpeedFast = curve(3.0f);
        object->SetActive(true);
        Vantor::Player::Step(2);
        return excerpt;
    }
    // `count` entries 100, 95, ... with the player at `place` (its score given or in line).
    std::vector<Entry> Entries(int32_t count, int32_t place, int64_t score = -1) {
        std::vector<Entry> entries;
        for (int32_t at = 1; at <= count; ++at)
            entries.push_back({at == place ? Root()->UserId() : "b" + std::to_string(at), at == place && score >= 0 ? score : 100 - 5 * at});
        return entries;
    }
    static void List(GUIVictoryLeaderboard* excerpt, const char* text) { excerpt->animatorScrollEvent->SendEvent({"SendEvent", text, 0.0f, 0}); }
    static void Player(GUIVictoryLeaderboard* excerpt, const char* text) { excerpt->animatorPlayerEvent->SendEvent({"SendEvent", text, 0.0f, 0}); }
    // Frames of 1/60 s with the interface's frame events, until `done` or `n` frames.
    static void Frames(int n, const std::function<bool()>& done = nullptr) {
        constexpr double seconds = 1.0 / 60.0;
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n && !(done && done()); ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    static std::string Shape(const GUIVictoryLeaderboard& excerpt) {
        std::string shape;
        for (const ItemSetup& setup : excerpt.Setups())
            shape += setup.isRankUpItem ? "U " : setup.isRankDownItem ? "D " : std::to_string(setup.rank) + " ";
        return shape + "/" + std::to_string(excerpt.PlayerSetup().index);
    }
    static std::string Window(const GUIVictoryLeaderboard& excerpt) {
        std::string shown;
        for (const auto& row : excerpt.leaderboardItems) {
            const ItemSetup& setup = row->Shown();
            shown += !row->sceneObject()->activeSelf() ? "- " : setup.isRankUpItem ? "U " : setup.isRankDownItem ? "D " : std::to_string(setup.rank) + " ";
        }
        return shown;
    }
    std::vector<Vantor::SceneObject*> made;
};

// The rows of a board of six with the player third: the dividers where the league has them, the
// player's row apart but counted in the indexes.
TEST_F(StandingTest, TheExcerptListsEveryRowButThePlayersWithTheLeaguesDividers) {
    struct Case {
        LeagueType league;
        std::string shape;
    };
    const std::vector<Case> cases = {
        {LeagueType::Bronze, "1 2 U 4 5 6 /3"},
        {LeagueType::Silver, "1 2 U D 4 5 6 /3"},
        {LeagueType::Legend, "1 2 D 4 5 6 /2"},
    };
    GUIVictoryLeaderboard* excerpt = Excerpt();
    for (const Case& c : cases) {
        excerpt->Prepare(Board(Root()->UserId(), Entries(6, 3), {}, std::chrono::seconds(60)), c.league);
        EXPECT_EQ(Shape(*excerpt), c.shape) << static_cast<int>(c.league);
        EXPECT_TRUE(excerpt->PlayerSetup().isPlayer);
        EXPECT_FALSE(excerpt->PlayerSetup().isRankUp);
    }
}

// The window follows the player's index: rows before the first or after the last are hidden.
TEST_F(StandingTest, TheWindowHidesTheViewsPastEitherEndOfTheBoard) {
    GUIVictoryLeaderboard* excerpt = Excerpt(4);
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 1), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    EXPECT_EQ(Window(*excerpt), "- - 2 U ");
    EXPECT_EQ(excerpt->playerItem->textRank->Text(), "1");
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 6), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    EXPECT_EQ(Window(*excerpt), "4 5 - - ");
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
}

// A player who keeps the place: no scroll, the slot stays open, the row takes its new score, and
// the climb ends once, on the lowered row.
TEST_F(StandingTest, APlayerWhoKeepsThePlaceGetsTheScoreWithoutAScroll) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 4, 82), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(6, 4, 84), {}, std::chrono::seconds(60)), LeagueType::Bronze,
                                   nullptr, [&] { ++calls; });
    const int32_t slot = excerpt->animationScrollPlayerScale.ID();
    EXPECT_TRUE(excerpt->animatorPlayer->GetBool(excerpt->animationPlayerScale.ID()));
    Player(excerpt, "lowered");  // not its event: the wait goes on
    Player(excerpt, "raised");
    EXPECT_EQ(excerpt->playerItem->textScore->Text(), excerpt->PlayerSetup().scoreFormat);
    EXPECT_EQ(excerpt->PlayerSetup().score, 84);
    EXPECT_FALSE(excerpt->IsScrolling());
    EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(slot));
    EXPECT_FALSE(excerpt->animatorPlayer->GetBool(excerpt->animationPlayerScale.ID()));
    EXPECT_EQ(calls, 0);
    Player(excerpt, "lowered");
    Player(excerpt, "lowered");
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(excerpt->animatorScroll->GetBool(slot));
}

// A climb of ten places runs on the fast curve, one of six on the slow one; each item event moves
// the window one row, and the target ends the scroll and reopens the slot.
TEST_F(StandingTest, AClimbScrollsOneRowPerEventOnTheCurveItsLengthCalls) {
    struct Case {
        int32_t from;
        bool fast;
        float speed;
    };
    for (const Case& c : {Case{12, true, 3.0f}, Case{8, false, 1.0f}}) {
        GUIVictoryLeaderboard* excerpt = Excerpt();
        excerpt->Prepare(Board(Root()->UserId(), Entries(14, c.from, 100 - 5 * c.from), {}, std::chrono::seconds(60)),
                         LeagueType::Bronze);
        const int32_t begin = excerpt->PtrPlayer();
        int calls = 0;
        excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(14, 2, 92), {}, std::chrono::seconds(60)),
                                       LeagueType::Bronze, nullptr, [&] { ++calls; });
        EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
        Player(excerpt, "raised");
        ASSERT_TRUE(excerpt->IsScrolling());
        EXPECT_EQ(excerpt->MultiplierFast(), c.fast) << c.from;
        EXPECT_FLOAT_EQ(excerpt->animatorScroll->GetFloat(excerpt->animationScrollSpeedMultiplier.ID()), c.speed);
        EXPECT_EQ(excerpt->animatorScroll->GetInteger(excerpt->animationScrollDirection.ID()), 0);
        EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
        List(excerpt, "slotDown");
        for (int32_t step = 1; excerpt->PtrPlayer() != excerpt->PtrPlayerTarget(); ++step) {
            List(excerpt, "down");
            ASSERT_EQ(excerpt->PtrPlayer(), begin - step);
            ASSERT_EQ(excerpt->leaderboardItems[2]->Shown().index, excerpt->PtrPlayer() + 1);
        }
        EXPECT_FALSE(excerpt->IsScrolling());
        EXPECT_FALSE(excerpt->animatorScroll->GetBool(excerpt->animationScroll.ID()));
        EXPECT_TRUE(excerpt->animatorScroll->GetBool(excerpt->animationScrollPlayerScale.ID()));
        Player(excerpt, "lowered");
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(excerpt->playerItem->textRank->Text(), "2");
    }
}

// With every animation event withheld, each wait ends after 3 s of real time: the scroll puts the
// window at its target, and the climb calls back once, after the three waits.
TEST_F(StandingTest, WithheldEventsEndEachWaitAfterThreeSeconds) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(10, 8, 60), {}, std::chrono::seconds(600)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(10, 3, 86), {}, std::chrono::seconds(600)),
                                   LeagueType::Bronze, nullptr, [&] { ++calls; });
    Frames(60 * 3 - 10);
    EXPECT_FALSE(excerpt->IsScrolling());
    Frames(20);
    EXPECT_TRUE(excerpt->IsScrolling());
    Frames(60 * 3);
    EXPECT_FALSE(excerpt->IsScrolling());
    EXPECT_EQ(excerpt->PtrPlayer(), excerpt->PtrPlayerTarget());
    EXPECT_EQ(calls, 0);
    Frames(60 * 4);
    EXPECT_EQ(calls, 1);
    Frames(60 * 4);
    EXPECT_EQ(calls, 1);
}

// A climb cut by the excerpt's deactivation, and one on a board without the player, call back once.
TEST_F(StandingTest, ACutClimbAndABoardWithoutThePlayerCallBackOnce) {
    GUIVictoryLeaderboard* excerpt = Excerpt();
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 5), {}, std::chrono::seconds(60)), LeagueType::Bronze);
    int calls = 0;
    excerpt->SequenceUpdateVictory(Board(Root()->UserId(), Entries(6, 2), {}, std::chrono::seconds(60)), LeagueType::Bronze,
                                   nullptr, [&] { ++calls; });
    excerpt->sceneObject()->SetActive(false);
    EXPECT_EQ(calls, 1);
    excerpt->sceneObject()->SetActive(true);
    Player(excerpt, "raised");
    Player(excerpt, "lowered");
    Frames(60 * 10);
    EXPECT_EQ(calls, 1);

    int absent = 0;
    excerpt->SequenceUpdateVictory(Board("someone else", Entries(6, 2)), LeagueType::Bronze, nullptr, [&] { ++absent; });
    Frames(60 * 10);
    EXPECT_EQ(absent, 1);
}

// Places 1 to 3 of a league whose vehicle is still to be won show the model and no reward text;
// a score past the 32-bit range shows held at its bound.
TEST_F(StandingTest, TopRowsShowTheLeaguesVehicleAndAHugeScoreIsHeldAtItsBound) {
    GarageSettings::Vehicle setup;
    setup.type = VehicleType::RedSedan;
    Root()->Segment<ProfileGarage>()->AppendItems<ProfileGarageVehicle>({ProfileGarageVehicle::New(setup, false, false)});
    GUIVictoryLeaderboard* excerpt = Excerpt(6);
    const auto reward = CostValue::New({MoneyValue::New(MoneyType::Coins, 10)});
    excerpt->Prepare(Board(Root()->UserId(), Entries(6, 6), {{1, reward}}, std::chrono::seconds(60)), LeagueType::Bronze);
    for (const auto& row : excerpt->leaderboardItems) {
        if (!row->sceneObject()->activeSelf() || row->Shown().rank == 0) continue;
        const bool top = row->Shown().rank <= 3;
        EXPECT_EQ(row->vehicleModel->sceneObject()->activeSelf(), top) << row->Shown().rank;
        EXPECT_EQ(row->textReward->sceneObject()->activeSelf(), !top) << row->Shown().rank;
    }
    const auto user = ScoreBoardUser::New("Bronze", std::chrono::seconds(0), "b", "Big", "", int64_t{1} << 32);
    const ItemSetup big = ItemSetup::NewUser(0, 1, "Big", user, nullptr, false, false, false, false, VehicleType::RedSedan);
    EXPECT_EQ(big.score, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(big.scoreFormat, ItemSetup::NewUser(0, 1, "Max", ScoreBoardUser::New("Bronze", std::chrono::seconds(0), "m", "Max", "",
                                                                                   std::numeric_limits<int32_t>::max()),
                                                  nullptr, false, false, false, false, VehicleType::RedSedan)
                                      .scoreFormat);
}

// The profile's views as the scene lays them out, shown through the containers.
class ProfileViewsTest : public StandingTest {
protected:
    // The flow fixtures, whose analytics reach the bus.
    ProfileViewsTest() { resources = "flow/Resources"; }
    void SetUp() override {
        StandingTest::SetUp();
        player = Root()->Segment<ProfilePlayer>();
        ASSERT_NE(player, nullptr);
        nameEvents = avatarEvents = 0;
        nameHandle = ProfilePlayer::OnNameUpdate.Add([this](ProfilePlayer*) { ++nameEvents; });
        avatarHandle = ProfilePlayer::OnAvatarUpdate.Add([this](ProfilePlayer*) { ++avatarEvents; });
    }
    void TearDown() override {
        ProfilePlayer::OnNameUpdate.Remove(nameHandle);
        ProfilePlayer::OnAvatarUpdate.Remove(avatarHandle);
        StandingTest::TearDown();
    }
    static GUIButton* Button(const char* name, Vantor::SceneObject* parent) { return Node(name, parent)->AddComponent<GUIButton>(); }
    GUIPopupEditName* NamePopup() {
        auto* object = View("GUIPopupEditName");
        made.push_back(object);
        auto* popup = object->AddComponent<GUIPopupEditName>();
        popup->inputField = Vantor::Ref<Vantor::InputField>(Node("Input", object)->AddComponent<Vantor::InputField>());
        popup->inputField->SetCharacterLimit(20);
        popup->buttonEdit = Vantor::Ref<GUIButton>(Button("Edit", object));
        popup->buttonSave = Vantor::Ref<GUIButton>(Button("Save", object));
        Vantor::Player::Step(2);
        return popup;
    }
    GUIPopupEditAvatar* AvatarPopup(int32_t slots) {
        auto* object = View("GUIPopupEditAvatar");
        made.push_back(object);
        for (int32_t i = 0; i < slots; ++i) {
            auto* slot = Node("Avatar" + std::to_string(i), object);
            auto* icon = slot->AddComponent<GUIAvatarIcon>();
            icon->button = Vantor::Ref<GUIButton>(slot->AddComponent<GUIButton>());
            icon->textBubble = Words("Requirement", slot);
            for (auto [part, name] : {std::pair{&icon->contentActive, "Current"}, std::pair{&icon->contentLocked, "Locked"},
                                      std::pair{&icon->contentSelected, "Selected"}})
                *part = Vantor::Ref<Vantor::RectTransform>(Node(name, slot)->GetComponent<Vantor::RectTransform>());
            slot->SetActive(false);
        }
        auto* popup = object->AddComponent<GUIPopupEditAvatar>();
        popup->buttonApply = Vantor::Ref<GUIButton>(Button("Apply", object));
        popup->OnEditorBeforeSerialize();
        Vantor::Player::Step(2);
        return popup;
    }
    template <class T>
    void Show(T* view) {
        GUIPopup::Show<T>();
        StepUntil([view] { return view->IsOpen() && !view->InTransition(); }, 240);
    }
    template <class T>
    void Close(T* view) {
        view->ClosePopup(nullptr);
        StepUntil([view] { return !view->IsOpen() && !view->InTransition(); }, 240);
    }
    // The values of each event of that name the bus carried, as one text ("1 cat"; "" for none).
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        for (const std::string& line : bus.Lines(name)) found.push_back(line.size() > name.size() ? line.substr(name.size() + 1) : "");
        return found;
    }
    GUIAvatarIcon* Icon(GUIPopupEditAvatar* popup, const std::string& identifier) {
        for (const auto& icon : popup->avatarsIcons)
            if (icon->Identifier() == identifier) return icon.get();
        return nullptr;
    }

    ProfilePlayer* player = nullptr;
    int nameEvents = 0, avatarEvents = 0;
    Vantor::EventHandle nameHandle, avatarHandle;
};

// The popup opens on the name with the keyboard up; a save stores only a real change, and the
// closing reports whether the name now differs from the one at the opening.
TEST_F(ProfileViewsTest, SavingTheNamePopupStoresOnlyARealChange) {
    struct Case {
        std::optional<std::string> typed;  // none: no edit
        std::string name;
        int events;
        std::string reported;
    };
    const std::vector<Case> cases = {
        {std::nullopt, "Driver", 0, "0"},
        {std::string("Driver"), "Driver", 0, "0"},
        {std::string(""), "Driver", 0, "0"},
        {std::string("   "), "Driver", 0, "0"},
        {std::string("Ana"), "Ana", 1, "1"},
        {std::string("An\x01na <b>!</b> and far too long a name"), "Anna <b>!</b> and fa", 1, "1"},
    };
    GUIPopupEditName* popup = NamePopup();
    for (const Case& c : cases) {
        player->name = "Driver";
        nameEvents = 0;
        bus.Clear();
        Show(popup);
        ASSERT_EQ(Vantor::InputField::Focused(), popup->inputField.get());
        EXPECT_EQ(popup->inputField->text(), "Driver");
        if (c.typed) {
            popup->inputField->Type(*c.typed);
            popup->inputField->DeactivateInputField();
        }
        popup->buttonSave->PressClick(nullptr);
        StepUntil([popup] { return !popup->IsOpen() && !popup->InTransition(); }, 240);
        EXPECT_EQ(player->PlayerName(), c.name) << c.typed.value_or("(none)");
        EXPECT_EQ(nameEvents, c.events) << c.typed.value_or("(none)");
        const auto reported = Events("player_profile_name_edit");
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], c.reported) << c.typed.value_or("(none)");
    }
}

// A name typed and the popup closed without Save leaves the name; Edit brings the keyboard back.
TEST_F(ProfileViewsTest, ClosingTheNamePopupWithoutSaveLeavesTheName) {
    GUIPopupEditName* popup = NamePopup();
    Show(popup);
    popup->inputField->Type("Ana");
    popup->inputField->DeactivateInputField();
    EXPECT_EQ(popup->updatedProfileName, "Ana");
    EXPECT_EQ(Vantor::InputField::Focused(), nullptr);
    popup->buttonEdit->PressClick(nullptr);
    EXPECT_EQ(Vantor::InputField::Focused(), popup->inputField.get());
    Close(popup);
    EXPECT_EQ(player->PlayerName(), "Driver");
    EXPECT_EQ(nameEvents, 0);
    EXPECT_EQ(Events("player_profile_name_edit").at(0), "0");
}

// The avatar popup: the current avatar's icon selected; applying it changes nothing, a locked one
// is refused with its requirement in sight, an open one is taken; closing marks every shown
// avatar's "new" mark seen.
TEST_F(ProfileViewsTest, TheAvatarPopupAppliesOnlyAnOpenOtherAvatar) {
    ASSERT_GE(player->Avatars().size(), 3u);
    for (const auto& avatar : player->Avatars()) ScriptedNotifications::marks.insert(avatar->Identifier());
    GUIPopupEditAvatar* popup = AvatarPopup(static_cast<int32_t>(player->Avatars().size()) + 1);
    Show(popup);
    EXPECT_FALSE(popup->avatarsIcons.back()->sceneObject()->activeSelf());
    const std::string current = player->PlayerAvatar()->Identifier();
    ASSERT_NE(popup->selectedAvatar.get(), nullptr);
    EXPECT_EQ(popup->selectedAvatar->Identifier(), current);
    popup->ButtonApply_OnClick();
    StepUntil([popup] { return !popup->InTransition(); }, 240);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(avatarEvents, 0);
    EXPECT_EQ(Events("player_profile_avatar_edit").at(0), "0 " + current);
    // Only the icons shown, every one of them, were marked seen.
    EXPECT_EQ(ScriptedNotifications::seen.size(), player->Avatars().size());

    // One other avatar opened, as the lobby's welcome opens them.
    for (const auto& avatar : player->Avatars())
        if (avatar->Identifier() != current && avatar->ConditionType() == AccessCondition::None) avatar->Open();
    Show(popup);
    GUIAvatarIcon* locked = nullptr;
    GUIAvatarIcon* open = nullptr;
    for (const auto& icon : popup->avatarsIcons) {
        if (!icon->Profile() || icon->Identifier() == current) continue;
        if (!icon->Profile()->IsOpen() && !locked) locked = icon.get();
        if (icon->Profile()->IsOpen() && !open) open = icon.get();
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    locked->button->PressClick(nullptr);
    EXPECT_TRUE(locked->Selected());
    popup->buttonApply->PressClick(nullptr);
    Vantor::Player::Step(2);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), current);
    EXPECT_TRUE(locked->contentLocked->sceneObject()->activeSelf());
    EXPECT_EQ(locked->textBubble->Text(), locked->Profile()->FormatRequirements());
    open->button->PressClick(nullptr);
    EXPECT_FALSE(locked->Selected());
    popup->buttonApply->PressClick(nullptr);
    StepUntil([popup] { return !popup->IsOpen() && !popup->InTransition(); }, 240);
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), open->Identifier());
    EXPECT_EQ(avatarEvents, 1);
    EXPECT_EQ(Events("player_profile_avatar_edit").back(), "1 " + open->Identifier());
}

// The share's file drops the milliseconds and zone mark; the capture and the share sheet get the
// persistent folder joined with it, and analytics hears of it.
TEST_F(ProfileViewsTest, ShareCapturesUnderTheSecondAndSharesThePersistentFile) {
    DateTime at;
    ASSERT_TRUE(DateUtils::DatetimeFromString("2024-05-01T10:20:30.123Z", at));
    EXPECT_EQ(GUIScreenProfile::ShareFile(at), "PlayerProfile-2024-05-01T10:20:30.jpg");
    DateTime later;
    ASSERT_TRUE(DateUtils::DatetimeFromString("2024-05-01T10:20:30.987Z", later));
    EXPECT_EQ(GUIScreenProfile::ShareFile(later), GUIScreenProfile::ShareFile(at));

    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    Vantor::Player::Step(2);
    screen->ButtonShare_OnClick();
    const auto requests = Vantor::ScreenCapture::Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string shared = NativeMessage::Text(ShareNative::Message(), "file");
    EXPECT_EQ(shared, requests[0]);
    const std::filesystem::path path(shared);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(App::Path().AbsolutePersistent()));
    EXPECT_TRUE(path.filename().string().starts_with("PlayerProfile-")) << shared;
    EXPECT_EQ(path.extension(), ".jpg");
    EXPECT_EQ(Events("player_profile_share").size(), 1u);
}

// Without a player section the league reads Bronze and the statistics are empty; the name stays.
TEST_F(ProfileViewsTest, WithoutThePlayerSectionTheScreenShowsBronzeAndNoStatistics) {
    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    screen->textName = Words("Name", object);
    screen->textLevelsPassed = Words("Levels", object);
    screen->textCoinsEarned = Words("Coins", object);
    auto* header = Node("League", object)->AddComponent<GUILeaderboardLeagueHeader>();
    screen->textTropheyLeague = Vantor::Ref<GUILeaderboardLeagueHeader>(header);
    Vantor::Player::Step(2);
    screen->Setup(player);
    EXPECT_EQ(screen->textName->Text(), "Driver");
    EXPECT_FALSE(screen->textLevelsPassed->Text().empty());
    header->Setup(LeagueType::Golden, nullptr);
    screen->Setup(nullptr);
    EXPECT_EQ(header->League(), LeagueType::Bronze);
    EXPECT_EQ(screen->textLevelsPassed->Text(), "");
    EXPECT_EQ(screen->textCoinsEarned->Text(), "");
    EXPECT_EQ(screen->textName->Text(), "Driver");
}

// The profile button opens the screen and says so; the screen's hide sends its close.
TEST_F(ProfileViewsTest, TheButtonOpensTheScreenAndItsHideSendsTheClose) {
    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    screen->textName = Words("Name", object);
    auto* holder = View("FeatureProfile");
    made.push_back(holder);
    auto* button = holder->AddComponent<GUIFeatureProfileButton>();
    button->button = Vantor::Ref<GUIButton>(holder->AddComponent<GUIButton>());
    Vantor::Player::Step(2);
    button->Button_OnClick(nullptr);
    StepUntil([screen] { return screen->IsOpen() && !screen->InTransition(); }, 240);
    EXPECT_EQ(Events("player_profile_open").size(), 1u);
    EXPECT_EQ(screen->textName->Text(), "Driver");
    player->UpdateName("Ana");
    EXPECT_EQ(screen->textName->Text(), "Ana");
    EXPECT_TRUE(Events("player_profile_close").empty());
    screen->HideScreen(nullptr);
    StepUntil([screen] { return !screen->InTransition(); }, 240);
    EXPECT_EQ(Events("player_profile_close").size(), 1u);
    player->UpdateName("Bea");
    EXPECT_EQ(screen->textName->Text(), "Ana");
}

}  // namespace
