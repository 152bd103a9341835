#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUILivesValueText.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

// The hearts left of a level counted in lives: one heart per life in all, full while left;
// losses play each lost heart's effect one step after another.
class GUILivesValue : public Quorvik::Engine::GUIBehaviour {
public:
    using Action = std::function<void()>;

    std::vector<Vantor::Ref<GUILivesValueText>> hearts;
    int32_t heartsValue = 0;
    int32_t heartsMax = 0;

    GUILivesValue() = default;
    GUILivesValue(const GUILivesValue& other) : GUIBehaviour(other), hearts(other.hearts) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILivesValue>(*this); }

    // The callback runs at once; the effects are not waited for.
    void UpdateValue(int32_t value, int32_t max, bool immediately, Action callback);
    void SetupValue(int32_t value, int32_t max);

    // Takes the hearts below the element, inactive ones too, in display order.
    void OnEditorBeforeSerialize() override;

private:
    void EffectDecrease(int32_t from, int32_t to, int32_t max);
};
