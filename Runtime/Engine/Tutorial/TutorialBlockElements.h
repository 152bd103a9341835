#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

// Hides, shows, blocks and isolates elements of the GUI on screen through the element maps.
class TutorialBlockElements : public TutorialBlockOf<TutorialBlockElements> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockElements";
    void Actions(ActionTable& actions) override;

private:
    // The element (and the object below it) in the active screen, popup or HUD.
    bool FindOnScreen(const std::string& element, const std::string& object, Vantor::Transform*& found,
                      const std::function<bool(Vantor::Transform*)>& accept = nullptr) const;
};

}  // namespace Quorvik::Engine
