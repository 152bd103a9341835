/*
 * Gives view tests a common base that records each view event as text, in the order raised.
 * TearDown unsubscribes before the scene is taken down, so events from that go unrecorded, and
 * resets afterwards to remove what it left.
 */
#pragma once

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIRegistry.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {

// A screen or popup test: an empty registry and slot, and every view event noted in `calls` as
// "Event(name)".
template <class View, GUIRegistry<View>& (*Registry)()>
class GUIViewFixture : public GUIFixture {
protected:
    using Calls = std::vector<std::string>;

    void SetUp() override {
        GUIFixture::SetUp();
        Reset();
        auto& e = View::Events();
        auto note = [this](Vantor::Event<View*>& event, const std::string& name) {
            // An event raised without a view is noted as "-" in place of the name.
            event.Add([this, name](View* v) { calls.push_back(name + "(" + (v ? v->sceneObject()->name() : "-") + ")"); });
        };
        note(e.OnPrepareShow, "OnPrepareShow");
        note(e.OnWillShow, "OnWillShow");
        note(e.OnDidShow, "OnDidShow");
        note(e.OnDisposeShow, "OnDisposeShow");
        note(e.OnPrepareHide, "OnPrepareHide");
        note(e.OnWillHide, "OnWillHide");
        note(e.OnDidHide, "OnDidHide");
        note(e.OnDisposeHide, "OnDisposeHide");
    }
    void TearDown() override {
        View::Events().Clear();
        GUIFixture::TearDown();
        Reset();
    }
    // Registry and active slot are reached through static functions, so they would carry one
    // test's views into the next.
    static void Reset() {
        Registry().Clear();
        View::ActiveSlot() = nullptr;
    }

    Calls calls;
};

}  // namespace Quorvik::Engine
