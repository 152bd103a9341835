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

    PopupHandler callbackDidShowPopup;
    PopupHandler callbackWillShowPopup;
    PopupHandler callbackWillHidePopup;
    PopupHandler callbackDidHidePopup;
    ScreenHandler callbackShowScreen;
    ScreenHandler callbackHideScreen;
    std::vector<std::function<void()>> detach;
};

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

// Switches the shade and raises single elements above it.
class TutorialBlockShade : public TutorialBlockOf<TutorialBlockShade> {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.TutorialBlockShade";
    void Actions(ActionTable& actions) override;
};

}  // namespace Quorvik::Engine
