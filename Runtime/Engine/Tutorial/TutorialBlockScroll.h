#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

class GUIScroll;
class GUIScrollItem;

// Blocks, picks and waits on the items of scroll views.
class TutorialBlockScroll : public TutorialBlockOf<TutorialBlockScroll> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockScroll";

    ~TutorialBlockScroll() override;
    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Update(float deltaTime) override;
    void Actions(ActionTable& actions) override;

private:
    // The scroll view the step's element names in the GUI on screen, else null.
    GUIScroll* FindScroll(const Tutorial::Step& step) const;
    void Unlisten();

    std::function<void()> callbackUpdate;
    std::function<void(GUIScrollItem*)> callbackScroll;
    std::vector<std::function<void()>> unlisten;
};

}  // namespace Quorvik::Engine
