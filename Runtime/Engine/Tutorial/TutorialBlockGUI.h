/*
 * Pairs one callback field per GUI event with a list of removers, so the subscriptions stay fixed
 * while a waiting step only fills a field.
 */
#pragma once

#include <functional>
#include <vector>

#include "Runtime/Engine/Tutorial/TutorialBlock.h"

namespace Quorvik::Engine {

class GUIPopup;
class GUIScreen;

// Shows and hides screens and popups and waits for them to appear or go.
class TutorialBlockGUI : public TutorialBlockOf<TutorialBlockGUI> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockGUI";
    using PopupHandler = std::function<void(GUIPopup*)>;
    using ScreenHandler = std::function<void(GUIScreen*)>;

    ~TutorialBlockGUI() override;
    void Layer(Tutorial::ITutorialLayer* tutorialLayer) override;
    void Actions(ActionTable& actions) override;

private:
    void Attach(bool attach);

    // Empty unless a wait has armed it; the wait's callback empties it again.
    PopupHandler callbackDidShowPopup;
    PopupHandler callbackWillShowPopup;
    PopupHandler callbackWillHidePopup;
    PopupHandler callbackDidHidePopup;
    ScreenHandler callbackShowScreen;
    ScreenHandler callbackHideScreen;
    // One remover per subscription made by Attach(true); run and emptied by Attach(false).
    std::vector<std::function<void()>> detach;
};

}  // namespace Quorvik::Engine
