#pragma once

#include <string>
#include <vector>

#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Physics/Collider.h"
#include "tests/Assets/Scripts/Board/BoardKit.h"

namespace GameTests {

// A board drawn from its cell strings, for the kinds the character drawing has no letter for.
inline void LoadCells(BoardKit& kit, const std::vector<std::vector<std::string>>& rows, int32_t moves,
                      int32_t lives = 0) {
    kit.board = std::make_shared<BuilderSettings::Builder>();
    ASSERT_TRUE(BuilderSettings::TryLevel(rows, *kit.board));
    kit.Restart(moves, lives, true);
}

// Every element of the class on the board, in the level's order.
template <typename T>
std::vector<T*> ElementsOf(const BoardKit& kit) {
    std::vector<T*> found;
    for (const auto& entry : kit.level->RuntimeElements()) {
        if (auto* element = dynamic_cast<T*>(entry.get())) found.push_back(element);
    }
    return found;
}

// The car's body touches elements on its way: a trigger on the element layer riding with its
// body, unless its template already brings one.
inline void BodyTrigger(ElementVehicle* car) {
    ASSERT_NE(car, nullptr);
    const int32_t element = Quorvik::Engine::LayerType::Default().Index();
    for (auto* collider : car->sceneObject()->GetComponentsInChildren<Vantor::Collider>(true)) {
        if (collider->sceneObject()->layer() == element) return;
    }
    Vantor::SceneObject* body = Vantor::SceneObject::Create("BodyTrigger", car->root.get());
    body->SetLayer(element);
    auto* box = body->AddComponent<Vantor::BoxCollider>();
    box->SetIsTrigger(true);
    box->SetCenter(Vantor::Vector3(0.0f, 0.5f, -0.5f));
    box->SetSize(Vantor::Vector3(0.8f, 1.0f, 1.8f));
    body->AddComponent<Quorvik::Engine::ColliderProxy>()->SetProxy(car->sceneObject());
}

}  // namespace GameTests
