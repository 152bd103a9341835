/*
 * Fits a row of money widgets to a cost and then shows the bubble. The widget list is rebuilt when
 * the editor serializes; enable and disable both prepare the row with the empty cost, so an
 * earlier reward does not carry over.
 */
#include "Assets/Scripts/GUI/GUIBubbleMoney.h"

#include <utility>

#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

void GUIBubbleMoney::OnEditorBeforeSerialize() {
    GUIBubble::OnEditorBeforeSerialize();
    values.clear();
    for (GUIMoney* money : sceneObject()->GetComponentsInChildren<GUIMoney>(true)) values.emplace_back(money);
}

void GUIBubbleMoney::Prepare(const CostValue& cost) {
    // Walks the list from last to first; references that no longer resolve are skipped.
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        GUIMoney* widget = it->get();
        if (widget == nullptr) continue;
        MoneyValue money;
        const bool has = cost.TryMoney(widget->Type(), money);
        if (widget->sceneObject()->activeSelf() != has) widget->sceneObject()->SetActive(has);
        if (has) widget->UpdateValue(money, false, nullptr);
    }
}

void GUIBubbleMoney::Show(const CostValue& cost, bool immediately, Action callback) {
    // The row is set before the bubble starts to appear.
    Prepare(cost);
    GUIBubble::Show(immediately, std::move(callback));
}

void GUIBubbleMoney::OnLifecycleEnable(bool refresh) {
    GUIBubble::OnLifecycleEnable(refresh);
    Prepare(CostValue::None);
}

void GUIBubbleMoney::OnLifecycleDisable(bool refresh) {
    Prepare(CostValue::None);
    GUIBubble::OnLifecycleDisable(refresh);
}
