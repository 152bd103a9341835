/*
 * Provides the tutorial actions that show pointers, drag elements along with them, and bring
 * avatars and bubbles in and out. Actions fills the table with handlers; pointer and drag handlers
 * leave a callback that Update runs, and answer their step at once. Avatar and bubble handlers go
 * through Play, which moves on when the animation ends. Attaching or detaching the layer clears
 * both callbacks and makes earlier animation ends count for nothing.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockAnimation.h"

#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

namespace {

using Direction = ICurveAnimation::Direction;

// Runs a copy because a callback may clear or replace the very slot it is stored in. Calling the
// slot directly would destroy the running function and its captures midway.
void Run(const std::function<void()>& callback) {
    if (!callback) return;
    auto copy = callback;
    copy();
}

void Show(Vantor::Transform* target, bool active) { target->sceneObject()->SetActive(active); }

// Asks for visibility in the whole hierarchy, so a part under a hidden parent counts as hidden;
// null does as well.
bool Shown(Vantor::Transform* target) { return target != nullptr && target->sceneObject()->activeInHierarchy(); }

// Unit scale and no rotation: what a pointer leaves behind once it is done.
void Rest(Vantor::Transform* animation) {
    animation->SetLocalScale({1.0f, 1.0f, 1.0f});
    animation->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
}

// The target's world x and y, the mover's own depth.
void Over(Vantor::Transform* mover, Vantor::Transform* target) {
    const Vantor::Vector3 at = target->position();
    mover->SetPosition({at.x, at.y, mover->position().z});
}

}  // namespace

void TutorialBlockAnimation::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    TutorialBlock::Layer(tutorialLayer);
    // Invalidates ends of animations already playing. One started at epoch 4 finds 5 here when it
    // ends and does nothing, so it cannot advance a step after the layer was changed.
    ++epoch;
    callbackAnimation = nullptr;
    callbackFollow = nullptr;
}

void TutorialBlockAnimation::Update(float) {
    // The slots are independent, so one pointer and one drag can run side by side. Each holds a
    // single callback, and a new one replaces the old.
    Run(callbackAnimation);
    Run(callbackFollow);
}

// Plays the animation forward to show or backward to hide, then runs done and moves to the next
// step. With no animation, or with opt_immediately true, all of that happens within this call and
// the step never waits.
void TutorialBlockAnimation::Play(const Tutorial::Step& step, AbstractAnimation* animation, bool show,
                                  const std::function<void()>& done) {
    bool immediately = false;
    // A missing or unreadable key means the animation is played.
    if (!TryBool(step, "opt_immediately", immediately)) immediately = false;
    const auto finish = [this, step, done] {
        // The extra work comes before the move, so a hide has finished by the time the following
        // step can start.
        if (done) done();
        Next(step);
    };
    if (animation == nullptr || immediately) {
        if (animation != nullptr && show) animation->End(Direction::Backward);
        if (animation != nullptr && !show) animation->Begin(Direction::Forward);
        finish();
        return;
    }
    // Comes before the animation starts, so that even an animation that ends at once reports its
    // end after the wait.
    Wait(step);
    const int32_t at = epoch;
    const auto end = [this, at, finish] {
        if (at == epoch) finish();
    };
    if (show)
        animation->Forward(end);
    else
        animation->Backward(end);
}

void TutorialBlockAnimation::Actions(ActionTable& actions) {
    // The optional scale and rotation keys of a pointer.
    const auto shape = [](const Tutorial::Step& step, Vantor::Transform* animation) {
        // Starts from the present scale, so an axis without a key keeps its value: with (1, 1, 1)
        // and only opt_animation_scale_x at -1 the result is (-1, 1, 1). Values are set, not
        // multiplied, so repeating the call on later updates changes nothing more.
        Vantor::Vector3 scale = animation->localScale();
        float value = 0.0f;
        if (TryFloat(step, "opt_animation_scale_x", value)) scale.x = value;
        if (TryFloat(step, "opt_animation_scale_y", value)) scale.y = value;
        animation->SetLocalScale(scale);
        if (TryFloat(step, "opt_animation_rotate", value)) animation->SetLocalEulerAngles({0.0f, 0.0f, value});
    };
    // Starts or stops a pointer. The step moves on at once, even if the target is not there yet;
    // the waiting goes on in the callback.
    AddAction(actions, "IsAnimationElement", [this, shape](const Tutorial::Step& step) {
        Vantor::Transform* animation = nullptr;
        bool active = false;
        if (layer == nullptr || !layer->FindObject(layer->Animations(), Text(step, "animation"), animation) ||
            !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        // Cleared only after the parameters proved usable, so a skipped step leaves a running
        // pointer alone.
        callbackAnimation = nullptr;
        if (!active) {
            // Shaping starts from the present scale, so a mirrored or enlarged pointer would
            // otherwise carry its form into a later step that names no scale.
            Rest(animation);
            Show(animation, false);
            Next(step);
            return;
        }
        Vantor::Ref<Vantor::Transform> pointer(animation);
        const std::string element = Text(step, "opt_element");
        const std::string object = Text(step, "opt_element_object");
        // First stage, run on each update until the target is found; it then replaces itself with
        // the second stage, which tracks the target.
        callbackAnimation = [this, step, shape, pointer, element, object] {
            Vantor::Transform* moving = pointer.get();
            if (moving == nullptr || layer == nullptr) {
                callbackAnimation = nullptr;
                return;
            }
            shape(step, moving);
            if (element.empty()) {
                // With no element to follow there is nothing to track, so this stage runs once and
                // the pointer stays where the scene put it.
                callbackAnimation = nullptr;
                Show(moving, true);
                Rest(moving);
                return;
            }
            Vantor::Transform* target = nullptr;
            // A pointer waits this way for its popup or screen to appear.
            if (!layer->FindCurrent(element, object, target)) return;
            // Positions the pointer while this stage has not yet shown it; showing is left to the
            // next update.
            Over(moving, target);
            Vantor::Ref<Vantor::Transform> followed(target);
            // Shared because Run calls a copy of the callback: a flag held by value would change
            // only in that copy, and the pointer would be shown again on each update.
            auto first = std::make_shared<bool>(true);
            callbackAnimation = [pointer, followed, first] {
                Vantor::Transform* at = pointer.get();
                if (at == nullptr) return;
                if (*first) {
                    *first = false;
                    Show(at, true);
                }
                // If the target is gone the pointer stays at its last position.
                if (Vantor::Transform* over = followed.get()) Over(at, over);
            };
        };
        Next(step);
    });
    // Lets an element move along with a pointer, as if dragged. Unlike the pointer action it does
    // not wait: a target that cannot be found now skips the step.
    AddAction(actions, "FollowAnimationElement", [this, shape](const Tutorial::Step& step) {
        Vantor::Transform* target = nullptr;
        Vantor::Transform* animation = nullptr;
        bool active = false;
        std::string element;
        if (layer == nullptr || !TryText(step, "element", element) ||
            !layer->FindCurrent(element, Text(step, "opt_element_object"), target) ||
            !layer->FindObject(layer->Animations(), Text(step, "animation"), animation) || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        // Must go before the target is put back, or the next update could move it away again.
        callbackFollow = nullptr;
        if (!active) {
            // Putting the target back also tells whether it was being dragged.
            if (!layer->RemoveFollowElement(target)) {
                Skip(step);
                return;
            }
            Show(animation, false);
            Next(step);
            return;
        }
        if (!layer->AddFollowElement(target)) {
            Skip(step);
            return;
        }
        Show(animation, true);
        // Read after the layer has taken the target over, so the rest position is the one the
        // target has while followed.
        const Vantor::Vector3 start = target->position();
        Over(animation, target);
        shape(step, animation);
        Vantor::Transform* part = animation;
        const std::string object = Text(step, "opt_animation_object");
        // A named part inside the pointer leads the drag; if no name is given or nothing is found,
        // the pointer as a whole leads.
        if (Vantor::Transform* found = nullptr; !object.empty() && layer->FindObject(animation, object, found)) part = found;
        Vantor::Ref<Vantor::Transform> dragged(target);
        Vantor::Ref<Vantor::Transform> mover(part);
        // Rest: the target stays at its start while the moving part is hidden. Drag: it follows
        // the part while the part is shown. A looping animation that hides its part between
        // loops lets the element spring back each loop.
        auto resting = std::make_shared<bool>(true);
        // When the part appears, the same update already moves the target onto it. When the part
        // disappears, that update only switches to rest, and the target returns to its start on
        // the next one. A destroyed part counts as hidden, so the target then rests at its start.
        callbackFollow = [dragged, mover, start, resting] {
            Vantor::Transform* at = dragged.get();
            Vantor::Transform* by = mover.get();
            if (at == nullptr) return;
            if (*resting) {
                if (!Shown(by)) {
                    at->SetPosition(start);
                    return;
                }
                *resting = false;
            }
            if (!Shown(by)) {
                *resting = true;
                return;
            }
            const Vantor::Vector3 position = by->position();
            // Keeps the target's own depth: a part at (3, 5, 9) and a target at depth 2 give (3,
            // 5, 2).
            at->SetPosition({position.x, position.y, at->position().z});
        };
        Next(step);
    });
    AddAction(actions, "ShowAvatar", [this](const Tutorial::Step& step) {
        Vantor::Transform* avatar = nullptr;
        if (layer == nullptr || !layer->FindObject(layer->Avatars(), Text(step, "avatar"), avatar)) {
            Skip(step);
            return;
        }
        // Made visible before Play, so the shared avatar animation has something to show. Other
        // avatars are left as they are.
        Show(avatar, true);
        Play(step, layer->AvatarAnimation(), true, nullptr);
    });
    // Picks bubbles by the avatars now active, so ShowAvatar has to come first. With no match no
    // bubble is switched on, yet the animation still plays and the step moves on.
    AddAction(actions, "ShowBubble", [this](const Tutorial::Step& step) {
        if (layer == nullptr) {
            Skip(step);
            return;
        }
        const std::string locale = Text(step, "locale");
        Vantor::RectTransform* avatars = layer->Avatars();
        Vantor::RectTransform* bubbles = layer->Bubbles();
        for (int32_t a = 0; avatars != nullptr && bubbles != nullptr && a < avatars->childCount(); ++a) {
            Vantor::Transform* avatar = avatars->GetChild(a);
            // Looks at the avatar's own switch, so a hidden parent does not rule it out.
            if (avatar == nullptr || !avatar->sceneObject()->activeSelf()) continue;
            for (int32_t b = 0; b < bubbles->childCount(); ++b) {
                Vantor::Transform* bubble = bubbles->GetChild(b);
                // Bubble and avatar belong together by equal object names, so renaming one of them
                // in the scene breaks the pair.
                if (bubble == nullptr || bubble->name() != avatar->name()) continue;
                auto* text = bubble->GetComponentInChildren<GUIText>(true);
                // A bubble without a text component is passed over and not shown.
                if (text == nullptr) continue;
                Show(bubble, true);
                text->Locale(locale);
            }
        }
        Play(step, layer->BubbleAnimation(), true, nullptr);
    });
    // The hides end by hiding every child of their holder, the bubbles with their texts emptied.
    const auto hiding = [this](ActionTable& table, const char* name, bool bubbles) {
        // The handler captures the block and the flag by value and not this local helper, which is
        // gone once Actions returns.
        AddAction(table, name, [this, bubbles](const Tutorial::Step& step) {
            if (layer == nullptr) {
                Skip(step);
                return;
            }
            // Children are hidden only in the done callback, so they stay visible while the
            // animation plays backward.
            Play(step, bubbles ? layer->BubbleAnimation() : layer->AvatarAnimation(), false, [this, bubbles] {
                if (layer != nullptr) HideChildren(bubbles ? layer->Bubbles() : layer->Avatars(), bubbles);
            });
        });
    };
    hiding(actions, "HideAvatar", false);
    hiding(actions, "HideBubble", true);
}

}  // namespace Quorvik::Engine
