#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIVibrate.h"
#include "Runtime/Engine/GUI/GUIScroll.h"

namespace Quorvik::Engine {

// Ticks the interactions of a scroll view's entries, passing the entry.
class GUIVibrateScroll : public GUIVibrate {
public:
    GUIVibrateScroll() = default;
    GUIVibrateScroll(const GUIVibrateScroll& other) : GUIVibrate(other), scroll(other.scroll) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIVibrateScroll>(*this); }

    Vantor::Ref<GUIScroll> scroll;
    GUIScroll* Scroll() const { return scroll.get(); }

    // Takes the control of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
};

}  // namespace Quorvik::Engine
