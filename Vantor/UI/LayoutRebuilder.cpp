/*
 * Keeps a list of rectangles marked for layout until TakeMarked hands it over, and separately runs
 * immediate rebuilds, which leave the marks alone.
 */
#include "Vantor/UI/LayoutRebuilder.h"

#include <utility>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/SubtreeComponents.h"
#include "Vantor/UI/LayoutGroup.h"

namespace Vantor {
namespace {

std::vector<Ref<RectTransform>>& Marked() {
    // Never deleted, so marks can still be made while static objects are destroyed at exit.
    static auto* marked = new std::vector<Ref<RectTransform>>();
    return *marked;
}

// The layout groups under the last few rectangles rebuilt: a canvas is rebuilt often, its tree
// seldom changes.
SubtreeComponents<LayoutGroup, 8>& Groups() {
    static auto* groups = new SubtreeComponents<LayoutGroup, 8>();
    return *groups;
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!Object::IsAlive(rect)) return;
    for (const auto& entry : Marked())
        if (entry.get() == rect) return;
    Marked().emplace_back(rect);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!Object::IsAlive(rect) || rect->sceneObject() == nullptr) return;
    const auto groups = Groups().Of(rect->sceneObject());
    // Walked backwards to reach the deepest groups first, which relies on parents being listed
    // before their children.
    for (auto it = groups->rbegin(); it != groups->rend(); ++it)
        if (LayoutGroup* group = it->get()) group->SetLayout();
}

// The list is left empty, so marks made while the caller works through the result start a new one.
std::vector<Ref<RectTransform>> LayoutRebuilder::TakeMarked() { return std::exchange(Marked(), {}); }

int32_t LayoutRebuilder::MarkedCount() { return static_cast<int32_t>(Marked().size()); }

void LayoutRebuilder::Reset() {
    Marked().clear();
    Groups().Clear();
}

}  // namespace Vantor
