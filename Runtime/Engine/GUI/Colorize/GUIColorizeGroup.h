#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/GUIColorizeBehaviour.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// Fans one state out to its colourisers, in list order; each applies at its own next update.
class GUIColorizeGroup : public GUIColorizeAbstract {
public:
    GUIColorizeGroup() = default;
    GUIColorizeGroup(const GUIColorizeGroup& other) : GUIColorizeAbstract(other), colorizes(other.colorizes) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIColorizeGroup>(*this); }

    std::vector<Vantor::Ref<GUIColorizeBehaviour>> colorizes;

protected:
    void ApplyState(const std::string& state) override;
};

}  // namespace Quorvik::Engine
