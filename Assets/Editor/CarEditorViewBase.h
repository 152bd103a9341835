#pragma once

#include <vector>

#include "Assets/Editor/CarDataBase.h"
#include "Assets/Editor/CarGoalsEditorView.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

// The part every vehicle view shares: it turns to the car's direction and shows its goal on
// every goal marker among its children.
class CarEditorViewBase : public TileElementEditorViewBase {
public:
    Quorvik::Engine::Direction2D direction = Quorvik::Engine::Direction2D::Up;
    CarGoalType goal = CarGoalType::Forward;
    std::vector<Vantor::Ref<CarGoalsEditorView>> goalsViews;

protected:
    void OnEnable() override;
    void PullBase(TileElementDataBase& record) override;
    void PushBase(TileElementDataBase& record) override;
    void UpdateViewBase() override;
};

// A vehicle view of one record class.
template <typename Record>
class CarEditorViewOf : public TileElementEditorView<Record, CarEditorViewBase> {};
