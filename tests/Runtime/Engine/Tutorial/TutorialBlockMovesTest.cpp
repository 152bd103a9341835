/*
 * Runs the animation, camera and scroll tutorial blocks through an overlay and checks both what a
 * step does to the scene and which move it asks for. Run parses one step line and calls the action
 * named in it; the action answers through the overlay's step moves, which are written down as
 * strings until Taken hands them over and empties the list. Steps that need time advance through
 * Tick, which plays a frame and then raises the launcher's update. The fixture builds the overlay
 * with its pointer, avatar and bubble, and a test adds the camera, list or target it needs.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Runtime/Engine/Tutorial/TutorialBlockAnimation.h"
#include "Runtime/Engine/Tutorial/TutorialBlockCamera.h"
#include "Runtime/Engine/Tutorial/TutorialBlockScroll.h"
#include "Runtime/Engine/Tutorial/TutorialSettings.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Tutorial/TutorialBlockKit.h"
#include "tests/Runtime/Engine/GUI/GUIScrollKit.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/RichText.h"

namespace Quorvik::Engine {
namespace {

using Moves = std::vector<std::string>;
using Line = SettingValue::Line;

// The overlay with its step moves written down instead of run, and the GUI on screen given by
// the test as element name → object.
class RecordingTutorial : public GUILayerTutorial {
public:
    // Copies the derived type, so the recorded moves and the element map go along with the clone.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<RecordingTutorial>(*this); }

    // The moves don't call the base class, so a step never starts its successor and a test may run
    // lines in whatever order it likes. The step number in the text tells apart the answers of
    // several steps taken together.
    void StepSkip(const Tutorial::Step& step) override { moves.push_back("skip " + std::to_string(step->Step())); }
    void StepNext(const Tutorial::Step& step) override { moves.push_back("next " + std::to_string(step->Step())); }
    void StepWarp(const Tutorial::Step& step, int32_t) override { moves.push_back("warp " + std::to_string(step->Step())); }
    void StepWait(const Tutorial::Step& step) override { moves.push_back("wait " + std::to_string(step->Step())); }
    bool FindCurrent(const std::string& elementName, Vantor::Transform*& element) const override {
        return FindCurrent(elementName, std::string(), element);
    }
    bool FindCurrent(const std::string& elementName, const std::string& objectName,
                     Vantor::Transform*& element) const override {
        // Cleared first, so a failed lookup in the map leaves null and not the caller's old
        // pointer.
        element = nullptr;
        const auto found = current.find(elementName);
        // An entry whose reference holds no object counts as not on screen, just like a missing
        // entry.
        if (found == current.end() || found->second.get() == nullptr) return false;
        if (objectName.empty()) {
            element = found->second.get();
            return true;
        }
        return FindObject(found->second.get(), objectName, element);
    }

    Moves moves;
    // Keyed by the name a step line gives as its element. It starts empty, so an element is
    // missing until the test puts it here, even when its object already exists in the scene.
    std::map<std::string, Vantor::Ref<Vantor::Transform>> current;
};

class TutorialBlockMovesTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        // Registered before the overlay is created and activated, so the factories are in the list
        // by the time it needs their actions.
        TutorialKit::EnsureBlock<TutorialBlockAnimation>();
        TutorialKit::EnsureBlock<TutorialBlockCamera>();
        TutorialKit::EnsureBlock<TutorialBlockScroll>();
        // Makes one player frame last as long as the time Tick passes to the interface update, so
        // both clocks advance together.
        Vantor::Player::virtualClock()->SetFrameSeconds(Delta);
        auto* object = Rect("GUILayerTutorial");
        // Stays inactive until the holders and animations below are assigned, so the overlay
        // doesn't come up with half of its fields null.
        object->SetActive(false);
        layer = object->AddComponent<RecordingTutorial>();
        layer->animations = RectOf(Rect("Animations", object));
        pointer = Rect("Pointer", layer->animations->sceneObject());
        // Must stay the pointer's first child: the follow test fetches it with GetChild(0).
        Rect("Finger", pointer);
        // The holders' names must not start with the avatar's, which the path lookup would take.
        layer->avatars = RectOf(Rect("PanelAvatars", object));
        avatar = Rect("Avatar", layer->avatars->sceneObject());
        layer->bubbles = RectOf(Rect("PanelBubbles", object));
        // Has the avatar's name but sits under the other holder. The ShowBubble line below gives
        // just a locale, and this is the object it is expected to show.
        bubble = Rect("Avatar", layer->bubbles->sceneObject());
        auto* text = Rect("Text", bubble);
        text->AddComponent<Vantor::RichText>();
        bubbleText = text->AddComponent<GUIText>();
        // Ends when the test calls Finish, which lets a test look at the state between the start
        // and the end of a show or hide.
        avatarAnimation = object->AddComponent<HeldAnimation>();
        layer->avatarAnimation = avatarAnimation;
        bubbleAnimation = object->AddComponent<HeldAnimation>();
        layer->bubbleAnimation = bubbleAnimation;
        object->SetActive(true);
        Vantor::Player::Step(2);
    }
    void TearDown() override {
        // The update event is static and outlives the test. Handlers left in it would run in the
        // next test against a scene that is gone, so they go before the scene does.
        GUILauncher::OnUpdate().Clear();
        CameraScene::TearDown();
    }
    static Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    static Vantor::RectTransform* RectOf(Vantor::SceneObject* object) {
        // The cast holds for objects made by Rect, which creates them with a RectTransform.
        return static_cast<Vantor::RectTransform*>(object->transform());
    }
    // One frame of `Delta` seconds with the interface update.
    static void Tick(int32_t frames = 1) {
        for (int32_t i = 0; i < frames; ++i) {
            Vantor::Player::Step(1);
            GUILauncher::OnUpdate().Raise(Delta, Delta);
        }
    }
    // The fields of a line are the step number, the action name and the arguments as key:value
    // pairs split by newlines. {"1", "ZoomCamera", "float:1.8\nopt_time:0.5"} thus runs ZoomCamera
    // as step 1 with two arguments. The at() lookup throws on an unregistered name, so a typo
    // can't pass as a step without moves.
    void Run(const Line& line) {
        auto step = std::make_shared<TutorialSettings::SequenceNewbie>();
        step->TryParse(line, "moves", 0);
        layer->AllTutorialActions().at(line.at(1))(step);
    }
    Moves Taken() {
        Moves taken = std::move(layer->moves);
        // A moved-from vector has no guaranteed content; the clear makes sure the next call starts
        // from an empty list.
        layer->moves.clear();
        return taken;
    }

    // A power of two, so that four frames make exactly half a second.
    static constexpr float Delta = 0.125f;
    DevCapture capture;
    // The scene owns these objects. The pointers are set anew in SetUp and must not be used after
    // CameraScene::TearDown.
    RecordingTutorial* layer = nullptr;
    Vantor::SceneObject* pointer = nullptr;
    Vantor::SceneObject* avatar = nullptr;
    Vantor::SceneObject* bubble = nullptr;
    GUIText* bubbleText = nullptr;
    HeldAnimation* avatarAnimation = nullptr;
    HeldAnimation* bubbleAnimation = nullptr;
};

TEST_F(TutorialBlockMovesTest, EveryActionIsRegisteredUnderItsName) {
    for (const char* name : {"IsAnimationElement", "FollowAnimationElement", "ShowAvatar", "HideAvatar", "ShowBubble",
                             "HideBubble", "IsActiveCamera", "IsActiveZoomCamera", "IsActiveMoveCamera",
                             "IsActiveTouchCamera", "ZoomCamera", "CenterCamera", "IsActiveRaycaster",
                             "IsAllScrollElements", "IsScrollElement", "WaitScrollElement", "WaitScrollDrag", "WaitScroll"})
        EXPECT_EQ(layer->AllTutorialActions().count(name), 1u) << name;
}

TEST_F(TutorialBlockMovesTest, ZoomCameraOverATimeEndsExactlyOnTarget) {
    CameraVantor* camera = MakeController();
    Vantor::Player::Step(1);
    const CameraZoom start = camera->ZoomCamera();
    const CameraZoom target = CameraZoom::NewZoom(1.8f);
    // Were the start already the target, the distance checks below would prove nothing.
    ASSERT_FALSE(start == target);
    Run({"1", "ZoomCamera", "float:1.8\nopt_time:0.5"});
    EXPECT_EQ(Taken(), (Moves{"wait 1"}));
    Tick(3);
    // On its way, closer than at the start.
    EXPECT_FALSE(camera->ZoomCamera() == target);
    EXPECT_LT(std::abs(camera->ZoomCamera().value - target.value), std::abs(start.value - target.value));
    // Half a second has passed, not more.
    Tick(1);
    // Four ticks of 0.125 add up to exactly 0.5, and that doesn't end the step yet: the move comes
    // with the fifth tick. A step that ended on reaching its time would fail here.
    EXPECT_TRUE(Taken().empty());
    Tick(1);
    EXPECT_EQ(Taken(), (Moves{"next 1"}));
    EXPECT_TRUE(camera->ZoomCamera() == target);
    // At once without a time; an unreadable factor skips.
    Run({"2", "ZoomCamera", "float:1.0"});
    EXPECT_EQ(Taken(), (Moves{"next 2"}));
    EXPECT_TRUE(camera->ZoomCamera() == CameraZoom::Far);
    Run({"3", "ZoomCamera", "float:near"});
    EXPECT_EQ(Taken(), (Moves{"skip 3"}));
}

TEST_F(TutorialBlockMovesTest, TouchSwitchesSetOneFlagAndCentringNeedsEveryCoordinate) {
    Run({"1", "IsActiveCamera", "bool:1"});
    EXPECT_EQ(Taken(), (Moves{"skip 1"}));  // no controller yet
    CameraVantor* camera = MakeController();
    Vantor::Player::Step(1);
    using Activity = CameraVantor::TouchActivity;
    // Starts from one known flag, so a switch that overwrites the others shows up.
    camera->TouchActive(Activity::ActiveMove);
    Run({"2", "IsActiveZoomCamera", "bool:0"});
    // Switching off a flag that isn't set leaves the rest alone.
    EXPECT_EQ(camera->TouchActive(), Activity::ActiveMove);
    Run({"3", "IsActiveZoomCamera", "bool:1"});
    EXPECT_EQ(camera->TouchActive(), Activity::ActiveMove | Activity::ActiveZoom);
    Run({"4", "IsActiveTouchCamera", "bool:true"});
    Run({"5", "IsActiveMoveCamera", "bool:0"});
    // Traced from Move: step 3 adds Zoom, step 4 adds Process, step 5 takes Move away, which
    // leaves Zoom and Process.
    EXPECT_EQ(camera->TouchActive(), Activity::ActiveZoom | Activity::ActiveProcess);
    Run({"6", "IsActiveCamera", "bool:0"});
    EXPECT_EQ(camera->TouchActive(), Activity::None);
    EXPECT_EQ(Taken(), (Moves{"next 2", "next 3", "next 4", "next 5", "next 6"}));
    // A clear of the overlay gives the controller its setup's activity back.
    GUILayerTutorial::Clear(layer);
    EXPECT_EQ(camera->TouchActive(), camera->TouchSetup());

    Run({"7", "CenterCamera", "position_x:1\nposition_y:0"});
    // The missing position_z is not read as 0; the step is skipped.
    EXPECT_EQ(Taken(), (Moves{"skip 7"}));
    Run({"8", "CenterCamera", "position_x:1\nposition_y:0\nposition_z:2"});
    EXPECT_EQ(Taken(), (Moves{"next 8"}));
    Vantor::Vector3 plane;
    // The expected centre comes from the ground's own conversion of the position, so the check
    // doesn't depend on how the plane lies.
    ground->WorldPlanePosition({1, 0, 2}, plane);
    ExpectNear(camera->CenterCamera(), plane);
    Run({"9", "CenterCamera", "position_x:-1\nposition_y:0\nposition_z:0\nopt_time:0.25"});
    // 0.25 seconds are two ticks, and the third one ends the step, as with the zoom above.
    Tick(3);
    EXPECT_EQ(Taken(), (Moves{"wait 9", "next 9"}));
    ground->WorldPlanePosition({-1, 0, 0}, plane);
    ExpectNear(camera->CenterCamera(), plane);
}

TEST_F(TutorialBlockMovesTest, APointerWaitsForItsTargetThenFollowsIt) {
    // Hidden beforehand, so that its showing up later can only come from the step.
    pointer->SetActive(false);
    Run({"1", "IsAnimationElement", "animation:Pointer\nbool:1\nopt_element:Play\nopt_animation_rotate:90"});
    // The step moves on at once although its target isn't on screen; the pointer goes on looking
    // for it afterwards.
    EXPECT_EQ(Taken(), (Moves{"next 1"}));
    Tick(2);
    EXPECT_FALSE(pointer->activeSelf());
    auto* target = Rect("Play");
    target->transform()->SetPosition({30, 40, 7});
    layer->current["Play"] = target->transform();
    Tick(1);
    Tick(1);
    EXPECT_TRUE(pointer->activeSelf());
    EXPECT_FLOAT_EQ(pointer->transform()->position().x, 30);
    EXPECT_FLOAT_EQ(pointer->transform()->position().y, 40);
    // The pointer takes x and y from the target but not its z of 7.
    EXPECT_FLOAT_EQ(pointer->transform()->position().z, 0);
    EXPECT_NEAR(pointer->transform()->localEulerAngles().z, 90, 1e-3);
    target->transform()->SetPosition({-5, 6, 7});
    Tick(1);
    EXPECT_FLOAT_EQ(pointer->transform()->position().x, -5);
    // False puts it to rest, hidden.
    Run({"2", "IsAnimationElement", "animation:Pointer\nbool:0"});
    EXPECT_FALSE(pointer->activeSelf());
    EXPECT_NEAR(pointer->transform()->localEulerAngles().z, 0, 1e-3);
    // Without a target the scale keys leave no trace; a missing animation skips.
    Run({"3", "IsAnimationElement", "animation:Pointer\nbool:1\nopt_animation_scale_x:3"});
    Tick(1);
    EXPECT_TRUE(pointer->activeSelf());
    // The line asks for a scale of 3 but names no opt_element, so the scale stays 1 while the
    // pointer is shown all the same.
    EXPECT_FLOAT_EQ(pointer->transform()->localScale().x, 1);
    Run({"4", "IsAnimationElement", "animation:Nothing\nbool:1"});
    EXPECT_EQ(Taken(), (Moves{"next 2", "next 3", "skip 4"}));
}

TEST_F(TutorialBlockMovesTest, AFollowedElementRidesThePointersMovingPartAndSpringsBack) {
    auto* target = Rect("Car");
    target->transform()->SetPosition({1, 2, 3});
    layer->current["Car"] = target->transform();
    auto* finger = pointer->transform()->GetChild(0)->sceneObject();
    // While the part to follow is inactive, the target must stay where it is, even though the step
    // has already moved on.
    finger->SetActive(false);
    const Line follow{"1", "FollowAnimationElement", "element:Car\nanimation:Pointer\nbool:1\nopt_animation_object:Finger"};
    Run(follow);
    EXPECT_EQ(Taken(), (Moves{"next 1"}));
    Tick(1);
    ExpectNear(target->transform()->position(), {1, 2, 3});
    finger->SetActive(true);
    finger->transform()->SetPosition({10, 20, 0});
    Tick(1);
    // x and y come from the finger, while z stays the target's own 3.
    ExpectNear(target->transform()->position(), {10, 20, 3});
    finger->SetActive(false);
    Tick(2);
    // Back at the place it had before the follow began, which therefore has to be remembered while
    // the element is being moved.
    ExpectNear(target->transform()->position(), {1, 2, 3});
    finger->SetActive(true);
    Tick(1);
    ExpectNear(target->transform()->position(), {10, 20, 3});
    // The same target cannot be dragged twice.
    Run(follow);
    EXPECT_EQ(Taken(), (Moves{"skip 1"}));
    Run({"2", "FollowAnimationElement", "element:Car\nanimation:Pointer\nbool:0"});
    // No tick lies in between: letting go puts the target back within the step itself.
    ExpectNear(target->transform()->position(), {1, 2, 3});
    EXPECT_FALSE(pointer->activeSelf());
    Run({"3", "FollowAnimationElement", "element:Car\nanimation:Pointer\nbool:0"});
    // Step 3 finds nothing left to release, since step 2 already ended the follow, and is skipped.
    EXPECT_EQ(Taken(), (Moves{"next 2", "skip 3"}));
}

TEST_F(TutorialBlockMovesTest, AvatarAndBubbleShowAtOnceOrAfterTheirAnimation) {
    avatar->SetActive(false);
    bubble->SetActive(false);
    Run({"1", "ShowAvatar", "avatar:Avatar\nopt_immediately:1"});
    EXPECT_EQ(Taken(), (Moves{"next 1"}));
    EXPECT_TRUE(avatar->activeSelf());
    Run({"2", "ShowBubble", "locale:tutorial_hello"});
    EXPECT_EQ(Taken(), (Moves{"wait 2"}));
    // A show makes the object visible before its animation ends; a hide, further down, keeps it
    // visible until then.
    EXPECT_TRUE(bubble->activeSelf());
    EXPECT_EQ(bubbleText->Locale(), "tutorial_hello");
    bubbleAnimation->Finish();
    EXPECT_EQ(Taken(), (Moves{"next 2"}));
    Run({"3", "HideAvatar", ""});
    EXPECT_EQ(Taken(), (Moves{"wait 3"}));
    EXPECT_TRUE(avatar->activeSelf());
    avatarAnimation->Finish();
    EXPECT_EQ(Taken(), (Moves{"next 3"}));
    EXPECT_FALSE(avatar->activeSelf());
    // A clear cancels a pending show: its animation's late end moves nothing.
    Run({"4", "ShowAvatar", "avatar:Avatar"});
    GUILayerTutorial::Clear(layer);
    avatarAnimation->Finish();
    // Only the wait from before the clear is there; a "next 4" would mean the finished animation
    // still reached the cancelled step.
    EXPECT_EQ(Taken(), (Moves{"wait 4"}));
    Run({"5", "ShowAvatar", "avatar:Nobody"});
    Run({"6", "HideBubble", "opt_immediately:1"});
    EXPECT_EQ(Taken(), (Moves{"skip 5", "next 6"}));
    EXPECT_FALSE(bubble->activeSelf());
    EXPECT_TRUE(bubbleText->Text().empty());
}

TEST_F(TutorialBlockMovesTest, ScrollStepsWaitForTheListToFinishShowingItsItems) {
    GUIScroll* scroll = ScrollKit::VerticalList("Shop", 3);
    layer->current["Shop"] = scroll->transform();
    Vantor::Player::Step(1);
    {
        // A pass still being walked: the missing item may yet come.
        auto walk = scroll->ShowItems<GUIPoolItem>(3);
        // Taking the iterator opens the pass, and it stays open until the walk goes out of scope
        // at the end of this block. Only then is the missing Item9 final and the step skipped.
        auto first = walk.begin();
        (void)first;
        ASSERT_TRUE(scroll->IterateItems());
        Run({"1", "IsScrollElement", "element:Shop\nbool:0\nitem:Item9"});
        Tick(2);
        EXPECT_EQ(Taken(), (Moves{"wait 1"}));
    }
    Tick(1);
    EXPECT_EQ(Taken(), (Moves{"skip 1"}));
    Run({"2", "IsScrollElement", "element:Shop\nbool:0\nitem:Item2"});
    Tick(1);
    EXPECT_EQ(Taken(), (Moves{"wait 2", "next 2"}));
    EXPECT_FALSE(ScrollKit::Item(scroll, 2)->Interact());
    // Blocking one item leaves the list's snapping on.
    EXPECT_TRUE(scroll->Snapping());
    // A clear allows the item again.
    GUILayerTutorial::Clear(layer);
    EXPECT_TRUE(ScrollKit::Item(scroll, 2)->Interact());
    Run({"3", "IsAllScrollElements", "element:Shop\nbool:0"});
    Tick(1);
    EXPECT_EQ(Taken(), (Moves{"wait 3", "next 3"}));
    EXPECT_FALSE(ScrollKit::Item(scroll, 0)->Interact());
    GUILayerTutorial::Clear(layer);

    Vantor::PointerEventData touch;
    Run({"4", "WaitScrollElement", "element:Shop"});
    ScrollKit::Item(scroll, 1)->OnPointerClick(touch);
    // A second click must not bring a second "next 4"; the first one used up the wait.
    ScrollKit::Item(scroll, 2)->OnPointerClick(touch);
    EXPECT_EQ(Taken(), (Moves{"wait 4", "next 4"}));
    Run({"5", "WaitScrollElement", "element:Shop\nitem:Item2"});
    ScrollKit::Item(scroll, 1)->OnPointerClick(touch);
    // A click on another item doesn't count when the line names one.
    EXPECT_EQ(Taken(), (Moves{"wait 5"}));
    ScrollKit::Item(scroll, 2)->OnPointerClick(touch);
    EXPECT_EQ(Taken(), (Moves{"next 5"}));
    Run({"6", "WaitScrollDrag", "element:Shop"});
    ScrollKit::Item(scroll, 0)->OnBeginDrag(touch);
    // As with the clicks, the repeated drag has to go unnoticed: one "next 6" is expected.
    ScrollKit::Item(scroll, 0)->OnBeginDrag(touch);
    Run({"7", "WaitScroll", "element:Shop"});
    Tick(1);
    Run({"8", "WaitScroll", "element:Nothing"});
    EXPECT_EQ(Taken(), (Moves{"wait 6", "next 6", "wait 7", "next 7", "skip 8"}));
}

}  // namespace
}  // namespace Quorvik::Engine
