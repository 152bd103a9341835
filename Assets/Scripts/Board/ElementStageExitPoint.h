#pragma once

#include <memory>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/ElementStageExitPointModel.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Frame/Routine.h"

// The marker of where a stage leads on: once a stage vehicle's intro has ended it shows a bubble
// with an arrow in its look direction, and keeps it wanted over a stop or a re-fit.
class ElementStageExitPoint : public Element {
public:
    static constexpr float BubbleShowDelay = 0.2f;
    static constexpr const char* ModelName = "Model";

    ElementStageExitPoint() = default;
    ElementStageExitPoint(const ElementStageExitPoint& other);
    ~ElementStageExitPoint() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementStageExitPoint>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void StartElement() override;
    void StopElement() override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::StageExitPoint; }
    void LevelFitted() override;

    void ShowBubble(bool animate);
    void HideBubble();
    void CancelPendingShow();
    void OnAnyStageIntroFinished();
    Vantor::Routine ShowBubbleDelayed();
    bool IsShowPending() const;

    // The template: the marker with its model.
    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind);

    Vantor::Ref<ElementStageExitPointModel> model;
    Vantor::RoutineHandle showDelayRoutine;
    bool bubbleRequested = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unsubscribe();

    Vantor::EventHandle introHandle;
    bool copied = false;
};
