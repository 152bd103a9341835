#pragma once

#include "Assets/Editor/CarGoalType.h"
#include "Assets/Editor/TileElementDataBase.h"

// The base of every vehicle record: where it looks and where it goes.
class CarDataBase : public TileElementDirectionData<CarDataBase> {
public:
    CarGoalType goal = CarGoalType::Forward;

    CarGoalType CarGoal() const { return goal; }
    void SetGoal(CarGoalType value) { Store(goal, value); }
};
