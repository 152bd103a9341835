/*
 * Turns page builders into a three-level menu, and taps into actions, in two phases. Rebuild
 * starts at the page list and descends as far as the stored selections reach, overwriting one
 * Level at each depth, so the deepest one is shown. Builders call back into Button, Window and
 * Label, which file their arguments by the level under construction. Draw shows that Level, and a
 * tap on an entry merely records a selection; the next Rebuild matches it against freshly gathered
 * elements and acts on it. Selections are names or keys, so they survive the lists being cleared
 * and refilled.
 */
#include "Runtime/Engine/Dev/DevGlobalMenu.h"

#include <algorithm>
#include <exception>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Extensions/GUIStyleExtension.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {
namespace {

template <typename List, typename Key>
auto FindKey(List& list, const Key& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.first == key; });
}

// Adds or replaces in place.
template <typename List, typename Value>
void Put(List& list, int32_t key, Value value) {
    // An existing key keeps its position, so two elements with the same label from one source line
    // collapse into a single entry holding the later callback.
    auto found = FindKey(list, key);
    if (found != list.end()) {
        found->second = std::move(value);
    } else {
        list.emplace_back(key, std::move(value));
    }
}

}  // namespace

// Computes 32-bit FNV-1a in unsigned arithmetic, where overflow wraps by definition. Reading the
// bytes as unsigned char gives non-ASCII text the same hash whether the platform's char is signed
// or not.
int32_t DevGlobalMenu::StringHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int32_t>(hash);
}

int32_t DevGlobalMenu::GuiHash(const std::string& text, const std::string& callerFile, int32_t callerLine) {
    uint32_t hash = 1234u;
    for (uint32_t value : {static_cast<uint32_t>(StringHash(text)), static_cast<uint32_t>(StringHash(callerFile)),
                           static_cast<uint32_t>(callerLine)})
        hash = hash * 42u + value;
    return static_cast<int32_t>(hash);
}

void DevGlobalMenu::Menu(const std::string& group, std::function<void(IDevMenu&)> callback) {
    // An empty callback is dropped before the group is looked up, so it cannot create a blank
    // page.
    if (!callback) return;
    auto found = FindKey(callbackGroups, group);
    if (found == callbackGroups.end()) {
        callbackGroups.emplace_back(group, std::vector<std::function<void(IDevMenu&)>>{});
        // Growing the vector invalidates the end iterator held in found, so the new group's
        // position is taken again.
        found = std::prev(callbackGroups.end());
    }
    found->second.push_back(std::move(callback));
}

void DevGlobalMenu::Button(const std::string& text, std::function<void()> callback, const std::string& callerFile,
                           int32_t callerLine) {
    const int32_t key = GuiHash(text, callerFile, callerLine);
    // A window button stores its callback bare, since Rebuild runs it directly. A page button is
    // wrapped to run when evaluated and return no builder, which tells Rebuild that there is no
    // window to open. Outside both levels the call adds nothing.
    if (building == Building::Window) {
        Put(callbackWindowElements, key, std::pair{text, std::move(callback)});
    } else if (building == Building::Page) {
        Put(callbackGroupElements, key,
            std::pair{text, ElementCallback([callback = std::move(callback)]() -> WindowBuilder {
                          if (callback) callback();
                          return nullptr;
                      })});
    }
}

void DevGlobalMenu::Window(const std::string& text, std::function<void(IDevWindow&)> callback,
                           const std::string& callerFile, int32_t callerLine) {
    if (building != Building::Page) return;
    // Evaluating this element only hands the builder back, so Rebuild can repeat it every frame
    // while the window is open.
    Put(callbackGroupElements, GuiHash(text, callerFile, callerLine),
        std::pair{text, ElementCallback([callback = std::move(callback)]() -> WindowBuilder { return callback; })});
}

void DevGlobalMenu::Label(const std::string& text, const std::string& callerFile, int32_t callerLine) {
    if (building != Building::Window) return;
    // The empty function marks the entry as not clickable, and Draw then shows it as text. A
    // window button given an empty callback ends up the same way.
    Put(callbackWindowElements, GuiHash(text, callerFile, callerLine), std::pair{text, std::function<void()>()});
}

// Turns an exception from the step into a false result. Nothing is rolled back: elements added
// before the throw stay, and the caller decides whether to clear them. Without a log the message
// is dropped, but the result is still false.
bool DevGlobalMenu::Guarded(const std::function<void()>& step) {
    std::string what;
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown failure";
    }
    // A warning, not an error: an error would queue a popup over the menu it is reporting on.
    if (auto* log = Dev::Log()) log->Warning("DevGlobalMenu", "Menu element failed: " + what);
    return false;
}

void DevGlobalMenu::LateUpdate() { Rebuild(); }

