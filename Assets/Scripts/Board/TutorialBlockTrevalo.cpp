/*
 * Runs two tutorial actions as small state machines made of stored callbacks. AnimateCar may first
 * wait for a moving train, then Continue picks a vehicle, Place puts the hand on it and Watch
 * holds the step until that vehicle is no longer live. Update drives these stages by running
 * callbackAnimation and callbackWaitTrain, and each stage moves on by replacing or clearing its
 * callback. While a layer is set, popup events reach callbackPopup, which hides the hand under a
 * popup and shows it again afterwards.
 */
#include "Assets/Scripts/Board/TutorialBlockTrevalo.h"

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Runtime/Engine/App/Static/StaticTypes.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/UI/RectTransform.h"

using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::Tutorial;

namespace {

template <typename Callback, typename... Args>
void Run(const Callback& callback, Args... args) {
    // Calling an empty std::function throws, so an unset callback simply means that there is
    // nothing to do.
    if (!callback) return;
    // A copy, so the callback may replace or clear itself while it runs.
    auto copy = callback;
    copy(args...);
}

void Show(Vantor::Transform* hand, bool active) {
    if (hand != nullptr) hand->sceneObject()->SetActive(active);
}

}  // namespace

bool TutorialBlockTrevalo::RegisterTypes() {
    Quorvik::Engine::StaticTypes::Define(
        FullTypeName, {"TutorialBlockTrevalo", [] { StaticInitialize(); }, {"Quorvik.Engine.TutorialBlock"}, true});
    return true;
}

TutorialBlockTrevalo::~TutorialBlockTrevalo() { Listen(false); }

void TutorialBlockTrevalo::Listen(bool listen) {
    // Old handlers come off first whatever the argument, so Listen(true) called twice still leaves
    // one pair registered. Both handlers capture this, which is why the destructor has to remove
    // them.
    if (listening) {
        GUIPopup::Events().OnWillShow.Remove(showHandle);
        GUIPopup::Events().OnDidHide.Remove(hideHandle);
        listening = false;
    }
    if (!listen) return;
    showHandle = GUIPopup::Events().OnWillShow.Add([this](GUIPopup*) { Run(callbackPopup, true); });
    hideHandle = GUIPopup::Events().OnDidHide.Add([this](GUIPopup*) { Run(callbackPopup, false); });
    listening = true;
}

void TutorialBlockTrevalo::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    // The callbacks and the vehicle belong to a step on the old layer. Dropping them here keeps a
    // hand or a wait from that layer from running on the new one; without a layer, popup events
    // stay unheard.
    Listen(false);
    TutorialBlock::Layer(tutorialLayer);
    callbackAnimation = nullptr;
    callbackPopup = nullptr;
    callbackWaitTrain = nullptr;
    animatedVehicle = {};
    if (layer != nullptr) Listen(true);
}

void TutorialBlockTrevalo::Update(float deltaTime) {
    TutorialBlock::Update(deltaTime);
    // The animation callback runs before the wait callback. When the wait ends, Continue sets
    // callbackAnimation after this line has passed, so Place runs in the next Update.
    Run(callbackAnimation);
    Run(callbackWaitTrain);
}

void TutorialBlockTrevalo::Actions(ActionTable& actions) {
    AddAction(actions, "CheckCar", [this](const Tutorial::Step& step) { CheckCar(step); });
    AddAction(actions, "AnimateCar", [this](const Tutorial::Step& step) { AnimateCar(step); });
}

::Level* TutorialBlockTrevalo::CurrentLevel() const {
    auto* levels = Quorvik::Engine::GameLauncher::Manager<::LevelManager>();
    ::Level* board = nullptr;
    return levels != nullptr && levels->TryLevel<::Level>(board) ? board : nullptr;
}

void TutorialBlockTrevalo::CheckCar(const Tutorial::Step& step) {
    ::Level* board = CurrentLevel();
    int32_t warp = 0;
    // The target is read before the board is searched, so a step without a readable "step" value
    // is skipped even when vehicles remain.
    if (board == nullptr || !TryInt(step, "step", warp)) {
        Skip(step);
        return;
    }
    // A vehicle that has left still stands in its cells, but no longer live.
    for (const LevelTile& tile : board->RuntimeTiles().SliceElements()) {
        ElementVehicle* vehicle = nullptr;
        // One vehicle is enough: the tutorial moves to the next step and the warp target goes
        // unused.
        if (tile.TryElement(vehicle)) {
            Next(step);
            return;
        }
    }
    // Reached only when no tile yields a vehicle.
    Warp(step, warp);
}

