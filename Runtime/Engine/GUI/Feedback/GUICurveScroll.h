#pragma once

#include <memory>

#include "Runtime/Engine/GUI/Feedback/GUICurve.h"
#include "Runtime/Engine/GUI/GUIScroll.h"

namespace Quorvik::Engine {

// Press curves on the content of a scroll view's pressed entry; a new press ends the curve of
// the entry pressed before.
class GUICurveScroll : public GUICurve {
public:
    GUICurveScroll() = default;
    GUICurveScroll(const GUICurveScroll& other) : GUICurve(other), scroll(other.scroll) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICurveScroll>(*this); }

    Vantor::Ref<GUIScroll> scroll;
    GUIScroll* Scroll() const { return scroll.get(); }

    // Takes the scroll view of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;

private:
    void React(GUIFeedbackKind kind, Vantor::Component* served);
};

}  // namespace Quorvik::Engine
