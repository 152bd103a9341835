/*
 * Builds a victory leaderboard by hand in a scene and lets a test play the part of its animations.
 * A test takes a started view from Excerpt, feeds it boards made from Entries, and then either
 * sends the animation events itself with List and Player or withholds them and lets time pass with
 * Frames. Shape and Window turn the view's state into short strings to compare. The clock and
 * several helpers hold state outside the fixture, so set-up and tear-down must both put it back.
 */
#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUILeaderboardItem.h"
#include "Assets/Scripts/GUI/GUIVictoryLeaderboard.h"
#include "Runtime/Engine/Curves/UniversalCurve.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Render/ScreenCapture.h"
#include "Vantor/UI/InputField.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/Features/LeagueBoards.h"
#include "tests/Assets/Scripts/GUI/ScriptedNotifications.h"

namespace StandingTests {

using namespace Quorvik::Engine;
using LeagueTests::Board;
using LeagueTests::Entry;

// The league fixtures (up at place 2, down from place 4, Bronze's vehicle RedSedan) over the flow
// controller, with a scripted badge manager.
class StandingTest : public FlowTests::FlowFixture {
protected:
    // Both values are set in the constructor because gtest runs it before SetUp, which hands over
    // to the base fixture.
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
        // Comes after the base set-up, so that whatever it left in the bus is gone when the test
        // starts.
        bus.Clear();
    }
    void TearDown() override {
        // Frames leaves the clock at 1/60 s a frame, and the clock outlives the fixture; without
        // this the next test would start with that step.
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
    // The texts and the vehicle hang under "User", while the outer "Rank" node stays bare.
    // contentPlayer must be set first, since the parent of the texts is read back from it.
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
        // Starts hidden, so a test that finds the model active knows the view switched it on.
        pool->sceneObject()->SetActive(false);
        row->vehicleModel = Vantor::Ref<GUIVehiclePoolModel>(pool);
        return row;
    }
    // An excerpt of `views` row views (the player's row over the middle one), with its two
    // animators and relays and the two speed curves, started.
    GUIVictoryLeaderboard* Excerpt(int32_t views = 4) {
        auto* object = View("Excerpt");
        made.push_back(object);
        // Kept inactive while the fields are filled, so that activation at the end finds the
        // animators, relays, rows and curves in place.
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
        // These names must match the texts that tests pass to List and Player; another text, such
        // as "lowered" while "raised" is awaited, leaves the wait running.
        excerpt->animatorScrollEventOnItemUp = "up";
        excerpt->animatorScrollEventOnItemDown = "down";
        excerpt->animatorScrollPlayerEventOnScaledUp = "slotUp";
        excerpt->animatorScrollPlayerEventOnScaledDown = "slotDown";
        for (int32_t i = 0; i < views; ++i) excerpt->leaderboardItems.emplace_back(Row("Row" + std::to_string(i), list));
        // The view at this position shows the entry just after the player's. With 4 views it is
        // position 2: for a player at index 0, views 0 and 1 are hidden and view 2 holds index 1.
        excerpt->centerItemIndex = views / 2;
        // Hangs beside the list and stays out of leaderboardItems, so Window doesn't print it.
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
        // The curves are flat, so the animator's speed tells which one was chosen wherever it is
        // sampled: 3 for a climb from place 12 to 2, 1 for one from 8 to 2.
        excerpt->curveScrollSpeedSlow = curve(1.0f);
        excerpt->curveScrollSpeedFast = curve(3.0f);
        object->SetActive(true);
        Vantor::Player::Step(2);
        return excerpt;
    }
    // `count` entries 100, 95, ... with the player at `place` (its score given or in line).
    std::vector<Entry> Entries(int32_t count, int32_t place, int64_t score = -1) {
        // Place 1 gets 95 and place 4 gets 80. Any score from 0 up replaces the player's value but
        // doesn't move the entry, so it should fit between its neighbours: at place 4, between 85
        // and 75. The other ids follow the place, so "b2" is missing when the player is second.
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
        // The condition is checked before each frame, so one that already holds runs none. At this
        // step 180 frames make 3 s.
        for (int i = 0; i < n && !(done && done()); ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    // The player's row isn't among the setups, but its index counts the dividers: in "1 2 U 4 5 6
    // /3" the entries 1, 2 and U take indexes 0 to 2, and the player takes 3.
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
            // Activity is tested first, so a hidden view prints "-" whatever setup it still holds.
            // Each view adds a trailing space, which expected strings need too, as in "4 5 - - ".
            shown += !row->sceneObject()->activeSelf() ? "- " : setup.isRankUpItem ? "U " : setup.isRankDownItem ? "D " : std::to_string(setup.rank) + " ";
        }
        return shown;
    }
    // Holds only top objects, not the nodes made beneath them. It needs no clearing, as gtest
    // builds a new fixture for each test.
    std::vector<Vantor::SceneObject*> made;
};

}  // namespace StandingTests
