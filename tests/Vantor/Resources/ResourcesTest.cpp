/*
 * Runs the resource loader against fixture files on disk. A path without extension is checked,
 * found under the root, built either through the field table registered for its type or as raw
 * text, and then cached until unloaded. Errors reach the tests through a log listener that
 * collects them in a vector, so a test can tell a quiet miss from a refusal. The roots, the type
 * registry, the cache and the log are process-wide, which is why SetUp and TearDown mirror each
 * other. Asynchronous loads finish when the main thread queue is drained.
 */
#include "Vantor/Resources/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Vantor/Async/MainThread.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Resources/StreamingAssets.h"
#include "Vantor/Resources/TextAsset.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = std::string(TREVALO_FIXTURES) + "/vantor/";

// The initial values matter: they are what a loaded asset keeps for fields its file leaves out,
// and what the write test expects for level and ratio.
struct TestSettings : Asset {
    std::string title = "untitled";
    int32_t level = 1;
    float ratio = 1.0f;
    std::vector<std::string> tags;
};

// Ties JSON keys to members. The order of the Field calls is also the order in which Write puts
// the keys out, so reordering them changes the written text.
AssetFieldTable<TestSettings> SettingsFields() {
    return AssetFieldTable<TestSettings>()
        .Field("title", &TestSettings::title)
        .Field("level", &TestSettings::level)
        .Field("ratio", &TestSettings::ratio)
        .Field("tags", &TestSettings::tags);
}

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry refuses a name it already holds, so TearDown has to unregister this one
        // before the next test can register it again.
        AssetRegistry::Register("TestSettings", SettingsFields());
        Resources::SetRoot(kFixtures + "Resources");
        StreamingAssets::SetRoot(kFixtures + "StreamingAssets");
        MainThread::Bind();
        Debug::SetConsoleWriter([](const std::string&) {});
        // The listener captures this fixture, so it must be removed in TearDown before the fixture
        // dies. Only entries of type Error are kept; warnings and plain logs do not affect the
        // counts checked below.
        logId = Debug::AddThreaded([this](const std::string& text, const std::string&, LogType type) {
            if (type == LogType::Error) errors.push_back(text);
        });
    }
    void TearDown() override {
        Debug::RemoveThreaded(logId);
        Debug::SetConsoleWriter(nullptr);
        // Empties the cache so that an asset loaded here is not served to a later test, which may
        // use another root.
        Resources::UnloadAll();
        AssetRegistry::Unregister("TestSettings");
    }

    std::vector<std::string> errors;
    uint64_t logId = 0;
};

