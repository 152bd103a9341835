#pragma once

#include "Assets/Scripts/Board/VehicleTemplates.h"

// The templates of the board's elements that are no cars: trains and carriages, stones, lucky
// boxes, arrow boards, decor and billboards. Each builds a fresh tree of its kind.
class ObstacleTemplates {
public:
    static Vantor::SceneObject* Train(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* Carriage(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* Stone(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* LuckyBox(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* ArrowBoard(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* Decor(const VehicleTemplates::Kind& kind);
    static Vantor::SceneObject* Billboard(const VehicleTemplates::Kind& kind);
    // The decor model templates a decor code chooses from.
    static std::vector<const char*> DecorModels(ElementType type);
};
