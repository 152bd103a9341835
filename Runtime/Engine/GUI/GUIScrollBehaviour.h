#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Vantor/UI/ScrollRect.h"

namespace Quorvik::Engine {

// Puts an engine scroll view at a fixed normalized position when it wakes, is enabled or is
// disabled (a list that opens at its top, for example).
class GUIScrollBehaviour : public GUIBehaviour {
public:
    // Tens give the vertical position, units the horizontal one (or the reverse, as named);
    // 1 down or left, 2 middle, 3 up or right.
    enum class Behaviour : int32_t {
        None = 0,
        VerticalDown = 11,
        VerticalMiddle = 12,
        VerticalUp = 13,
        HorizontalLeft = 21,
        HorizontalMiddle = 22,
        HorizontalRight = 23,
        VerticalDownAndHorizontalLeft = 111,
        VerticalDownAndHorizontalMiddle = 112,
        VerticalDownAndHorizontalRight = 113,
        VerticalMiddleAndHorizontalLeft = 121,
        VerticalMiddleAndHorizontalMiddle = 122,
        VerticalMiddleAndHorizontalRight = 123,
        VerticalUpAndHorizontalLeft = 131,
        VerticalUpAndHorizontalMiddle = 132,
        VerticalUpAndHorizontalRight = 133,
        HorizontalLeftAndVerticalDown = 211,
        HorizontalLeftAndVerticalMiddle = 212,
        HorizontalLeftAndVerticalUp = 213,
        HorizontalMiddleAndVerticalDown = 221,
        HorizontalMiddleAndVerticalMiddle = 222,
        HorizontalMiddleAndVerticalUp = 223,
        HorizontalRightAndVerticalDown = 231,
        HorizontalRightAndVerticalMiddle = 232,
        HorizontalRightAndVerticalUp = 233,
    };

    GUIScrollBehaviour() = default;
    GUIScrollBehaviour(const GUIScrollBehaviour& other)
        : GUIBehaviour(other), scroll(other.scroll), onAwake(other.onAwake), onEnable(other.onEnable), onDisable(other.onDisable) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIScrollBehaviour>(*this); }

    Vantor::Ref<Vantor::ScrollRect> scroll;
    Behaviour onAwake = Behaviour::None;
    Behaviour onEnable = Behaviour::None;
    Behaviour onDisable = Behaviour::None;

    // Sets the axes the value names, the first-named first; nothing without a view or for None.
    static void Apply(Vantor::ScrollRect* view, Behaviour behaviour);

    // Takes the scroll view of this object.
    void OnEditorBeforeSerialize() override;

protected:
    void Awake() override;
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
};

}  // namespace Quorvik::Engine
