/*
 * Keeps materials in a list that TryState searches through AllStates by casting to
 * IColorizeMaterial. Entries share ownership of their material, and a null one is still a valid
 * entry for its state.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeAbstract.h"

namespace Quorvik::Engine {

// Materials by state.
class ColorizeMaterial : public ColorizeAbstract {
public:
    struct Data : IColorizeMaterial {
        Data() = default;
        Data(std::string state, std::shared_ptr<Vantor::Material> value)
            : colorizeState(std::move(state)), material(std::move(value)) {}
        std::string colorizeState;
        std::shared_ptr<Vantor::Material> material;
        const std::string& State() const override { return colorizeState; }
        std::shared_ptr<Vantor::Material> Material() const override { return material; }
    };

    std::vector<Data> states;

    // Points into states; adding or removing entries can leave these pointers dangling.
    std::vector<const IColorizeState*> AllStates() const override { return StatesOf(states); }
};

}  // namespace Quorvik::Engine
