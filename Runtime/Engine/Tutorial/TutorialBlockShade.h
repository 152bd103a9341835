#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

// Switches the shade and raises single elements above it.
class TutorialBlockShade : public TutorialBlockOf<TutorialBlockShade> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockShade";
    void Actions(ActionTable& actions) override;
};

}  // namespace Quorvik::Engine
