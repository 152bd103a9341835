/*
 * Finds the topmost raycast target under a screen point by walking the transform tree in drawing
 * order. Raycast starts one walk at the set root, or one for each root object of the active scene,
 * and the walks share a single Hit that better candidates overwrite.
 */
#include "Vantor/UI/GraphicRaycaster.h"

#include "Vantor/Core/Scene.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RectTransformUtility.h"

namespace Vantor {

namespace {

struct Hit {
    SceneObject* object = nullptr;
    int32_t order = 0;
};

// Depth first in drawing order, so the last hit of the highest sorting order is the topmost.
void Walk(Transform* transform, Vector2 screen, const Camera* camera, int32_t order, Hit& hit) {
    SceneObject* object = transform->sceneObject();
    if (object == nullptr || !object->activeInHierarchy()) return;
    // A group counts only while enabled; a disabled one lets the ray through to its subtree.
    if (const auto* group = object->GetComponent<CanvasGroup>(); group != nullptr && group->enabled() &&
                                                                  !group->blocksRaycasts())
        return;
    // The order is passed by value, so an override reaches this object and its descendants but not
    // its siblings.
    if (const auto* canvas = object->GetComponent<Canvas>(); canvas != nullptr && canvas->enabled() &&
                                                              canvas->overrideSorting())
        order = canvas->sortingOrder();
    const auto* graphic = object->GetComponent<Graphic>();
    // An equal order replaces the earlier hit because it is drawn later. After a hit at order 5, a
    // later graphic at 5 wins and one at 0 is ignored.
    if (const auto* rect = dynamic_cast<const RectTransform*>(transform);
        rect != nullptr && graphic != nullptr && graphic->isActiveAndEnabled() && graphic->raycastTarget() &&
        (hit.object == nullptr || order >= hit.order)) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local) &&
            rect->rect().Contains(local))
            hit = {object, order};
    }
    // Children are tried even when the parent was missed, as they may reach outside its rectangle.
    for (int32_t i = 0; i < transform->childCount(); ++i) Walk(transform->GetChild(i), screen, camera, order, hit);
}

}  // namespace

SceneObject* GraphicRaycaster::Raycast(Vector2 screen) const {
    if (!isActiveAndEnabled()) return nullptr;
    Hit hit;
    if (Transform* start = root.get()) {
        Walk(start, screen, eventCamera.get(), 0, hit);
        return hit.object;
    }
    for (SceneObject* object : SceneManager::GetActiveScene().GetRootObjects())
        Walk(object->transform(), screen, eventCamera.get(), 0, hit);
    return hit.object;
}

}  // namespace Vantor
