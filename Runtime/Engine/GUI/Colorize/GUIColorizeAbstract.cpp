/*
 * Applies a changed state, recording it first so that State() is current inside ApplyState.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeAbstract.h"

namespace Quorvik::Engine {

void GUIColorizeAbstract::UpdateState(const std::string& state) {
    if (state == stateCurrent) return;
    stateCurrent = state;
    ApplyState(state);
}

}  // namespace Quorvik::Engine
