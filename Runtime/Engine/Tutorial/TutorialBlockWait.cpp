/*
 * Registers the step actions that hold a tutorial until something happens. An action calls Skip
 * when what it needs is missing; otherwise it normally calls Wait and leaves a callback behind
 * that calls Next later. Those callbacks sit either in a field, run by Update or by the layer-wide
 * listeners from Attach, or in listeners on one element, whose removals are kept in unlisten.
 * Setting a layer drops both kinds and moves the epoch on, which cancels whatever was pending.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockWait.h"

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Profile/Manager/ProfileManager.h"
#include "Runtime/Engine/Touch/TouchGlobal.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

namespace {

// Subscribes to an event and gives the removal, which checks the owner still exists.
template <typename Owner, typename E, typename H>
std::function<void()> Listen(Owner* owner, E& event, H handler) {
    const Vantor::EventHandle handle = event += std::move(handler);
    Vantor::Ref<Owner> held(owner);
    // The event is held by reference and is a member of the owner, so it may be touched only while
    // the Ref still finds that owner.
    return [held, &event, handle] {
        if (held.get() != nullptr) event -= handle;
    };
}

// Calls a copy because the callbacks set their own field to null while they run; called in place,
// the lambda would lose its captured step before reaching Next. An empty callback means that no
// step is waiting for this input.
void Run(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

}  // namespace

// Both sets of listeners capture this, so they must be gone before the block is.
TutorialBlockWait::~TutorialBlockWait() {
    Unlisten();
    Attach(false);
}

// Attaching needs a non-null layer. The listeners stay for as long as the layer does and run
// whatever their callback field holds at that moment, so a wait on the skip button, the shade or
// the screen only has to fill a field.
void TutorialBlockWait::Attach(bool attach) {
    if (!attach) {
        for (const auto& remove : detach) remove();
        detach.clear();
        return;
    }
    if (GUIButton* skip = layer->SkipButton())
        detach.push_back(Listen(skip, skip->OnClick, [this](Vantor::PointerEventData*) { Run(callbackSkip); }));
    if (GUIButton* shade = layer->Background())
        detach.push_back(Listen(shade, shade->OnClick, [this](Vantor::PointerEventData*) { Run(callbackBackground); }));
    const Vantor::EventHandle down = TouchGlobal::OnTouchDown += [this](const TouchInfo&) { Run(callbackGlobalDown); };
    const Vantor::EventHandle up = TouchGlobal::OnTouchUp += [this](const TouchInfo&) { Run(callbackGlobalUp); };
    // The touch events belong to no object, so this removal needs the two handles but no owner
    // check.
    detach.push_back([down, up] {
        TouchGlobal::OnTouchDown -= down;
        TouchGlobal::OnTouchUp -= up;
    });
}

// Old listeners are removed before the base class takes the new layer, and new ones are added
// after it, since Attach reads the layer. Clearing the callbacks drops a wait begun under the old
// layer.
void TutorialBlockWait::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    Unlisten();
    Attach(false);
    TutorialBlock::Layer(tutorialLayer);
    ++epoch;
    if (layer != nullptr) Attach(true);
    callbackWait = nullptr;
    callbackElement = nullptr;
    callbackSkip = nullptr;
    callbackBackground = nullptr;
    callbackGlobalDown = nullptr;
    callbackGlobalUp = nullptr;
}

void TutorialBlockWait::Unlisten() {
    // Moved out first, so the field is already empty while the removals run.
    const auto removes = std::move(unlisten);
    unlisten.clear();
    for (const auto& remove : removes) remove();
}

void TutorialBlockWait::Update(float deltaTime) {
    if (!callbackWait) return;
    // A wait clears callbackWait once it is met, yet still needs its captured step for Next, so a
    // copy is run.
    auto run = callbackWait;
    run(deltaTime);
}

// Gives null for a missing layer, a missing "element" text or an element that is not found, and
// also when the found transform carries no GUIButton.
GUIButton* TutorialBlockWait::FindButton(const Tutorial::Step& step) const {
    Vantor::Transform* found = nullptr;
    std::string element;
    if (layer == nullptr || !TryText(step, "element", element) ||
        !layer->FindCurrent(element, Text(step, "opt_element_object"), found))
        return nullptr;
    return found->GetComponent<GUIButton>();
}

void TutorialBlockWait::Actions(ActionTable& actions) {
    AddAction(actions, "WaitTime", [this](const Tutorial::Step& step) {
        float limit = 0.0f;
        if (!TryFloat(step, "float", limit)) {
            Skip(step);
            return;
        }
        Wait(step);
        // Shared rather than captured by value because Update runs a copy of the callback; a plain
        // float would be counted up in the copy and lost each frame. With a limit of 1 and frames
        // of 0.4 the timer reads 0.4, 0.8, 1.2, and the third frame moves on.
        auto timer = std::make_shared<float>(0.0f);
        callbackWait = [this, step, limit, timer](float deltaTime) {
            *timer += deltaTime;
            if (!(*timer > limit)) return;
            // Cleared before Next, so a new wait set from within Next would not be wiped.
            callbackWait = nullptr;
            Next(step);
        };
    });
    // Works in two stages: the first down event swaps the down listeners for up listeners, and the
    // step moves on at the release. Either event of each pair counts.
    AddAction(actions, "WaitTapElement", [this](const Tutorial::Step& step) {
        GUIButton* button = FindButton(step);
        if (button == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        Vantor::Ref<GUIButton> held(button);
        const auto release = [this, step](Vantor::PointerEventData*) {
            Unlisten();
            if (layer != nullptr) layer->OnlyElement(nullptr);
            ClearSelection();
            Next(step);
        };
        const auto press = [this, held, release](Vantor::PointerEventData*) {
            // Dropping both down listeners here keeps a second press from adding another pair of
            // release listeners.
            Unlisten();
            GUIButton* pressed = held.get();
            if (pressed == nullptr) return;
            unlisten.push_back(Listen(pressed, pressed->OnUp, release));
            unlisten.push_back(Listen(pressed, pressed->NonUp, release));
        };
        unlisten.push_back(Listen(button, button->OnDown, press));
        unlisten.push_back(Listen(button, button->NonDown, press));
        layer->OnlyElement(button->RectTransform());
    });
    AddAction(actions, "WaitClickElement", [this](const Tutorial::Step& step) {
        GUIButton* button = FindButton(step);
        if (button == nullptr) {
            Skip(step);
            return;
        }
        // A button that already reports a press passes the step at once, with no Wait and no
        // listeners to clean up.
        if (button->IsPress()) {
            ClearSelection();
            Next(step);
            return;
        }
        Wait(step);
        const auto click = [this, step](Vantor::PointerEventData*) {
            if (layer != nullptr) layer->OnlyElement(nullptr);
            Unlisten();
            ClearSelection();
            Next(step);
        };
        unlisten.push_back(Listen(button, button->OnClick, click));
        unlisten.push_back(Listen(button, button->NonClick, click));
        layer->OnlyElement(button->RectTransform());
    });
    // Uses the same press and release stages as WaitTapElement, but on a touch field, whose events
    // carry two pointers, and without narrowing input through OnlyElement.
    AddAction(actions, "WaitTouchField", [this](const Tutorial::Step& step) {
        Vantor::Transform* found = nullptr;
        std::string element;
        GUITouchField* field = nullptr;
        if (layer != nullptr && TryText(step, "element", element) &&
            layer->FindCurrent(element, Text(step, "opt_element_object"), found))
            field = found->GetComponent<GUITouchField>();
        if (field == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        Vantor::Ref<GUITouchField> held(field);
        const auto release = [this, step](Vantor::PointerEventData*, Vantor::PointerEventData*) {
            Unlisten();
            ClearSelection();
            Next(step);
        };
        const auto press = [this, held, release](Vantor::PointerEventData*, Vantor::PointerEventData*) {
            Unlisten();
            GUITouchField* touched = held.get();
            if (touched == nullptr) return;
            unlisten.push_back(Listen(touched, touched->OnUp, release));
            unlisten.push_back(Listen(touched, touched->NonUp, release));
        };
        unlisten.push_back(Listen(field, field->OnDown, press));
        unlisten.push_back(Listen(field, field->NonDown, press));
    });
    AddAction(actions, "WaitTapSkip", [this](const Tutorial::Step& step) {
        if (layer == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        if (GUIButton* skip = layer->SkipButton()) skip->sceneObject()->SetActive(true);
        // An animation may end after the layer has been replaced, so both arm and finish compare
        // this number with the current epoch and do nothing if it has moved on.
        const int32_t at = epoch;
        const auto finish = [this, step, at] {
            if (at != epoch) return;
            if (GUIButton* skip = layer != nullptr ? layer->SkipButton() : nullptr) skip->sceneObject()->SetActive(false);
            ClearSelection();
            Next(step);
        };
        // A click counts only once the show animation has ended.
        const auto arm = [this, finish, at] {
            if (at != epoch) return;
            callbackSkip = [this, finish] {
                // Emptied at the first click, so further clicks during the hide animation do not
                // start it again.
                callbackSkip = nullptr;
                AbstractAnimation* hiding = layer != nullptr ? layer->SkipAnimation() : nullptr;
                if (hiding == nullptr)
                    finish();
                else
                    hiding->Backward(finish);
            };
        };
        // Without an animation the button is armed at once, and a click then goes straight to
        // finish.
        if (AbstractAnimation* animation = layer->SkipAnimation())
            animation->Forward(arm);
        else
            arm();
    });
    AddAction(actions, "WaitTapBackground", [this](const Tutorial::Step& step) {
        if (layer == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        callbackBackground = [this, step] {
            callbackBackground = nullptr;
            ClearSelection();
            Next(step);
        };
    });
    // A down must come before the up. The release of a finger that was already on the screen when
    // the step began finds no up callback and is ignored.
    AddAction(actions, "WaitTapScreen", [this](const Tutorial::Step& step) {
        if (layer == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        callbackGlobalDown = [this, step] {
            callbackGlobalDown = nullptr;
            callbackGlobalUp = [this, step] {
                callbackGlobalUp = nullptr;
                ClearSelection();
                Next(step);
            };
        };
    });
    // Asks again on each Update until all conditions hold in the same frame: the user is playing,
    // and the active screen is open, out of transition and not covered by a popup. An empty name
    // accepts whichever screen is active.
    AddAction(actions, "WaitGame", [this](const Tutorial::Step& step) {
        if (GameLauncher::Manager<ProfileManager>() == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        const std::string name = Text(step, "name");
        callbackWait = [this, step, name](float) {
            ProfileManager* manager = GameLauncher::Manager<ProfileManager>();
            GUIScreen* screen = GUIScreen::ActiveSlot().get();
            if (manager == nullptr || !manager->IsUserPlay() || screen == nullptr) return;
            if (!name.empty() && !screen->IsName(name)) return;
            if (!screen->IsOpen() || screen->InTransition() || GUIPopup::ActiveSlot().get() != nullptr) return;
            callbackWait = nullptr;
            Next(step);
        };
    });
}

}  // namespace Quorvik::Engine