TEST_F(ResourcesTest, RegisteredTypeIsBuiltThroughItsFieldTable) {
    auto settings = Resources::Load<TestSettings>("Settings/Game");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->title, "Trevalo");
    EXPECT_EQ(settings->level, 3);
    EXPECT_EQ(settings->ratio, 0.5f);
    EXPECT_EQ(settings->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(settings->path(), "Settings/Game");
    EXPECT_EQ(settings->name(), "Game");
    EXPECT_EQ(settings->typeName(), "TestSettings");

    auto partial = Resources::Load<TestSettings>("Settings/Partial");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->title, "Only title");
    EXPECT_EQ(partial->level, 1);  // absent fields keep their defaults

    // Asking for the wrong type makes TryLoad return false without logging an error.
    std::shared_ptr<TextAsset> wrongType;
    EXPECT_FALSE(Resources::TryLoad("Settings/Game", wrongType));
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, TextFilesAndUntypedJsonLoadAsRawText) {
    struct Case {
        const char* path;
        const char* text;
    };
    // The first text holds a two-byte UTF-8 letter, so the size check below counts bytes, not
    // characters.
    const Case cases[] = {
        {"Texts/Hello", "Hello, w\xc3\xb6rld\nsecond line\n"},
        {"Tables/Levels", "id,name\n1,first\n2,second\n"},
        {"Tables/Tabbed", "id\tname\n1\tfirst\n"},
        {"Data/Plain", "{\"plain\": [1, 2, 3]}\n"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<TextAsset> text;
        ASSERT_TRUE(Resources::TryLoad(c.path, text)) << c.path;
        EXPECT_EQ(text->text(), c.text);
        EXPECT_EQ(text->bytes().size(), std::string(c.text).size());
        EXPECT_EQ(text->typeName(), "TextAsset");
    }
    // A settings asset is not a text asset, and a missing path is no error.
    EXPECT_EQ(Resources::Load("Texts/Missing"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(ResourcesTest, LoadedAssetsAreCachedUntilUnloaded) {
    auto first = Resources::Load("Settings/Game");
    EXPECT_TRUE(Resources::IsLoaded("Settings/Game"));
    EXPECT_EQ(Resources::Load("Settings/Game"), first);
    // Unload forgets the cached entry, so the next Load builds a different object, although the
    // caller still holds the first.
    Resources::Unload("Settings/Game");
    EXPECT_FALSE(Resources::IsLoaded("Settings/Game"));
    auto second = Resources::Load("Settings/Game");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(ResourcesTest, PathsThatCouldLeaveTheFolderAreRefused) {
    // Refusal goes by the form of the path, not by where it ends up: Settings/../Settings/Game
    // would resolve to a valid asset inside the root and is still turned down.
    const char* cases[] = {"", "/etc/passwd", "../Resources/Settings/Game", "Settings/../Settings/Game",
                           "Settings//Game", "./Settings/Game", "Settings\\Game", "Settings/Game/..",
                           "Settings/."};
    for (const char* path : cases) {
        // Cleared for each row so that the count of one proves this very path was logged, and
        // logged once.
        errors.clear();
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find("refused"), std::string::npos);
    }
    // The explicit length keeps the embedded null: 13 characters, the null and 5 more make 19.
    // Built from a plain C string, the path would stop at Settings/Game and load normally.
    EXPECT_EQ(Resources::Load(std::string("Settings/Game\0.json", 19)), nullptr);
}

TEST_F(ResourcesTest, SymbolicLinkOutOfTheFolderIsRefused) {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and pattern holds
    // the real directory name afterwards.
    std::string pattern = (fs::temp_directory_path() / "res-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path dir = pattern;
    fs::create_directories(dir / "root");
    fs::create_directories(dir / "outside");
    // The temporary stream is destroyed at the end of the statement, which closes the file, so its
    // text is on disk before anything is loaded.
    std::ofstream(dir / "outside" / "Secret.txt") << "secret";
    std::ofstream(dir / "root" / "Inside.txt") << "inside";
    fs::create_directory_symlink(dir / "outside", dir / "root" / "Link");
    Resources::SetRoot((dir / "root").string());

    EXPECT_NE(Resources::Load("Inside"), nullptr);
    // Nothing in the text Link/Secret looks wrong, so the refusal has to come from following the
    // link and finding the target outside the root.
    EXPECT_EQ(Resources::Load("Link/Secret"), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("refused"), std::string::npos);
    fs::remove_all(dir);
}

TEST_F(ResourcesTest, BadFilesAreLoggedAndNotCached) {
    const char* cases[] = {"Bad/Broken", "Bad/Unknown", "Bad/WrongField", "Bad/TypeNumber"};
    for (const char* path : cases) {
        // Each bad file must give one error that names its path, so the log tells which asset to
        // mend, and must leave no cache entry behind.
        errors.clear();
        EXPECT_EQ(Resources::Load(path), nullptr) << path;
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_FALSE(Resources::IsLoaded(path));
    }
}

TEST_F(ResourcesTest, AsyncLoadCompletesAtTheNextDrain) {
    // Runs whatever is already queued, so that the later Drain is the one that completes this
    // request.
    MainThread::Drain();
    auto request = Resources::LoadAsync("Settings/Game");
    int calls = 0;
    request->completed([&calls](ResourceRequest& r) {
        ++calls;
        EXPECT_TRUE(r.isDone());
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_EQ(request->progress(), 0.0f);
    EXPECT_EQ(request->asset(), nullptr);
    MainThread::Drain();
    EXPECT_TRUE(request->isDone());
    EXPECT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(request->asset<TestSettings>(), nullptr);
    EXPECT_EQ(request->asset<TestSettings>()->level, 3);
    int late = 0;
    request->completed([&late](ResourceRequest&) { ++late; });  // already done: runs at once
    EXPECT_EQ(late, 1);

    // A missing asset still completes the request; callers have to check asset() for null and not
    // rely on isDone() alone.
    auto missing = Resources::LoadAsync("Nothing/Here");
    MainThread::Drain();
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->asset(), nullptr);
}

TEST_F(ResourcesTest, PathsListsAssetFilesWithoutExtension) {
    // Names come back relative to the root, with the folder kept and the extension dropped, so
    // they can be passed straight to Load.
    auto tables = Resources::Paths("Tables");
    EXPECT_EQ(tables, (std::vector<std::string>{"Tables/Levels", "Tables/Tabbed"}));
    auto all = Resources::Paths();
    EXPECT_NE(std::find(all.begin(), all.end(), "Settings/Game"), all.end());
    EXPECT_TRUE(Resources::Paths("../").empty());
}

TEST_F(ResourcesTest, RegistryRefusesDuplicatesAndEmptyFactories) {
    EXPECT_FALSE(AssetRegistry::Register("TestSettings", SettingsFields()));
    EXPECT_FALSE(AssetRegistry::Register("", SettingsFields()));
    EXPECT_FALSE(AssetRegistry::Register("Other", AssetRegistry::Factory()));
    std::string error;
    // Create reports an unknown type through its error argument and a null result.
    EXPECT_EQ(AssetRegistry::Create("Missing", nlohmann::ordered_json::object(), error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(ResourcesTest, StreamingAssetsAreReadAsFilesWithTheSameChecks) {
    std::string text;
    ASSERT_TRUE(StreamingAssets::TryReadText("Levels/level1.txt", text));
    EXPECT_EQ(text, "level one\n");
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(StreamingAssets::TryReadBytes("blob.bin", bytes));
    // The leading zero byte and the 0xff show that the bytes are read as binary: neither ends the
    // data early nor gets converted.
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x01, 0x02, 0xff}));
    EXPECT_TRUE(StreamingAssets::Exists("blob.bin"));
    EXPECT_FALSE(StreamingAssets::Exists("none.bin"));
    EXPECT_FALSE(StreamingAssets::TryReadText("none.bin", text));

    for (const char* path : {"../Resources/Texts/Hello.txt", "/etc/hostname", "Levels/../blob.bin"}) {
        errors.clear();
        EXPECT_FALSE(StreamingAssets::TryReadText(path, text)) << path;
        EXPECT_EQ(errors.size(), 1u) << path;
    }
    // With a root that points into an archive, the read simply fails, even though the same name
    // was readable under the fixture root.
    StreamingAssets::SetRoot("jar:file:///data/app/base.apk!/assets");
    EXPECT_FALSE(StreamingAssets::TryReadText("blob.bin", text));
    StreamingAssets::SetRoot(kFixtures + "StreamingAssets");
}

}  // namespace
TEST_F(ResourcesTest, FieldTableWritesItsFieldsInTableOrder) {
    TestSettings settings;
    settings.title = "t";
    settings.tags = {"a"};
    // A Custom entry has a reader only, so Write leaves readOnly out of the text. Read then
    // accepts JSON without that key, which lets the same table read back what it wrote.
    auto table = SettingsFields().Custom("readOnly", [](const auto&, TestSettings&, std::string&) { return true; });
    auto json = table.Write(settings);
    EXPECT_EQ(json.dump(), R"({"title":"t","level":1,"ratio":1.0,"tags":["a"]})");
    TestSettings back;
    std::string error;
    ASSERT_TRUE(table.Read(json, back, error)) << error;
    EXPECT_EQ(back.title, "t");
    EXPECT_EQ(back.tags, settings.tags);
}

}  // namespace Vantor
