#pragma once

#include <memory>

#include "Assets/Scripts/Profile/Settings/BoostType.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// A marker shown while a timed boost runs; it reads the boost when enabled and keeps that
// answer until the next enable.
class GUIHintBoost : public Quorvik::Engine::GUIBehaviour {
public:
    GUIHintBoost() = default;
    GUIHintBoost(const GUIHintBoost& other) : GUIBehaviour(other), content(other.content), type(other.type) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIHintBoost>(*this); }

    Vantor::Ref<Vantor::RectTransform> content;
    BoostType type = BoostType::SeasonReward;

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};
