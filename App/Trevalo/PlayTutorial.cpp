/*
 * Lets the tutorial steps that end by themselves run out before the player's next command, and
 * prints what the avatar on screen says. Handlers on the overlay's static events keep the current
 * step's action name; Pending weighs it with the overlay's own state, and Settle steps frames on
 * that answer. Draw uses none of this state and reads the scene afresh.
 */
#include "App/Trevalo/PlayTutorial.h"

#include "App/Trevalo/PlayInterface.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Tutorial/GUILayerTutorial.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::GUILayerTutorial;


GUILayerTutorial* Layer() { return GUILayerTutorial::Overlay(); }

// The first active child of the holder.
Vantor::Transform* Shown(Vantor::Transform* holder) {
    if (holder == nullptr || !holder->sceneObject()->activeInHierarchy()) return nullptr;
    // The holder is active in the hierarchy here, so a child's own flag is enough to tell that it
    // shows.
    for (int32_t i = 0; i < holder->childCount(); ++i)
        if (Vantor::Transform* child = holder->GetChild(i); child->sceneObject()->activeSelf()) return child;
    return nullptr;
}

}  // namespace

PlayTutorial::PlayTutorial() {
    // Both handlers capture this, so they must be removed before the object goes; the destructor
    // does it by the kept handles.
    processed = GUILayerTutorial::OnProcess().Add([this](const Quorvik::Engine::Tutorial::ITutorialStep* step) {
        action = step != nullptr ? step->Action() : std::string();
        ++moves;
    });
    completed = GUILayerTutorial::OnComplete().Add([this](const Quorvik::Engine::Tutorial::ITutorialStep*) {
        action.clear();
        ++moves;
    });
}

PlayTutorial::~PlayTutorial() {
    GUILayerTutorial::OnProcess().Remove(processed);
    GUILayerTutorial::OnComplete().Remove(completed);
}

bool PlayTutorial::Pending() const {
    GUILayerTutorial* layer = Layer();
    if (layer == nullptr) return false;
    // The waits the frames end by themselves: time, and the game coming to rest on a screen,
    // unless a popup waits for the player.
    if (layer->StepDue() || action == "WaitTime") return true;
    // An open popup makes this false: more frames would not close it, and Settle would run to its
    // limit.
    return action == "WaitGame" && Quorvik::Engine::GUIPopup::ActiveSlot().get() == nullptr;
}

void PlayTutorial::Settle(const Frames& frames) const {
    // Pending is asked again before each frame, since a frame may process a step and change the
    // action.
    for (int32_t frame = 0; frame < SettleFrames && Pending() && !Vantor::Player::stopped(); ++frame) frames(1);
}

void PlayTutorial::Draw(std::ostream& out) {
    GUILayerTutorial* layer = Layer();
    if (layer == nullptr || !layer->sceneObject()->activeInHierarchy()) return;
    Vantor::Transform* avatar = Shown(layer->Avatars());
    if (avatar == nullptr) return;
    // The avatar's bubble bears its name.
    std::string said;
    if (Vantor::Transform* bubbles = layer->Bubbles(); bubbles != nullptr && bubbles->sceneObject()->activeInHierarchy())
        for (int32_t i = 0; i < bubbles->childCount(); ++i) {
            Vantor::Transform* bubble = bubbles->GetChild(i);
            // Bubble and avatar are paired by name; without a match the text stays empty and the
            // line is still printed.
            if (!bubble->sceneObject()->activeSelf() || bubble->name() != avatar->name()) continue;
            if (auto* text = bubble->GetComponentInChildren<Quorvik::Engine::GUIText>(true)) said = text->Text();
        }
    out << "Tutorial: " << PlayInterface::Plain(said) << "\n";
    out << "  a tap anywhere goes on\n";
}

}  // namespace Trevalo
