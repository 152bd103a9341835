/*
 * Provokes one misuse and one failed operation, then checks the text and severity that each leaves
 * in the debug log. The fixture registers a threaded log callback that copies entries into a
 * vector, so the test can compare them in the order they were made. Console output is swallowed
 * meanwhile.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Time.h"

namespace {

using namespace Vantor;

struct Entry {
    std::string text;
    LogType type;
};

// Core and frame misuse and failures reach the platform log, not standard error directly.
class PlatformLog : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetLogEnabled(true);
        // The switch and the filter are process-wide, so both are set here instead of relying on
        // what an earlier test left.
        Debug::SetFilterLogType(LogType::Log);
        Debug::SetConsoleWriter([](const std::string&) {});
        id = Debug::AddThreaded([this](const std::string& text, const std::string&, LogType type) {
            entries.push_back({text, type});
        });
    }
    void TearDown() override {
        Debug::RemoveThreaded(id);
        Debug::SetConsoleWriter(nullptr);
    }
    std::vector<Entry> entries;
    uint64_t id = 0;
};

TEST_F(PlatformLog, MisuseIsAWarningAndAFailureAnError) {
    const float scale = Time::timeScale();
    // A refused value leaves the scale as it was, and the refusal is the first of the two entries.
    Time::SetTimeScale(-1.0f);
    EXPECT_EQ(Time::timeScale(), scale);
    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene").IsValid());
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "Check logic: time scale must not be negative");
    EXPECT_EQ(entries[0].type, LogType::Warning);
    EXPECT_EQ(entries[1].text, "Scene 'NoSuchScene' couldn't be loaded: it is not registered");
    EXPECT_EQ(entries[1].type, LogType::Error);
}

}  // namespace
