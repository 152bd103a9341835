#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/UI/RectTransform.h"

// The stage progress of a staged level: one cell per stage, the passed ones complete, the one
// played current, the rest incomplete.
class GUIStageLevelIndicator : public Quorvik::Engine::GUIBehaviour {
public:
    Vantor::Ref<Vantor::RectTransform> root;
    std::vector<Vantor::Ref<GUIStageLevelIndicatorCell>> cells;

    GUIStageLevelIndicator() = default;
    GUIStageLevelIndicator(const GUIStageLevelIndicator& other) : GUIBehaviour(other), root(other.root), cells(other.cells) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIStageLevelIndicator>(*this); }

    // currentLevel counts from 1.
    void SetProgress(int32_t maxLevel, int32_t currentLevel);
    void Hide();

    // Takes the cells below the root, inactive ones too, in order.
    void OnEditorBeforeSerialize() override;
};