void TutorialBlockTrevalo::AnimateCar(const Tutorial::Step& step) {
    Vantor::Transform* animation = nullptr;
    ::Level* board = CurrentLevel();
    if (layer == nullptr || !layer->FindObject(layer->Animations(), Text(step, "animation"), animation) ||
        board == nullptr) {
        Skip(step);
        return;
    }
    // The hand is used in later frames, so it is held as a Ref that is asked again each time
    // instead of as a raw pointer.
    const Vantor::Ref<Vantor::Transform> hand(animation);
    if (board->ContainsTrain() && board->IsTrainMoving()) {
        Wait(step);
        // The step is captured by value because the callback outlives this call.
        callbackWaitTrain = [this, step, hand] {
            ::Level* current = CurrentLevel();
            // A board that disappears during the wait also ends it; Continue then finds no vehicle
            // and skips the step.
            if (current != nullptr && current->IsTrainMoving()) return;
            // Cleared first so that the wait cannot fire again. Run executes a copy, so the
            // captured step and hand stay valid for the call below.
            callbackWaitTrain = nullptr;
            Continue(step, hand);
        };
        return;
    }
    Continue(step, hand);
}

void TutorialBlockTrevalo::Continue(const Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand) {
    ::Level* board = CurrentLevel();
    Vantor::Ref<ElementVehicle> chosen;
    if (board != nullptr) {
        for (const LevelTile& tile : board->RuntimeTiles().SliceElements()) {
            ElementVehicle* vehicle = nullptr;
            // The first vehicle in tile order whose BonusHintEffect() succeeds is taken, and the
            // search stops there so that no second one is asked.
            if (!tile.TryElement(vehicle) || !vehicle->BonusHintEffect()) continue;
            chosen = Vantor::Ref<ElementVehicle>(vehicle);
            break;
        }
    }
    if (chosen.get() == nullptr) {
        Skip(step);
        return;
    }
    // Placing is left to Update, which calls Place through this callback.
    callbackAnimation = [this, step, hand, chosen] { Place(step, hand, chosen); };
}

void TutorialBlockTrevalo::Place(const Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand,
                                 const Vantor::Ref<ElementVehicle>& vehicle) {
    Vantor::Transform* animation = hand.get();
    if (animation == nullptr || layer == nullptr) {
        callbackAnimation = nullptr;
        Skip(step);
        return;
    }
    // Starts from the current scale, so an axis without an option keeps its value. With only
    // opt_animation_scale_x at -1, a scale of (1, 1, 1) becomes (-1, 1, 1).
    Vantor::Vector3 scale = animation->localScale();
    float value = 0.0f;
    if (TryFloat(step, "opt_animation_scale_x", value)) scale.x = value;
    if (TryFloat(step, "opt_animation_scale_y", value)) scale.y = value;
    animation->SetLocalScale(scale);
    if (TryFloat(step, "opt_animation_rotate", value)) animation->SetLocalEulerAngles({0.0f, 0.0f, value});

    ElementVehicle* car = vehicle.get();
    Vantor::Vector3 world;
    // A vehicle that left before the hand was placed counts as done, so the step advances. A
    // position that cannot be converted takes the same path.
    if (car == nullptr || !car->RuntimeLive() ||
        !Quorvik::Engine::GUICamera::TryGameToWorld(layer->Animations(), car->transform()->position(), world)) {
        callbackAnimation = nullptr;
        Next(step);
        return;
    }
    // Only x and y follow the car; the hand keeps its own z.
    animation->SetPosition({world.x, world.y, animation->position().z});
    Show(animation, true);
    animatedVehicle = vehicle;
    callbackPopup = [hand](bool popup) { Show(hand.get(), !popup); };
    // Replaces Place with Watch, so the hand is placed once and not moved again while the vehicle
    // is watched.
    callbackAnimation = [this, step, hand, vehicle] { Watch(step, hand, vehicle); };
}

void TutorialBlockTrevalo::Watch(const Tutorial::Step& step, const Vantor::Ref<Vantor::Transform>& hand,
                                 const Vantor::Ref<ElementVehicle>& vehicle) {
    ElementVehicle* car = vehicle.get();
    if (car != nullptr && car->RuntimeLive()) return;
    // Dropped before the hand is hidden, otherwise a popup closing later would show it again.
    callbackPopup = nullptr;
    animatedVehicle = {};
    if (Vantor::Transform* animation = hand.get()) {
        // Undoes the scale and rotation options, so they do not carry over to a later step that
        // uses the same hand.
        animation->SetLocalScale({1.0f, 1.0f, 1.0f});
        animation->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        Show(animation, false);
    }
    // Cleared before Next, so a callback set in the course of that call is not wiped out here.
    callbackAnimation = nullptr;
    Next(step);
}
