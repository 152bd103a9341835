/*
 * Checks three small widgets and a hint system: a button that mirrors its state into animator
 * parameters, a colouriser that switches effect presets by state name, and hints moved under a
 * parent. The tests share one pattern: build the object inactive, assign its parts, then activate
 * it, so that the components wake with everything in place. Button changes are checked straight
 * after the call that causes them, while the colouriser and the hints are given frames first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Assets/Scripts/GUI/AlertHintSystem.h"
#include "Assets/Scripts/GUI/Colorize/ColorizeUIEffect.h"
#include "Assets/Scripts/GUI/Colorize/GUIColorizeUIEffect.h"
#include "Assets/Scripts/GUI/Elements/GUIAnimatedButton.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Runtime/Engine/Curves/LinearCurve.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace {

using namespace Quorvik::Engine;
using Gui::Elements::GUIAnimatedButton;
using GUI::Colorize::ColorizeUIEffect;
using GUI::Colorize::GUIColorizeUIEffect;

class GUIWidgetsTest : public GUIFixture {
protected:
    // A button with an animated companion; the animator, when asked for, sits on a child.
    GUIAnimatedButton* Animated(bool withAnimator) {
        object = UI("Button");
        // Kept inactive until the end, because the companion has to have its references before it
        // is enabled.
        object->SetActive(false);
        button = object->AddComponent<GUIButton>();
        if (withAnimator) {
            animator = UI("Look", object)->AddComponent<Vantor::Animator>();
            // The parameters are declared before the companion is added, so they exist when it
            // first writes its state on being enabled.
            for (const char* name : {"Pressed", "IdleAllowed", "GlareOn", "Interactable"})
                animator->AddParameter(name, Vantor::Animator::ParameterType::Bool);
        }
        auto* animated = object->AddComponent<GUIAnimatedButton>();
        // Called by hand, since nothing else here fills the companion's button and animator
        // fields; the animator is found although it sits on a child object.
        animated->Reset();
        object->SetActive(true);
        Frame();
        return animated;
    }
    // Needs a button built with an animator, as the pointer is null otherwise.
    bool Param(int32_t id) const { return animator->GetBool(id); }

    Vantor::SceneObject* object = nullptr;
    GUIButton* button = nullptr;
    Vantor::Animator* animator = nullptr;
    // Up is given this pointer and no object, so a press and its release have to share it.
    Vantor::PointerEventData pointer;
};

TEST_F(GUIWidgetsTest, AnAnimatedButtonWithoutAnAnimatorStillClicks) {
    GUIAnimatedButton* animated = Animated(false);
    EXPECT_EQ(animated->button.get(), button);
    EXPECT_EQ(animated->animator.get(), nullptr);
    int clicks = 0;
    button->OnClick.Add([&](Vantor::PointerEventData*) { ++clicks; });
    Vantor::EventSystem::Tap(object, pointer);
    EXPECT_EQ(clicks, 1);
    button->Interact(false);  // a state change with nothing to drive
    Vantor::EventSystem::Tap(object, pointer);
    EXPECT_EQ(clicks, 1);
}

TEST_F(GUIWidgetsTest, AnAnimatedButtonFollowsPressGlareAndInteractableAtOnce) {
    GUIAnimatedButton* animated = Animated(true);
    ASSERT_EQ(animated->animator.get(), animator);
    // State right after enabling: glare on, idle off, and interactable copied from the button
    // without waiting for a change.
    EXPECT_TRUE(Param(GUIAnimatedButton::GlareOn()));
    EXPECT_FALSE(Param(GUIAnimatedButton::IdleAllowed()));
    EXPECT_TRUE(Param(GUIAnimatedButton::Interactable()));
    Vantor::EventSystem::Down(object, pointer);
    // No frame passes between the press and this check, so the parameter has to be set within the
    // event itself.
    EXPECT_TRUE(Param(GUIAnimatedButton::Pressed()));
    Vantor::EventSystem::Up(pointer);
    EXPECT_FALSE(Param(GUIAnimatedButton::Pressed()));
    button->Interact(false);
    EXPECT_FALSE(Param(GUIAnimatedButton::Interactable()));
    // Disabled, it no longer follows.
    animated->SetEnabled(false);
    button->Interact(true);
    EXPECT_FALSE(Param(GUIAnimatedButton::Interactable()));
    // Enabling reads the button afresh: it became interactable while the companion was disabled,
    // and the parameter catches up only here.
    animated->SetEnabled(true);
    EXPECT_TRUE(Param(GUIAnimatedButton::Interactable()));
}

TEST_F(GUIWidgetsTest, AddingAnAnimatedButtonDropsTheCurveButtonsPressCurves) {
    object = UI("Button");
    object->SetActive(false);
    object->AddComponent<GUIButton>();
    auto* curve = object->AddComponent<GUICurveButton>();
    curve->DownCurve(std::make_shared<LinearCurve>());
    curve->UpCurve(std::make_shared<LinearCurve>());
    auto disable = std::make_shared<LinearCurve>();
    curve->DisableCurve(disable);
    // The object is never activated, so the press curves have to go during the add or the Reset,
    // not on a later enable or frame.
    object->AddComponent<GUIAnimatedButton>()->Reset();
    EXPECT_EQ(curve->DownCurve(), nullptr);
    EXPECT_EQ(curve->UpCurve(), nullptr);
    // Compared by pointer: the disable curve is the same instance as before, not a copy or a
    // default.
    EXPECT_EQ(curve->DisableCurve(), disable);
}

TEST_F(GUIWidgetsTest, AColouriserStateWithoutAPresetClearsTheEffect) {
    auto glow = std::make_shared<Vantor::UIEffectPreset>(Vantor::UIEffectPreset{"glow"});
    auto preset = std::make_shared<ColorizeUIEffect>();
    // "Plain" is a listed state without a preset, while "Unknown" used further down is in no list;
    // both have to clear the effect.
    preset->states = {{"Active", glow}, {"Plain", nullptr}};
    object = UI("Effect");
    object->SetActive(false);
    auto* colorize = object->AddComponent<GUIColorizeUIEffect>();
    colorize->settings = {preset};
    // Settings and starting state are assigned before activation, which is when the starting state
    // is taken up.
    colorize->colorizeStateOnAwake = "Active";
    object->SetActive(true);
    Frame();
    Frame();
    ASSERT_NE(colorize->Effect(), nullptr);
    EXPECT_EQ(object->GetComponents<Vantor::UIEffect>().size(), 1u);
    ASSERT_NE(colorize->Effect()->Preset(), nullptr);
    EXPECT_EQ(colorize->Effect()->Preset()->name, "glow");
    for (const char* state : {"Plain", "Unknown"}) {
        // Goes back to "Active" in each round so that there is a preset to clear; otherwise
        // "Unknown" would pass on the emptiness left by "Plain".
        colorize->UpdateState("Active");
        Frame();
        ASSERT_NE(colorize->Effect()->Preset(), nullptr);
        colorize->UpdateState(state);
        Frame();
        EXPECT_EQ(colorize->Effect()->Preset(), nullptr) << state;
    }
    EXPECT_EQ(object->GetComponents<Vantor::UIEffect>().size(), 1u);  // kept, not added again
}

TEST_F(GUIWidgetsTest, AnAlertHintMovesUnderTheHintParentWhereItStands) {
    auto* owner = Make("Alerts");
    // Inactive until the system has its preset and hint parent, so it does not wake without them.
    owner->SetActive(false);
    auto* presetObject = Make("Hint", owner);
    auto* root = Make("Root", presetObject);
    auto* text = Make("Text", root)->AddComponent<Vantor::RichText>();
    auto* animation = presetObject->AddComponent<TargetAnimation>();
    animation->curve = std::make_shared<HintCurve>();
    auto* preset = presetObject->AddComponent<EffectHintText>();
    preset->hintCurve = animation;
    preset->hintText = text;
    preset->hintRoot = root->transform();
    auto* hints = Make("Hints", owner);
    // The offset makes the two ways of reparenting tell apart: keeping the local position would
    // shift the item by (3, 4), keeping the world position does not.
    hints->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
    auto* system = owner->AddComponent<AlertHintSystem>();
    system->preset = preset;
    system->hints = hints->transform();
    owner->SetActive(true);
    Vantor::Player::Step(3);
    EffectHintText* item = system->PopItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->sceneObject()->transform()->parent(), hints->transform());
    // Kept where it stood: its world position is not the parent's offset added again.
    const Vantor::Vector3 world = item->sceneObject()->transform()->position();
    hints->transform()->SetLocalPosition({3.0f, 4.0f, 0.0f});
    EXPECT_EQ(item->sceneObject()->transform()->position(), world);
    // The parent has neither rotation nor scale, so local is world minus offset: an item at the
    // world origin would read (-3, -4, 0).
    EXPECT_EQ(item->sceneObject()->transform()->localPosition(), world - Vantor::Vector3(3.0f, 4.0f, 0.0f));
}

}  // namespace
