/*
 * Moves direction and goal between a vehicle record and its view, then turns the view and hands
 * the goal to the markers that OnEnable gathered.
 */
#include "Assets/Editor/CarEditorViewBase.h"

void CarEditorViewBase::OnEnable() {
    // Emptied first, so that enabling the view again does not list a marker twice.
    goalsViews.clear();
    for (CarGoalsEditorView* view : sceneObject()->GetComponentsInChildren<CarGoalsEditorView>(true))
        goalsViews.emplace_back(view);
}

void CarEditorViewBase::PullBase(TileElementDataBase& record) {
    // The hook receives the general record type; a record that is no vehicle leaves the view's
    // values as they are.
    if (auto* car = dynamic_cast<CarDataBase*>(&record)) {
        direction = car->Direction();
        goal = car->CarGoal();
    }
}

void CarEditorViewBase::PushBase(TileElementDataBase& record) {
    if (auto* car = dynamic_cast<CarDataBase*>(&record)) {
        car->SetDirection(direction);
        car->SetGoal(goal);
    }
}

void CarEditorViewBase::UpdateViewBase() {
    Turn(direction);
    for (const auto& view : goalsViews) {
        if (CarGoalsEditorView* markers = view.get()) markers->SetGoal(goal);
    }
}
