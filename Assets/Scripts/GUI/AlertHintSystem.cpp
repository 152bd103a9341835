/*
 * Reparents a hint handed out by the base pool; a null hint, or one without a scene object,
 * returns unmoved.
 */
#include "Assets/Scripts/GUI/AlertHintSystem.h"

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

Quorvik::Engine::EffectHintText* AlertHintSystem::PopItem() {
    Quorvik::Engine::EffectHintText* item = EffectHintSystem::PopItem();
    if (item != nullptr && item->sceneObject() != nullptr) item->sceneObject()->transform()->SetParent(Hints(), true);
    return item;
}
