/*
 * Passes a state to each member through the null-safe helper, which skips those not alive.
 */
#include "Runtime/Engine/GUI/Colorize/GUIColorizeGroup.h"

namespace Quorvik::Engine {

void GUIColorizeGroup::ApplyState(const std::string& state) {
    for (const auto& member : colorizes) ColorizeExtension::ExtUpdateState(member.get(), state);
}

}  // namespace Quorvik::Engine