void DevGlobalMenu::Rebuild() {
    // These defaults remain in place when there is no dispatcher or it fails: an empty list whose
    // back button closes the menu.
    menu = Level{};
    menu.select = [](int32_t) {};
    menu.getScroll = [] { return Vantor::Vector2(); };
    menu.setScroll = [](Vantor::Vector2) {};
    menu.back = [this] {
        // The close callback clears `dev`, itself included: call a copy.
        if (auto close = dev.second) close();
    };
    // The destructor runs at every return below, so the layout is refreshed and the build level
    // reset however early the rebuild stops.
    struct Done {
        DevGlobalMenu* self;
        ~Done() {
            self->building = Building::None;
            self->Layout();
        }
    } done{this};
    if (!dev.first) return;

    // Pages.
    callbackGroups.clear();
    building = Building::None;
    if (!Guarded([&] { dev.first(*this); })) return;
    for (const auto& [name, builders] : callbackGroups) menu.entries.push_back({StringHash(name), name, true});
    // Page keys are name hashes, but the name itself is kept as the selection. If two names share
    // a hash, the one registered first wins.
    menu.select = [this](int32_t key) {
        selectGroup.reset();
        for (const auto& [name, builders] : callbackGroups) {
            if (StringHash(name) == key) {
                selectGroup = name;
                break;
            }
        }
    };
    menu.getScroll = [this] { return menuScrollGroup; };
    menu.setScroll = [this](Vantor::Vector2 scroll) { menuScrollGroup = scroll; };
    if (!selectGroup) return;

    // Page contents.
    auto page = FindKey(callbackGroups, *selectGroup);
    // The selected page may no longer be registered. The level still holds the page list at this
    // point, so that is what appears.
    if (page == callbackGroups.end()) {
        selectGroup.reset();
        return;
    }
    callbackGroupElements.clear();
    building = Building::Page;
    for (const auto& builder : page->second) {
        // A failing builder ends the page early, while the elements gathered so far stay listed.
        // Clearing the selection means none of them is run in this pass.
        if (!Guarded([&] { builder(*this); })) {
            selectGroupElement = 0;
            break;
        }
    }
    building = Building::None;
    menu.entries.clear();
    for (const auto& [key, element] : callbackGroupElements) menu.entries.push_back({key, element.first, true});
    menu.select = [this](int32_t key) { selectGroupElement = key; };
    menu.getScroll = [this] { return menuScrollElement; };
    menu.setScroll = [this](Vantor::Vector2 scroll) { menuScrollElement = scroll; };
    menu.title = *selectGroup;
    menu.back = [this] { selectGroup.reset(); };

    // The chosen element: a button acts once, a window opens.
    auto element = FindKey(callbackGroupElements, selectGroupElement);
    // Key 0 means nothing is chosen. A key the page no longer adds is forgotten too, so it cannot
    // fire later if the element comes back.
    if (selectGroupElement == 0 || element == callbackGroupElements.end()) {
        selectGroupElement = 0;
        return;
    }
    WindowBuilder window;
    // A page button does its work here and yields no builder, so its key is cleared and the next
    // frame does not run it again. A window's key stays set, which keeps the window open across
    // frames.
    if (!Guarded([&] { window = element->second.second(); }) || !window) {
        selectGroupElement = 0;
        return;
    }

    // Sub-window.
    const std::string title = element->second.first;
    callbackWindowElements.clear();
    building = Building::Window;
    if (!Guarded([&] { window(*this); })) {
        selectGroupElement = 0;
        selectWindowElement = 0;
        callbackWindowElements.clear();
    }
    building = Building::None;
    menu.entries.clear();
    for (const auto& [key, item] : callbackWindowElements)
        menu.entries.push_back({key, item.first, static_cast<bool>(item.second)});
    menu.select = [this](int32_t key) { selectWindowElement = key; };
    menu.getScroll = [this] { return menuScrollWindow; };
    menu.setScroll = [this](Vantor::Vector2 scroll) { menuScrollWindow = scroll; };
    menu.title = title;
    menu.back = [this] { selectGroupElement = 0; };
    auto clicked = FindKey(callbackWindowElements, selectWindowElement);
    // Cleared before the action runs, so one tap runs it once even if it throws.
    selectWindowElement = 0;
    if (clicked != callbackWindowElements.end() && clicked->second.second) {
        auto action = clicked->second.second;
        Guarded(action);
    }
}

