/*
 * Exercises the link cache against real files in a directory of its own, then two small helpers:
 * track pairs and bundle links. The fixture redirects the persistent data path, so the tests can
 * write, read and remove the cache file directly. Saves and loads are tasks that need the main
 * thread, which Run pumps until they end. Outcomes are checked through the cache, the files and
 * the captured log lines.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Assets/Packages/Pelvane/Runtime/PelvaneBundle.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneConst.h"
#include "Assets/Packages/Pelvane/Runtime/PelvaneLinkCache.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace {

using namespace Quorvik::Third;
using Quorvik::Engine::App;

class PelvaneLinkCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        // Process id and test name together give concurrent or successive tests separate
        // directories.
        dir = std::filesystem::temp_directory_path() /
              ("pelvane_cache_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        auto profile = Vantor::Device::Profile();
        // The profile is shared by the whole process, so the unchanged copy is kept for TearDown
        // to put back.
        saved = profile;
        profile.persistentDataPath = dir.string();
        Vantor::Device::SetProfile(profile);
        App::SetInfo(App::AppInfo(App::Platform()));
        capture = std::make_unique<Quorvik::Engine::DevCapture>();
    }
    void TearDown() override {
        capture.reset();
        App::SetInfo(App::AppInfo());
        Vantor::Device::SetProfile(saved);
        Vantor::Player::Reset();
        Vantor::MainThread::Drain();
        std::filesystem::remove_all(dir);
    }

    // Drains the main thread until the task ends (worker threads finish on their own).
    template <typename T>
    void Run(Vantor::Task<T> task) {
        // The bound turns a stuck task into a failed assertion instead of a hang: 20000 rounds of
        // at least 200 microseconds are 4 seconds or more. The sleep leaves time for the workers
        // between drains.
        for (int i = 0; i < 20000 && !task.IsCompleted(); ++i) {
            Vantor::MainThread::Drain();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(task.IsCompleted());
        task.Get();
    }
    void Write(const std::string& text) { std::ofstream(PelvaneLinkCache::FilePath(), std::ios::binary) << text; }
    std::string Read() {
        std::ifstream stream(PelvaneLinkCache::FilePath(), std::ios::binary);
        std::stringstream text;
        text << stream.rdbuf();
        return text.str();
    }
    // Matches a part of a line, among the lines of the current capture.
    bool Logged(const std::string& text) {
        for (const auto& line : capture->Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Both arguments go in unescaped, so items has to be valid JSON already. The field order
    // matters too, as one test compares the saved file character by character.
    static std::string Record(const std::string& build, const std::string& items) {
        return R"({"buildVersion":")" + build + R"(","items":)" + items + "}";
    }

    std::filesystem::path dir;
    Vantor::DeviceProfile saved;
    std::unique_ptr<Quorvik::Engine::DevCapture> capture;
};

// Setting a key again replaces its record but keeps its place: level_order_config stays first, now
// with o2.zip and [1].
TEST_F(PelvaneLinkCacheTest, SavedLinksComeBackInTheirOrderAndTheFileIsExact) {
    PelvaneLinkCache cache;
    cache.Set("level_order_config", "http://h/o.zip", R"({"levels":[]})");
    cache.Set("level_source_config", "http://h/s.json", "{}");
    cache.Set("level_order_config", "http://h/o2.zip", "[1]");
    Run(cache.SaveAsync({}));
    EXPECT_FALSE(cache.IsDirty());
    EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::TempFilePath()));
    EXPECT_EQ(Read(), Record(PelvaneLinkCache::BuildVersion(),
                             R"([{"key":"level_order_config","url":"http://h/o2.zip","content":"[1]"},)"
                             R"({"key":"level_source_config","url":"http://h/s.json","content":"{}"}])"));
    EXPECT_TRUE(Logged("Saved 2 cached items (async)"));

    PelvaneLinkCache again;
    Run(again.LoadAsync({}));
    EXPECT_EQ(again.Count(), 2);
    EXPECT_FALSE(again.IsDirty());
    EXPECT_EQ(std::get<1>(again.GetAll()[0]), "http://h/o2.zip");
    EXPECT_TRUE(Logged("Loaded 2 cached items"));
    // Nothing changed since the load: nothing is written.
    std::filesystem::remove(PelvaneLinkCache::FilePath());
    // With the file removed beforehand, any write would show as the file coming back.
    Run(again.SaveAsync({}));
    EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::FilePath()));
}

// Three records leave one: the empty key is dropped, and c2 replaces c1 under the key a.
TEST_F(PelvaneLinkCacheTest, EmptyKeysAreSkippedAndALaterDuplicateWins) {
    Write(Record(PelvaneLinkCache::BuildVersion(), R"([{"key":"","url":"u0","content":"c0"},)"
                                                   R"({"key":"a","url":"u1","content":"c1"},)"
                                                   R"({"key":"a","url":"u2","content":"c2"}])"));
    PelvaneLinkCache cache;
    Run(cache.LoadAsync({}));
    ASSERT_EQ(cache.Count(), 1);
    EXPECT_EQ(std::get<2>(cache.GetAll()[0]), "c2");
}

TEST_F(PelvaneLinkCacheTest, BadFilesAreDeletedWithTheirLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    // In turn: valid JSON that is no object, another build version, a text cut short, brackets
    // nested 200 deep, and a number where the version string belongs.
    const Case cases[] = {
        {"null", "Unable to deserialize cache data. Deleting cache"},
        {Record("0.0.1 (1)", "[]"), "App version changed from 0.0.1 (1) to " + PelvaneLinkCache::BuildVersion() +
                                        ". Deleting cache"},
        {"{\"items\":", "Unable to read cache"},
        {deep, "Unable to read cache"},
        {R"({"buildVersion":7})", "Unable to read cache"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        // Reset first, since a plain assignment would construct the new capture while the old one
        // still exists. A fresh capture also keeps lines of an earlier case from satisfying this
        // one.
        capture.reset();
        capture = std::make_unique<Quorvik::Engine::DevCapture>();
        Write(c.text);
        // A leftover temporary file has to disappear along with the cache file.
        std::ofstream(PelvaneLinkCache::TempFilePath()) << "half";
        PelvaneLinkCache cache;
        Run(cache.LoadAsync({}));
        EXPECT_EQ(cache.Count(), 0);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_TRUE(Logged("Links have been deleted"));
        EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::FilePath()));
        EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::TempFilePath()));
    }
}

TEST_F(PelvaneLinkCacheTest, AFileOverTheBoundIsNotReadButDeleted) {
    {
        std::ofstream stream(PelvaneLinkCache::FilePath(), std::ios::binary);
        // Seeking to the limit and putting one byte gives a length of MaxFileBytes + 1, the
        // smallest size over the bound.
        stream.seekp(static_cast<std::streamoff>(PelvaneLinkCache::MaxFileBytes));
        stream.put(' ');
    }
    PelvaneLinkCache cache;
    Run(cache.LoadAsync({}));
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_TRUE(Logged("over the limit"));
    EXPECT_FALSE(std::filesystem::exists(PelvaneLinkCache::FilePath()));
}

// The first save writes a alone, so the file holds 1 record and the cache stays dirty because of
// b. The second save writes both and clears the mark.
TEST_F(PelvaneLinkCacheTest, ASetWhileTheFileIsWrittenKeepsTheCacheDirty) {
    PelvaneLinkCache cache;
    cache.Set("a", "u", "c");
    auto saving = cache.SaveAsync({});
    cache.Set("b", "u", "d");  // the worker writes the snapshot taken before this
    Run(std::move(saving));
    EXPECT_TRUE(cache.IsDirty());
    PelvaneLinkCache read;
    Run(read.LoadAsync({}));
    EXPECT_EQ(read.Count(), 1);
    Run(cache.SaveAsync({}));
    EXPECT_FALSE(cache.IsDirty());
    Run(read.LoadAsync({}));
    EXPECT_EQ(read.Count(), 2);
}

TEST_F(PelvaneLinkCacheTest, AFailedSaveKeepsTheMapAndTheMark) {
    // A directory under that name cannot be opened as a file for writing, which makes the save
    // fail.
    std::filesystem::create_directories(PelvaneLinkCache::TempFilePath());  // the temporary name is taken
    PelvaneLinkCache cache;
    cache.Set("a", "u", "c");
    Run(cache.SaveAsync({}));
    EXPECT_TRUE(cache.IsDirty());
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_TRUE(Logged("Error saving cache: "));
}

// A blank value, here one space, makes the whole pair invalid, and the output key stays unset.
// With x1 the pair is handed out, and the comparing overload needs both key and value to match.
TEST(PelvaneConstTest, TrackPairsAreWholeOrNothing) {
    std::optional<std::string> key, value;
    EXPECT_FALSE((PelvaneConst::TrackType{"adjust_id", " "}).Is(key, value));
    EXPECT_FALSE(key.has_value());
    EXPECT_TRUE((PelvaneConst::TrackType{"adjust_id", "x1"}).Is(key, value));
    EXPECT_EQ(*value, "x1");
    EXPECT_TRUE((PelvaneConst::TrackType{"adjust_id", "x1"}).Is("adjust_id", "x1"));
    EXPECT_FALSE((PelvaneConst::TrackType{"adjust_id", "x1"}).Is("adjust_id", "x2"));
}

// Both links share one address, and the first has no content. The lookup by address therefore
// passes on to the second, and the lookup by the first one's target finds nothing although the
// entry exists.
TEST(PelvaneBundleTest, AlternativeLinksSkipEmptyContentAndDecode) {
    std::string packed;
    ASSERT_TRUE(Quorvik::Engine::StringExtension::ExtTryEncodeCompressBase64(R"({"levels":[]})", packed));
    PelvaneBundle bundle;
    bundle.alternativeLinks = {{"http://h/a", "level_order_config", "", ""},
                               {"http://h/a", "level_source_config", packed, ""}};
    const AlternativeLink* link = nullptr;
    ASSERT_TRUE(bundle.TryAlternativeLink("http://h/a", link));
    EXPECT_EQ(link->target, "level_source_config");
    std::optional<PelvaneBundle::Pair> pair;
    EXPECT_FALSE(bundle.TryAlternativeLinkByTarget("level_order_config", pair));
    ASSERT_TRUE(bundle.TryAlternativeLinkByTarget("level_source_config", pair));
    // The lookup by target hands out the unpacked text, not the stored Base64.
    EXPECT_EQ(pair->second, R"({"levels":[]})");
    // Without a process object nothing is mapped and no importer is offered.
    IPelvaneProcess::Jsons jsons;
    EXPECT_FALSE(bundle.ProcessSettings(IPelvaneProcess::SettingsJson::object(), jsons));
    EXPECT_EQ(bundle.ProcessImports(nullptr), nullptr);
}

}  // namespace
