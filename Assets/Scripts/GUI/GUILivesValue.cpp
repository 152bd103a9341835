#include "Assets/Scripts/GUI/GUILivesValue.h"

#include <algorithm>

#include "Vantor/Core/SceneObject.h"

void GUILivesValue::OnEditorBeforeSerialize() {
    GUIBehaviour::OnEditorBeforeSerialize();
    hearts.clear();
    if (Vantor::SceneObject* object = sceneObject())
        for (GUILivesValueText* heart : object->GetComponentsInChildren<GUILivesValueText>(true)) hearts.emplace_back(heart);
}

void GUILivesValue::UpdateValue(int32_t value, int32_t max, bool immediately, Action callback) {
    if (!immediately) EffectDecrease(heartsValue, value, max);
    SetupValue(value, max);
    if (callback) callback();
}

void GUILivesValue::SetupValue(int32_t value, int32_t max) {
    if (value == heartsValue && max == heartsMax) return;
    heartsValue = value;
    heartsMax = max;
    for (int32_t i = 0; i < static_cast<int32_t>(hearts.size()); ++i) {
        GUILivesValueText* heart = hearts[static_cast<size_t>(i)].get();
        if (heart == nullptr) continue;
        const bool shown = i < max;
        if (heart->sceneObject()->activeSelf() != shown) heart->sceneObject()->SetActive(shown);
        if (shown) heart->SetFull(i < value);
        heart->EffectWarning(shown && i < value && value == 1);
    }
}

// From the last heart down, among those below both the count and the old value: the first
// plays at once, each next one a step later; the first heart always waits one step.
void GUILivesValue::EffectDecrease(int32_t from, int32_t to, int32_t max) {
    if (to >= from) return;
    const int32_t limit = std::min(max, from);
    int32_t step = 0;
    for (int32_t i = static_cast<int32_t>(hearts.size()) - 1; i >= 0 && step < from - to; --i) {
        if (i >= limit) continue;
        if (GUILivesValueText* heart = hearts[static_cast<size_t>(i)].get()) heart->EffectDecrease(i == 0 ? 1 : step);
        ++step;
    }
}
