/*
 * Builds a game screen, its popups and a victory layer out of bare scene objects, then opens the
 * screen over a level counted in moves. A test shapes the level through its counters and Elements,
 * announces a state with Change, moves time on with Frames, Short and Past, and reads the result
 * from ActivePopup or HasPending. The level is never played: states are raised by hand, so
 * counters and pieces have to be set before Change is called. Interface time moves only in the
 * steps a test asks for, which lets the delays be checked from both sides.
 */
#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Core/SceneManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatGasTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatPedestrian.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace ScreenGameTests {

using namespace Quorvik::Engine;

// Stand-ins named as the lobby's banner-keeping popups, and one that is not.
class GUIPopupInfoMeet : public GUIAbstractPopup<GUIPopupInfoMeet> {};
class GUIPopupTasksContext : public GUIAbstractPopup<GUIPopupTasksContext> {};
class GUIPopupBundleNoAds : public GUIAbstractPopup<GUIPopupBundleNoAds> {};
class GUIPopupRateUs : public GUIAbstractPopup<GUIPopupRateUs> {};
class GUIPopupOther : public GUIAbstractPopup<GUIPopupOther> {};
// A kind of settings popup is not the settings popup.
class GUIPopupSettingsKind : public GUIPopupSettings {
public:
    // Copies as this exact type; a Clone inherited from GUIPopupSettings knows nothing of the
    // derived class.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIPopupSettingsKind>(*this); }
};

// Replaces the victory sequence with a counter, so a test can tell whether the screen asked for it
// without the sequence running.
class CountingVictory : public GUIVictoryLayer {
public:
    int started = 0;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<CountingVictory>(*this); }
    void InitiateSequenceVictory(Level&) override { ++started; }
};

class GUIScreenGameTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
        level = Root()->Segment<ProfileLevel>();
        // A fatal failure here only leaves SetUp; gtest then skips the test body but still runs
        // TearDown.
        ASSERT_NE(level, nullptr);
        // The leading :: is needed, because the using directive also brings in
        // Quorvik::Engine::LevelManager and the bare name would be ambiguous.
        levels = GameLauncher::Manager<::LevelManager>();
        auto* object = View("GUIScreenGame");
        screen = object->AddComponent<GUIScreenGame>();
        screen->contentBanner = Part(object, "ContentBanner");
        screen->rootBannerButton = Part(object, "RootBannerButton");
        screen->contentWarning = Part(object, "ContentWarning");
        screen->rootHintButton = Part(object, "RootHintButton");
        screen->rootSirenButton = Part(object, "RootSirenButton");
        screen->rootHintInfo = Part(object, "RootHintInfo");
        screen->rootSirenInfo = Part(object, "RootSirenInfo");
        screen->buttonBonusHint = Button(object, "ButtonBonusHint");
        screen->buttonSettings = Button(object, "ButtonSettings");
        screen->luckyBoxCoinsEffect = Vantor::Ref<LuckyBoxCoinsEffect>(
            Vantor::SceneObject::Create("Effect", object->transform())->AddComponent<LuckyBoxCoinsEffect>());
        // The object names given here are what ActivePopup returns, so they must match the names
        // the tests compare with.
        Popup<GUIPopupDefeatMoves>("GUIPopupDefeatMoves");
        Popup<GUIPopupDefeatLives>("GUIPopupDefeatLives");
        Popup<GUIPopupDefeatPedestrian>("GUIPopupDefeatPedestrian");
        Popup<GUIPopupDefeatGasTruck>("GUIPopupDefeatGasTruck");
        Popup<GUIPopupDefeatAmbulance>("GUIPopupDefeatAmbulance");
        Popup<GUIPopupDefeatFireTruck>("GUIPopupDefeatFireTruck");
        Popup<GUIPopupLuckyBox>("GUIPopupLuckyBox");
        settings = Popup<GUIPopupSettings>("GUIPopupSettings");
        // Unlike the other popups, this one gets its buttons wired, and its pointer is kept for
        // the tests.
        settings->buttonRestart = Button(settings->sceneObject(), "ButtonRestart");
        settings->buttonLobby = Button(settings->sceneObject(), "ButtonLobby");
        Popup<GUIPopupInfoMeet>("GUIPopupInfoMeet");
        Popup<GUIPopupTasksContext>("GUIPopupTasksContext");
        Popup<GUIPopupBundleNoAds>("GUIPopupBundleNoAds");
        Popup<GUIPopupRateUs>("GUIPopupRateUs");
        Popup<GUIPopupOther>("GUIPopupOther");
        Popup<GUIPopupSettingsKind>("GUIPopupSettingsKind");
        auto* victoryObject = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIVictoryLayer");
        victoryObject->AddComponent<Vantor::Canvas>();
        victoryObject->AddComponent<Vantor::CanvasGroup>();
        victory = victoryObject->AddComponent<CountingVictory>();
        // Zero-length frames let the new components be processed before the level is filled, while
        // no delay can run down.
        Frames(3, 0.0);
        // A playable level counted in moves: one live car, one pedestrian.
        Elements({{ElementType::Vehicle, true, false}, {ElementType::Pedestrian, true, false}});
        // With lives mode off, moveAttemptsLeft is the counter that matters. Five moves remain, so
        // a test that wants a defeat by moves sets it to 0 itself.
        level->isAttemptsModeLives = false;
        level->moveAttemptsLeft = 5;
        GUIScreen::Show<GUIScreenGame>();
        Frames(1, 0.0);
        ASSERT_TRUE(screen->IsOpen());
    }
    void TearDown() override {
        ResetViews();
        FlowFixture::TearDown();
    }

    // Puts a T on a new view of that name. The scene object holds the component; the caller only
    // borrows the pointer.
    template <class T>
    static T* Popup(const std::string& name) {
        return View(name)->AddComponent<T>();
    }
    // The RectTransform comes with the created object, so it is fetched with GetComponent and not
    // added a second time.
    static Vantor::Ref<Vantor::RectTransform> Part(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->GetComponent<Vantor::RectTransform>());
    }
    static Vantor::Ref<GUIButton> Button(Vantor::SceneObject* parent, const std::string& name) {
        return Vantor::Ref<GUIButton>(
            Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->AddComponent<GUIButton>());
    }
    // Reads the part's own active flag only; a hidden parent does not make this false.
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& part) { return part->sceneObject()->activeSelf(); }

    // n interface frames of the given unscaled length.
    static void Frames(int n, double seconds) {
        // The clock takes the frame length before the step, and the launcher events then carry the
        // same length in the order update, post-update, late update. Code timed by either source
        // therefore sees the same n * seconds pass.
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnPostUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
            GUILauncher::OnLateUpdate().Raise(static_cast<float>(seconds), static_cast<float>(seconds));
        }
    }
    // Waits just short of the delay, then past it.
    void Short(float delay) { Frames(1, delay - 0.05f); }
    // Meant to follow Short. For a delay of 1.0 second, Short stops at 0.95 and this frame brings
    // the total to 1.05, so the popup must be absent after the first and present after the second.
    void Past() { Frames(1, 0.1); }

    // What the tests vary in a level element; Elements gives everything else the same fixed
    // values.
    struct Piece {
        ElementType type;
        bool live;
        bool crash;
    };
    // Swaps the level's whole element list for the given pieces, numbering them from 1 in order.
    // An empty list leaves the level without elements.
    void Elements(const std::vector<Piece>& pieces) {
        std::vector<std::shared_ptr<ProfileElement>> list;
        int32_t uid = 1;
        for (const Piece& piece : pieces) {
            auto element = std::make_shared<ProfileElement>(uid++, piece.type, GoalType::Forward, VehicleType::WhiteSedan, 0,
                                                            std::vector<int32_t>{});
            element->Live(piece.live);
            element->Crash(piece.crash);
            list.push_back(element);
        }
        level->ReplaceItems<ProfileElement>(list);
    }
    // Raises the static event only; nothing is written to the level, whose counters and pieces
    // keep the values the test gave them.
    void Change(ProfileLevel::PlayableState state) { ProfileLevel::OnPlayableStateChanged.Raise(level, state); }

    // Returns the object name of the active popup, or an empty string when there is none, so one
    // comparison covers both cases.
    static std::string ActivePopup() {
        GUIPopup* active = nullptr;
        return GUIPopup::Active(active) ? active->sceneObject()->name() : "";
    }

    // Borrowed pointers, filled by SetUp for each test.
    ProfileLevel* level = nullptr;
    ::LevelManager* levels = nullptr;
    GUIScreenGame* screen = nullptr;
    GUIPopupSettings* settings = nullptr;
    CountingVictory* victory = nullptr;
};

}  // namespace ScreenGameTests
