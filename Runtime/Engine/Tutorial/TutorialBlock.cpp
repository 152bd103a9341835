/*
 * Supplies what the tutorial blocks share: the log sender, the list of block factories, parameter
 * parsing and the step moves. A handler reads its parameters through the Try methods, where an
 * absent key arrives as empty text, and then reports the outcome through Skip, Next, Wait or Warp.
 * Those four go through Alive, so a move reaches the layer only while the layer reports that it
 * exists.
 */
#include "Runtime/Engine/Tutorial/TutorialBlock.h"

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/ColorUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/RectTransform.h"

namespace Quorvik::Engine {

const std::string& Tutorial::Sender() {
    static const std::string sender = Dev::LogSender("Tutorial", ColorUtils::Green);
    return sender;
}

std::vector<Tutorial::Factory>& Tutorial::Blocks() {
    // Built on the first call, so blocks that register during static initialisation find the list
    // ready whatever the order of source files. It is not deleted, so it also outlasts static
    // destruction.
    static std::vector<Factory>* blocks = new std::vector<Factory>();
    return *blocks;
}

void TutorialBlock::Update(float) {}

void TutorialBlock::AddAction(ActionTable& actions, const std::string& name, Handler handler) {
    // With emplace an existing entry stays as it is; the second half of its result is false for a
    // duplicate, which leads to the error below.
    if (actions.emplace(name, std::move(handler)).second) return;
    if (auto* log = Dev::Log()) log->Error(Tutorial::Sender(), "Check logic duplicate action <" + name + ">");
}

// Only direct children are switched off, and a null holder is accepted as nothing to hide.
void TutorialBlock::HideChildren(Vantor::RectTransform* holder, bool texts) {
    if (holder == nullptr) return;
    for (int32_t i = 0; i < holder->childCount(); ++i) {
        Vantor::Transform* child = holder->GetChild(i);
        if (child == nullptr) continue;
        child->sceneObject()->SetActive(false);
        if (!texts) continue;
        if (auto* text = child->GetComponentInChildren<GUIText>(true)) text->Text(std::string());
    }
}

// The step serves only the warning text and may be null.
Tutorial::ITutorialLayer* TutorialBlock::Alive(const Tutorial::Step& stepGrade) const {
    if (layer != nullptr && layer->LayerAlive()) return layer;
    if (auto* log = Dev::Log()) log->Warning(Tutorial::Sender(), "Check lifecycle " + (stepGrade ? stepGrade->Text() : std::string()));
    return nullptr;
}

std::string TutorialBlock::Text(const Tutorial::Step& step, const std::string& key) {
    return step ? step->Item(key) : std::string();
}

bool TutorialBlock::TryBool(const Tutorial::Step& step, const std::string& key, bool& value) {
    return StringExtension::ExtTryToBool(Text(step, key), value);
}

bool TutorialBlock::TryFloat(const Tutorial::Step& step, const std::string& key, float& value) {
    return StringExtension::ExtTryToFloat(Text(step, key), value);
}

bool TutorialBlock::TryInt(const Tutorial::Step& step, const std::string& key, int32_t& value) {
    return StringExtension::ExtTryToInt(Text(step, key), value);
}

bool TutorialBlock::TryText(const Tutorial::Step& step, const std::string& key, std::string& value) {
    // The output is overwritten even on failure, so a caller's default does not survive a missing
    // key. A key present with empty text counts as missing too.
    value = Text(step, key);
    return !value.empty();
}

void TutorialBlock::ClearSelection() { Vantor::EventSystem::SetSelectedGameObject(nullptr); }

void TutorialBlock::Skip(const Tutorial::Step& stepGrade) {
    // Without a living layer the move is dropped after the warning, and the same holds for the
    // three moves below.
    if (auto* alive = Alive(stepGrade)) alive->StepSkip(stepGrade);
}

void TutorialBlock::Next(const Tutorial::Step& stepGrade) {
    if (auto* alive = Alive(stepGrade)) alive->StepNext(stepGrade);
}

void TutorialBlock::Wait(const Tutorial::Step& stepGrade) {
    if (auto* alive = Alive(stepGrade)) alive->StepWait(stepGrade);
}

void TutorialBlock::Warp(const Tutorial::Step& stepGrade, int32_t warpStep) {
    if (auto* alive = Alive(stepGrade)) alive->StepWarp(stepGrade, warpStep);
}

}  // namespace Quorvik::Engine
