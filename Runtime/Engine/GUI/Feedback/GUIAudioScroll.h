#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIAudio.h"
#include "Runtime/Engine/GUI/GUIScroll.h"

namespace Quorvik::Engine {

// Plays the interaction sounds of a scroll view's entries, passing the entry.
class GUIAudioScroll : public GUIAudio {
public:
    GUIAudioScroll() = default;
    GUIAudioScroll(const GUIAudioScroll& other) : GUIAudio(other), scroll(other.scroll) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAudioScroll>(*this); }

    Vantor::Ref<GUIScroll> scroll;
    GUIScroll* Scroll() const { return scroll.get(); }

    // Takes the control of this object when none is set.
    void OnEditorBeforeSerialize() override;

protected:
    void OnLifecycleEnable(bool refresh) override;
};

}  // namespace Quorvik::Engine
