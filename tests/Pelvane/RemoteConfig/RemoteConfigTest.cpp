/*
 * Checks how configuration values are found across local overrides, downloaded settings and
 * defaults, how they convert to the type asked for, and how a download is kept for the next start.
 * The tests inject defaults through DefaultValuesProvider or a resource and hand downloads
 * straight to NewValuesFetched, so they wait for no request. Results are read through the typed
 * getters, callbacks, recorded events and log counts. SDK::RemoteConfig() is shared within a test,
 * while instances built locally stand for a fresh start that sees only what was stored.
 */
#include <filesystem>

#include "Pelvane/Configs/RemoteConfigConfigProvider.h"
#include "Pelvane/Core/SimpleStorage.h"
#include "Pelvane/RemoteConfig/RemoteConfig.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane::Tests {
namespace {

using RemoteConfig::DictionaryDefaultValuesProvider;
using Json = JSON::Json;

class RemoteConfigTest : public PelvaneFixture {
protected:
    // Returns the shared instance itself, so overrides set through the result also show up in
    // later SDK::RemoteConfig() calls.
    RemoteConfig::RemoteConfig& Config(const Json& defaults, const Json& downloaded) {
        auto& config = SDK::RemoteConfig();
        config.DefaultValuesProvider = std::make_shared<DictionaryDefaultValuesProvider>(defaults);
        config.NewValuesFetched(downloaded);
        return config;
    }
};

TEST_F(RemoteConfigTest, LayersAnswerInOrderAndValuesConvert) {
    // "both" sits in the defaults and in the download to show which one wins; "d" exists only in
    // the defaults, so reading it must fall through to them.
    auto& config = Config(Json{{"d", 1}, {"debug", {{"enabled", true}, {"level", "x"}}}, {"both", "default"}},
                          Json{{"both", "server"},
                               {"half", 2.5},
                               {"odd", 3.5},
                               {"text", "12"},
                               {"word", "twelve"},
                               {"five", 5},
                               {"nest", {{"five", 5}, {"flag", false}, {"list", {1, 2}}}},
                               {"yes", "TRUE"},
                               {"big", 5000000000LL},
                               {"comma", "1,5"},
                               {"nothing", nullptr}});
    config.SetLocalOverrides(R"({"debug": {}, "local": "l"})");
    EXPECT_EQ(config.GetString("both"), "server");
    EXPECT_EQ(config.GetString("local"), "l");
    EXPECT_EQ(config.GetInt("d"), 1);
    // The override holds "debug" without the member: an empty answer, not the default's true.
    EXPECT_FALSE(config.GetBoolWithExplicitDefaultValue("debug/enabled", true));
    // The explicit default is not used either: once a higher layer holds "debug", neither the
    // lower layer's "x" nor "dflt" can answer for its members.
    EXPECT_EQ(config.GetStringWithExplicitDefaultValue("debug/level", "dflt"), "");

    struct IntCase {
        const char* key;
        int32_t expected;
    };
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. 5000000000 is above the
    // int32 maximum of 2147483647, so it falls back to -1 instead of wrapping. A null value counts
    // as present and gives 0, while a missing key gives the fallback. A path cannot index into a
    // list.
    for (const auto& c : {IntCase{"half", 2}, IntCase{"odd", 4}, IntCase{"text", 12}, IntCase{"word", -1},
                          IntCase{"big", -1}, IntCase{"missing", -1}, IntCase{"nothing", 0}, IntCase{"yes", -1},
                          IntCase{"nest/five", 5}, IntCase{"nest/list/0", -1}})
        EXPECT_EQ(config.GetIntWithExplicitDefaultValue(c.key, -1), c.expected) << c.key;
    EXPECT_EQ(config.GetLongWithExplicitDefaultValue("big", -1), 5000000000LL);
    // A top-level number is not turned into text, but the same number reached through a path is:
    // "five" falls back while "nest/five" gives "5".
    EXPECT_EQ(config.GetStringWithExplicitDefaultValue("five", "dflt"), "dflt");
    EXPECT_EQ(config.GetStringWithExplicitDefaultValue("nest/five", "dflt"), "5");
    EXPECT_EQ(config.GetStringWithExplicitDefaultValue("nest/list", "dflt"), "dflt");
    // A nested boolean becomes text with a capital letter, whereas the list above has no text form
    // and falls back.
    EXPECT_EQ(config.GetStringWithExplicitDefaultValue("nest/flag", "dflt"), "False");
    // Both the upper-case text "TRUE" and the number 5 read as true.
    EXPECT_TRUE(config.GetBool("yes"));
    EXPECT_TRUE(config.GetBool("five"));
    EXPECT_FALSE(config.GetBoolWithExplicitDefaultValue("word", false));
    EXPECT_FLOAT_EQ(config.GetFloat("half"), 2.5f);
    EXPECT_FLOAT_EQ(config.GetFloatWithExplicitDefaultValue("text", 0), 12.0f);
    // Number texts parse invariantly: a comma is no decimal separator.
    EXPECT_FLOAT_EQ(config.GetFloatWithExplicitDefaultValue("comma", -1), -1.0f);
}

TEST_F(RemoteConfigTest, ServerValuesReplaceTheLayerAreStoredAndAnnounced) {
    auto recorder = Record();
    SDK::Analytics().Init();
    auto& config = SDK::RemoteConfig();
    config.DefaultValuesProvider = std::make_shared<DictionaryDefaultValuesProvider>(Json{{"b", "default"}});
    int updated = 0, fetched = 0;
    config.Updated.Add([&] { ++updated; });
    config.Fetched.Add([&] { ++fetched; });
    // Built before any download, so it starts with the default; afterwards the same object must
    // follow the downloads without being rebuilt.
    Configs::RemoteConfigConfigProvider<std::string> provider("b");
    EXPECT_EQ(provider.Config, "default");
    EXPECT_EQ(config.GetSavedConfigHash(), "none");
    // Reading defaults does not complete the fetch; the first NewValuesFetched call does.
    EXPECT_FALSE(config.FetchingTask().IsCompleted());

    config.NewValuesFetched(Json{{"a", 1}, {"b", "server"}});
    EXPECT_EQ(provider.Config, "server");
    EXPECT_TRUE(config.FetchingTask().IsCompletedSuccessfully());
    config.NewValuesFetched(Json{{"a", 2}});
    EXPECT_EQ(config.GetString("b"), "default");  // replaced, not merged
    EXPECT_EQ(provider.Config, "default");
    config.NewValuesFetched(std::nullopt);  // an answer without settings
    EXPECT_EQ(config.GetInt("a"), 2);
    // The answer without settings counts as fetched but not as updated, and it is not saved. Three
    // calls therefore give 3 fetches, 2 updates and 2 save events, and "a" stays 2.
    EXPECT_EQ(updated, 2);
    EXPECT_EQ(fetched, 3);
    EXPECT_EQ(recorder->Named("RemoteConfigSaved").size(), 2u);
    EXPECT_EQ(config.GetSavedConfigHash().size(), 64u);

    // The next start reads the stored layer.
    const auto path = SimpleStorage::Instance().FilePathForKey(RemoteConfig::RemoteConfig::SimpleStorageKey);
    EXPECT_TRUE(path.find("SimpleStorage/PVSAnalytics/remote_config.json") != std::string::npos);
    // This instance was given no download, so the 2 can only come from what the shared instance
    // stored. Its fetching task is its own and still open, because loading stored values is not a
    // fetch.
    RemoteConfig::RemoteConfig next;
    EXPECT_EQ(next.GetInt("a"), 2);
    EXPECT_FALSE(next.FetchingTask().IsCompleted());
}

TEST_F(RemoteConfigTest, ObjectReadsLogAndGiveEmptyValues) {
    auto& config = Config(Json::object(), Json{{"map", {{"x", 1.5}}}, {"list", {1, 2}}});
    EXPECT_FLOAT_EQ((config.Get<std::map<std::string, float>>("map").at("x")), 1.5f);
    // A list cannot become a map, so the read gives an empty map and one error naming the key.
    EXPECT_TRUE((config.Get<std::map<std::string, float>>("list").empty()));
    EXPECT_EQ(Count("[PVSSDK][RemoteConfig] Failed to deserialize json object for key \"list\"",
                    Vantor::LogType::Error),
              1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    EXPECT_EQ(config.GetObjectsArray<int>("list"), (std::vector<int>{1, 2}));
    // A wrong container, a wrong element type and an absent key all give no value here, unlike Get
    // above, which gives an empty map.
    EXPECT_FALSE(config.GetObjectsArray<int>("map").has_value());
    EXPECT_FALSE(config.GetObjectsArray<std::string>("list").has_value());
    EXPECT_FALSE(config.GetObjectsArray<int>("absent").has_value());
#pragma GCC diagnostic pop
    EXPECT_EQ(Count("Failed to deserialize json object for key \"map\"", Vantor::LogType::Error), 1);
    // One of the two errors comes from the earlier map read of "list", the other from reading its
    // numbers as strings.
    EXPECT_EQ(Count("Failed to deserialize json object for key \"list\"", Vantor::LogType::Error), 2);
}

TEST_F(RemoteConfigTest, DefaultsComeFromTheBuiltInResource) {
    EXPECT_FALSE(SDK::RemoteConfig().GetBool("debug/enabled"));
    // New instances are built for the different resource states, so defaults loaded under one
    // state cannot answer for the next. Having no resource at all is silent: no log line is
    // written.
    RemoteConfig::RemoteConfig missing;
    EXPECT_EQ(missing.GetString("anything"), "");
    EXPECT_EQ(Lines().size(), 0u);
    WriteResource("RemoteConfig", R"({"debug": {"enabled": true}})");
    RemoteConfig::RemoteConfig withResource;
    EXPECT_TRUE(withResource.GetBool("debug/enabled"));
    // The text breaks off after the "debug" key, so no defaults can be read from it and the flag
    // reads false.
    WriteResource("RemoteConfig", R"({"debug": )");
    RemoteConfig::RemoteConfig broken;
    EXPECT_FALSE(broken.GetBool("debug/enabled"));
    // The resource layer itself refuses the damaged file, with its own line.
    EXPECT_GE(Count("RemoteConfig", Vantor::LogType::Error), 1);
}

}  // namespace
}  // namespace Pelvane::Tests
