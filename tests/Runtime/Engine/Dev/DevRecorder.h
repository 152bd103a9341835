#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/DevMenu.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"

namespace Quorvik::Engine {

// Stands in for the on-screen menu: collects the pages the registered builders name, and builds
// a page or one of its windows on demand, recording what was added in order.
class DevRecorder : public IDevDebug {
public:
    struct Element {
        std::string kind;  // "Button", "Window" or "Label"
        std::string text;
        std::function<void()> action;
        std::function<void(IDevWindow&)> window;
        std::string file;
        int32_t line = 0;
    };

    void Menu(const std::string& group, std::function<void(IDevMenu&)> callback) override {
        for (auto& page : pages)
            if (page.first == group) {
                page.second.push_back(std::move(callback));
                return;
            }
        pages.emplace_back(group, std::vector<std::function<void(IDevMenu&)>>{std::move(callback)});
    }

    // Runs every builder of the live menu, as the menu does each frame; false without builders.
    bool Collect() {
        pages.clear();
        auto* menu = Dev::Menu();
        if (menu == nullptr) return false;
        auto dispatch = menu->MenuRaw();
        if (!dispatch) return false;
        dispatch(*this);
        return true;
    }

    std::vector<std::string> Pages() const {
        std::vector<std::string> names;
        for (const auto& page : pages) names.push_back(page.first);
        return names;
    }

    std::vector<Element> Page(const std::string& group) {
        PageRecorder recorder;
        for (auto& page : pages)
            if (page.first == group)
                for (auto& builder : page.second) builder(recorder);
        return recorder.elements;
    }

    // The window entry of a page, built; empty when the page has no such window.
    std::vector<Element> Window(const std::string& group, const std::string& window) {
        WindowRecorder recorder;
        for (auto& element : Page(group))
            if (element.kind == "Window" && element.text == window) {
                element.window(recorder);
                break;
            }
        return recorder.elements;
    }

    static std::vector<std::string> Texts(const std::vector<Element>& elements) {
        std::vector<std::string> texts;
        for (const auto& element : elements) texts.push_back(element.text);
        return texts;
    }
    std::vector<std::string> PageTexts(const std::string& group) { return Texts(Page(group)); }
    std::vector<std::string> WindowTexts(const std::string& group, const std::string& window) {
        return Texts(Window(group, window));
    }

    // Clicks the first button of that text; false when there is none or it has no action.
    bool Click(const std::string& group, const std::string& text) { return Press(Page(group), text); }
    bool Click(const std::string& group, const std::string& window, const std::string& text) {
        return Press(Window(group, window), text);
    }

private:
    static bool Press(const std::vector<Element>& elements, const std::string& text) {
        for (const auto& element : elements)
            if (element.kind == "Button" && element.text == text) {
                if (!element.action) return false;
                element.action();
                return true;
            }
        return false;
    }

    struct PageRecorder : IDevMenu {
        std::vector<Element> elements;
        void Button(const std::string& text, std::function<void()> callback, const std::string& callerFile,
                    int32_t callerLine) override {
            elements.push_back(Element{"Button", text, std::move(callback), nullptr, callerFile, callerLine});
        }
        void Window(const std::string& text, std::function<void(IDevWindow&)> callback, const std::string& callerFile,
                    int32_t callerLine) override {
            elements.push_back(Element{"Window", text, nullptr, std::move(callback), callerFile, callerLine});
        }
    };
    struct WindowRecorder : IDevWindow {
        std::vector<Element> elements;
        void Button(const std::string& text, std::function<void()> callback, const std::string& callerFile,
                    int32_t callerLine) override {
            elements.push_back(Element{"Button", text, std::move(callback), nullptr, callerFile, callerLine});
        }
        void Label(const std::string& text, const std::string& callerFile, int32_t callerLine) override {
            elements.push_back(Element{"Label", text, nullptr, nullptr, callerFile, callerLine});
        }
    };

    std::vector<std::pair<std::string, std::vector<std::function<void(IDevMenu&)>>>> pages;
};

}  // namespace Quorvik::Engine
