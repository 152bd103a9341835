/*
 * Keeps the widgets and the items last handed to them side by side, matched by index.
 */
#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Features/ProfileMonthlyMonth.h"
#include "Assets/Scripts/GUI/GUIElementMonthlyProgressItem.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/Core/Ref.h"

// The window of the monthly track centred on its current item, one widget per position.
class GUIElementMonthlyProgress : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIElementMonthlyProgress";

    std::vector<Vantor::Ref<GUIElementMonthlyProgressItem>> guiItems;
    // Refilled by each Setup; the shared pointers keep the shown items alive meanwhile.
    std::vector<std::shared_ptr<ProfileMonthlyProgressItem>> profilesRange;

    std::unique_ptr<Vantor::Component> Clone() const override {
        auto copy = std::make_unique<GUIElementMonthlyProgress>(*this);
        // The member copy would share the source's items, so a clone starts empty until its own
        // Setup.
        copy->profilesRange.clear();
        return copy;
    }

    void Setup(const ProfileMonthlyMonth* month);
};
