#pragma once

#include <cstdint>

#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Vantor/Math/AnimationCurve.h"

namespace Quorvik::Engine {

// A curve of one or two times and zero, one or two keyframe shapes, chosen by its type.
class UniversalCurve : public AbstractCurve {
public:
    enum class Type : int32_t {
        OneTime = 0,
        TwoTime = 1,
        OneTimeAndOneCurve = 2,
        TwoTimeAndOneCurve = 3,
        OneTimeAndTwoCurve = 4,
        TwoTimeAndTwoCurve = 5,
        OneCurve = 6,
        TwoCurve = 7,
    };

    // The serialised names of the fields, for the editor.
    static constexpr const char* EditorTypeProperty = "type";
    static constexpr const char* EditorForwardTimeProperty = "forwardTime";
    static constexpr const char* EditorBackwardTimeProperty = "backwardTime";
    static constexpr const char* EditorForwardCurveProperty = "forwardCurve";
    static constexpr const char* EditorBackwardCurveProperty = "backwardCurve";

    Type type = Type::OneTime;
    float forwardTime = 1.0f;
    float backwardTime = 1.0f;
    Vantor::AnimationCurve forwardCurve = Vantor::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Vantor::AnimationCurve backwardCurve = Vantor::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

    Type CurveType() const { return type; }

    // Curve-only types last 0 s: they are shown through Sample, Shot, Begin and End.
    float Time(Direction direction) override;
    Frame Playback(Direction direction, PercentValue factor) override;
};

}  // namespace Quorvik::Engine
