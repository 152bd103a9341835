/*
 * Keeps a layout group in step with the pool's entries: its rectangle is stored at edit time, laid
 * out at once on waking if asked, and marked for a new layout after a pass that reports a change.
 */
#include "Runtime/Engine/GUI/GUIGroup.h"

#include "Vantor/UI/LayoutRebuilder.h"

namespace Quorvik::Engine {

void GUIGroup::OnEditorBeforeSerialize() {
    group = GetComponent<Vantor::LayoutGroup>();
    Vantor::LayoutGroup* found = group.get();
    // Without a layout group the rectangle becomes null instead of keeping an old value.
    groupRect = found != nullptr ? found->rectTransform() : nullptr;
    GUIPool::OnEditorBeforeSerialize();
}

void GUIGroup::Awake() {
    PrepareReferences();
    if (forceLayout) Vantor::LayoutRebuilder::ForceRebuildLayoutImmediate(groupRect.get());
    GUIPool::Awake();
}

void GUIGroup::OnLifecycleEnable(bool refresh) {
    GUIPool::OnLifecycleEnable(refresh);
    if (behaviourIterate) ShowItemsNow(static_cast<int32_t>(Items().size()));
}

void GUIGroup::OnLifecycleDisable(bool refresh) {
    GUIPool::OnLifecycleDisable(refresh);
    if (behaviourIterate) HideItemsNow(0);
}

void GUIGroup::FireOnChange(int32_t change) {
    GUIPool::FireOnChange(change);
    if (change != 0) Vantor::LayoutRebuilder::MarkLayoutForRebuild(groupRect.get());
}

}  // namespace Quorvik::Engine