void DevGlobalMenu::Layout() {
    const auto& area = Vantor::Device::Profile().safeArea;
    // Sizes scale with the shorter safe side, so they hold in portrait and landscape. For a 1000
    // by 2000 area at the origin, rows are 105 high, gaps 10 and the font 43; the window starts at
    // y = 10 + 105 + 10 = 125 and is 2000 - 20 - 115 - 10.5 = 1854.5 high.
    const float m = std::min(area.width, area.height);
    guiHeight = 0.105f * m;
    guiStep = 0.01f * m;
    guiSize = static_cast<int32_t>(0.043f * m);
    guiWidth = 0.465f * m;
    guiSizeScroll = 2.5f * static_cast<float>(guiSize);
    guiColor = Vantor::Color(0.0f, 0.0f, 0.0f, 1.0f);
    guiRectMain = Vantor::Rect(area.x + guiStep, area.y + guiStep, 0.465f * m, guiHeight);
    guiRectWindow = Vantor::Rect(area.x + guiStep, area.y + guiStep + guiHeight + guiStep,
                                 area.width - 2.0f * guiStep - area.x,
                                 area.height - 2.0f * guiStep - (guiHeight + guiStep) - 0.1f * guiHeight - area.y);
}

void DevGlobalMenu::OnGUI() { Draw(); }

void DevGlobalMenu::Draw() {
    using E = GUIStyleExtension;
    Vantor::GUISkin& skin = Vantor::GUI::skin();
    guiStyleMenu = E::ExtNew(skin.button);
    E::ExtClipping(E::ExtWordWarp(E::ExtFontSize(guiStyleMenu, guiSize), true), Vantor::TextClipping::Clip);
    guiStyleScrollBarV = E::ExtNew(skin.verticalScrollbar);
    E::ExtFixedWidth(guiStyleScrollBarV, guiSizeScroll);
    guiStyleScrollBarH = E::ExtNew(skin.horizontalScrollbar);
    E::ExtFixedHeight(guiStyleScrollBarH, guiSizeScroll);
    guiStyleScrollThumbV = E::ExtNew(skin.verticalScrollbarThumb);
    E::ExtFixedWidth(guiStyleScrollThumbV, guiSizeScroll);
    guiStyleScrollThumbH = E::ExtNew(skin.horizontalScrollbarThumb);
    E::ExtFixedHeight(guiStyleScrollThumbH, guiSizeScroll);
    guiStyleWindowButton = E::ExtNew(skin.button);
    E::ExtFixedHeight(E::ExtClipping(E::ExtWordWarp(E::ExtFontSize(guiStyleWindowButton, guiSize), true),
                                     Vantor::TextClipping::Overflow),
                      guiHeight);
    guiStyleWindowLabel = E::ExtNew(skin.label);
    E::ExtAlignment(E::ExtClipping(E::ExtWordWarp(E::ExtFontSize(guiStyleWindowLabel, guiSize), true),
                                   Vantor::TextClipping::Overflow),
                    Vantor::TextAnchor::MiddleLeft);

    const Vantor::Color previous = E::ExtBackgroundColor(skin, guiColor);
    if (Vantor::GUI::Button(guiRectMain, "<-", guiStyleMenu)) {
        // Taken out of the level before the call, so a second press before the next Rebuild does
        // nothing.
        auto back = std::move(menu.back);
        menu.back = nullptr;
        if (back) back();
    }
    const Level level = menu;
    Vantor::GUILayout::Window(
        4242, guiRectWindow,
        [&](int32_t) {
            // The scroll view is given no styles of its own, so the wide scrollbars are swapped
            // into the shared skin and put back after the content. Without the restore, other GUI
            // using this skin would inherit them.
            const Vantor::Color inner = E::ExtBackgroundColor(skin, guiColor);
            auto v = E::ExtVerticalScrollbar(skin, guiStyleScrollBarV);
            auto h = E::ExtHorizontalScrollbar(skin, guiStyleScrollBarH);
            auto vt = E::ExtVerticalScrollbarThumb(skin, guiStyleScrollThumbV);
            auto ht = E::ExtHorizontalScrollbarThumb(skin, guiStyleScrollThumbH);
            Vantor::Vector2 scroll = Vantor::GUILayout::BeginScrollView(level.getScroll ? level.getScroll() : Vantor::Vector2());
            // Stored through the level's own setter, so each level keeps its scroll position while
            // another is shown.
            if (level.setScroll) level.setScroll(scroll);
            for (const Entry& entry : level.entries) {
                if (entry.clickable) {
                    if (Vantor::GUILayout::Button(entry.label, guiStyleWindowButton) && level.select)
                        level.select(entry.key);
                } else {
                    Vantor::GUILayout::Label(entry.label, guiStyleWindowLabel);
                }
                Vantor::GUILayout::Space(guiStep);
            }
            Vantor::GUILayout::EndScrollView();
            E::ExtVerticalScrollbar(skin, v);
            E::ExtHorizontalScrollbar(skin, h);
            E::ExtVerticalScrollbarThumb(skin, vt);
            E::ExtHorizontalScrollbarThumb(skin, ht);
            E::ExtBackgroundColor(skin, inner);
        },
        level.title);
    E::ExtBackgroundColor(skin, previous);
}

}  // namespace Quorvik::Engine
