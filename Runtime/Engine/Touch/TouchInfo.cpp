/*
 * Snapshots a raw touch or a mouse press, then carries its positions forward while the id and
 * start position stay.
 */
#include "Runtime/Engine/Touch/TouchInfo.h"

namespace Quorvik::Engine {

const TouchInfo TouchInfo::Zero{};

TouchInfo::TouchInfo(const Vantor::Touch& touch)
    : ID(touch.fingerId),
      Phase(touch.phase),
      Delta(touch.deltaPosition),
      CurrentPosition(touch.position),
      PreviousPosition(touch.position),
      StartPosition(touch.position) {}

TouchInfo::TouchInfo(Vantor::Vector2 position, int32_t id)
    : ID(id), CurrentPosition(position), PreviousPosition(position), StartPosition(position) {}

void TouchInfo::UpdatePosition(Vantor::Vector2 position) {
    // The old position is saved before it is overwritten. Moving from x 10 to 14 gives a Delta of
    // -4, against the motion.
    PreviousPosition = CurrentPosition;
    Delta = CurrentPosition - position;
    CurrentPosition = position;
}

void TouchInfo::UpdateInfo(const TouchInfo& other) {
    UpdatePosition(other.CurrentPosition);
    UpdatePhase(other.Phase);
}

}  // namespace Quorvik::Engine
