#include "Runtime/Engine/Tutorial/TutorialBlock.h"

#include "Runtime/Engine/Dev/DevLog.h"
#include "Runtime/Engine/Values/ColorUtils.h"

namespace Quorvik::Engine {

const std::string& Tutorial::Sender() {
    static const std::string sender = Dev::LogSender("Tutorial", ColorUtils::Green);
    return sender;
}

std::vector<Tutorial::Factory>& Tutorial::Blocks() {
    static std::vector<Factory>* blocks = new std::vector<Factory>();
    return *blocks;
}

void TutorialBlock::Update(float) {}

void TutorialBlock::AddAction(ActionTable& actions, const std::string& name, Handler handler) {
    if (actions.emplace(name, std::move(handler)).second) return;
    if (auto* log = Dev::Log()) log->Error(Tutorial::Sender(), "Check logic duplicate action <" + name + ">");
}

Tutorial::ITutorialLayer* TutorialBlock::Alive(const Tutorial::Step& stepGrade) const {
    if (layer != nullptr && layer->LayerAlive()) return layer;
    if (auto* log = Dev::Log()) log->Warning(Tutorial::Sender(), "Check lifecycle " + (stepGrade ? stepGrade->Text() : std::string()));
    return nullptr;
}

void TutorialBlock::Skip(const Tutorial::Step& stepGrade) {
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
