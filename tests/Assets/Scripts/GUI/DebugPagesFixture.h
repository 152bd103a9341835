#pragma once

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <string>
#include <vector>

#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace DebugTests {

using namespace Quorvik::Engine;

// The flow controller's pages as the developer menu collects them, pressed by label.
class DebugPagesTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        FlowFixture::SetUp();
    }
    void TearDown() override {
        ::ProfileManager::PrefsProposalRateUsVictory.Value(0);
        FlowFixture::TearDown();
        ResetViews();
    }
    DevRecorder& Collect() {
        recorder = DevRecorder();
        layer->Dev_OnDebug(recorder);
        return recorder;
    }
    std::vector<std::string> Labels(const std::string& page) { return Collect().PageTexts(page); }
    // Presses the entry of a freshly built page; false when it is not there or has no action.
    bool Press(const std::string& page, const std::string& label) {
        for (auto& element : Collect().Page(page))
            if (element.text == label && element.action) {
                element.action();
                return true;
            }
        return false;
    }
    DevRecorder recorder;
};

}  // namespace DebugTests
