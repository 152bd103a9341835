#pragma once

#include <utility>
#include <vector>

#include "Assets/Editor/CarGoalType.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

// A goal marker of a vehicle view: one object per goal, the car's own shown.
class CarGoalsEditorView : public Vantor::Cloneable<CarGoalsEditorView, Vantor::Behaviour> {
public:
    std::vector<std::pair<CarGoalType, Vantor::Ref<Vantor::SceneObject>>> goalViews;

    void SetGoal(CarGoalType goal) {
        for (auto& [type, object] : goalViews) {
            if (Vantor::SceneObject* shown = object.get()) shown->SetActive(type == goal);
        }
    }
};
