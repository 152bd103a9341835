#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Dev/Facade/IDevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevWindow.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/UI/GUI.h"

namespace Quorvik::Engine {

// The developer menu on screen: rebuilt from the registered page builders after every frame's
// updates while enabled, and drawn by the immediate-mode GUI as one window of buttons and labels
// under a back button "<-". Levels: page list, page contents, sub-window.
class DevGlobalMenu : public GameBehaviour, public IDevDebug, public IDevMenu, public IDevWindow {
public:
    using WindowBuilder = std::function<void(IDevWindow&)>;
    // Runs a button (no window) or yields a window's builder.
    using ElementCallback = std::function<WindowBuilder()>;

    struct Entry {
        int32_t key = 0;
        std::string label;
        bool clickable = false;
    };
    struct Level {
        std::vector<Entry> entries;
        std::function<void(int32_t)> select;
        std::function<Vantor::Vector2()> getScroll;
        std::function<void(Vantor::Vector2)> setScroll;
        std::string title;
        std::function<void()> back;
    };

    // The page dispatcher and the close callback, set by the developer service every frame.
    std::pair<Dev::DevMenu::Builder, std::function<void()>> dev;

    std::vector<std::pair<std::string, std::vector<std::function<void(IDevMenu&)>>>> callbackGroups;
    std::optional<std::string> selectGroup;
    std::vector<std::pair<int32_t, std::pair<std::string, ElementCallback>>> callbackGroupElements;
    int32_t selectGroupElement = 0;
    std::vector<std::pair<int32_t, std::pair<std::string, std::function<void()>>>> callbackWindowElements;
    int32_t selectWindowElement = 0;
    Vantor::Vector2 menuScrollGroup;
    Vantor::Vector2 menuScrollElement;
    Vantor::Vector2 menuScrollWindow;
    Level menu;

    float guiWidth = 0.0f;
    float guiHeight = 0.0f;
    float guiStep = 0.0f;
    float guiSizeScroll = 0.0f;
    int32_t guiSize = 0;
    Vantor::Color guiColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vantor::Rect guiRectMain;
    Vantor::Rect guiRectWindow;
    Vantor::GUIStyle guiStyleMenu;
    Vantor::GUIStyle guiStyleScrollBarV;
    Vantor::GUIStyle guiStyleScrollBarH;
    Vantor::GUIStyle guiStyleScrollThumbV;
    Vantor::GUIStyle guiStyleScrollThumbH;
    Vantor::GUIStyle guiStyleWindowButton;
    Vantor::GUIStyle guiStyleWindowLabel;

    void Menu(const std::string& group, std::function<void(IDevMenu&)> callback) override;
    // One override serves the page and the sub-window: what it adds depends on the level being
    // built.
    void Button(const std::string& text, std::function<void()> callback, const std::string& callerFile,
                int32_t callerLine) override;
    void Window(const std::string& text, std::function<void(IDevWindow&)> callback, const std::string& callerFile,
                int32_t callerLine) override;
    void Label(const std::string& text, const std::string& callerFile, int32_t callerLine) override;

    // The element key: 1234, then ·42 + the label's, the path's and the line's values, wrapping.
    static int32_t GuiHash(const std::string& text, const std::string& callerFile, int32_t callerLine);
    // A string hash stable within (and across) runs.
    static int32_t StringHash(const std::string& text);

    void Rebuild();
    void Draw();

protected:
    void LateUpdate() override;
    void OnGUI() override;

private:
    enum class Building { None, Page, Window };
    void Layout();
    // A failing element is logged and its selection cleared; the menu stays usable.
    bool Guarded(const std::function<void()>& step);

    Building building = Building::None;
};

}  // namespace Quorvik::Engine
