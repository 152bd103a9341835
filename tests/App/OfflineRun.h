#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/FeatureType.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"

namespace Trevalo {

// A test of whole program runs: each in a data folder of its own, offline (the clock sync gets
// an in-process answer) and with the developer log kept off the test's output.
class OfflineRun : public ::testing::Test {
protected:
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("trevalo-run-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        std::filesystem::remove_all(data);
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        Vantor::Player::Reset();
    }
    // `trevalo play 1 --data DIR` fed the script on stdin, piped; its output and errors.
    std::string PlayLevelOne(const std::string& script) {
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.data = data.string();
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        PlayCommand::Run(arguments, in, out, err, false);
        return out.str() + err.str();
    }
public:
    // The body of a child process that a test kills: level 1 offline in `data`, fed from `in`,
    // its output dropped.
    static void PlayAsChild(const std::filesystem::path& data, std::istream& in) {
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        std::ostringstream out, err;
        PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.data = data.string();
        PlayCommand::Run(arguments, in, out, err, false);
    }

protected:
    // The data folder's stored text under `key` (the profile by default), read between runs.
    std::string Stored(const char* key = Quorvik::Engine::StandaloneManager::PrefsProfile) {
        Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
        const std::string text = Vantor::Prefs::GetString(key);
        Vantor::Prefs::Close();
        return text;
    }
    // The season running on the play clock opened, as its welcome leaves it: a prepared save past
    // its level meets the lobby without the season's introduction.
    static void SeasonOpened(std::string& text) {
        const std::string closed = "{\"identifier\":\"christmas\",\"open\":false,";
        const std::size_t at = text.find(closed);
        if (at != std::string::npos) text.replace(at, closed.size(), "{\"identifier\":\"christmas\",\"open\":true,");
    }
    // Writes the stored profile between runs: a prepared save.
    void Store(const std::string& text) {
        Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
        Vantor::Prefs::SetString(Quorvik::Engine::StandaloneManager::PrefsProfile, text);
        Vantor::Prefs::Save();
        Vantor::Prefs::Close();
    }
    // The text's last line, without its line break.
    static std::string LastLine(const std::string& text) {
        const std::size_t end = text.size() > 0 && text.back() == '\n' ? text.size() - 1 : text.size();
        const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
        return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
    }

    // Replaces the first `from` in the text; a text without it fails the test.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << "\n" << text;
        text.replace(at, from.size(), to);
    }
    // Where `part` stands at or after `from`; a text without it fails the test and gives `from`.
    static std::size_t After(const std::string& text, const std::string& part, std::size_t from) {
        const std::size_t at = text.find(part, from);
        EXPECT_NE(at, std::string::npos) << "no <" << part << "> after " << from << " in\n" << text;
        return at == std::string::npos ? from : at;
    }
    // A new player's saved profile as one at `level` leaves it: the tutorial passed and every
    // feature seen.
    static void PassedTo(std::string& text, int32_t level) {
        FeatureType seen = FeatureType::None;
        for (const auto& member : Quorvik::Engine::EnumNames<FeatureType>::Members) seen = seen | member.value;
        Replace(text, "\"levelsProgression\":1",
                "\"levelsProgression\":" + std::to_string(level) + ",\"seenFeature\":\"" + Quorvik::Engine::EnumUtils::Name(seen) + "\"");
        Replace(text, "\"ranks\":{}", "\"ranks\":{},\"tutorialPass\":true,\"tutorialPassSession\":1");
        Replace(text, "\"level\":{\"number\":1,", "\"level\":{\"number\":" + std::to_string(level) + ",");
    }

    // The saved profile text in the data folder's prefs store, and its replacement.
    std::string StoredProfile() const {
        Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
        const std::string text = Vantor::Prefs::GetString(Quorvik::Engine::StandaloneManager::PrefsProfile);
        Vantor::Prefs::Close();
        return text;
    }
    void StoreProfile(const std::string& text) const {
        Vantor::Prefs::Open((data / "persistent" / "prefs.sqlite").string());
        Vantor::Prefs::SetString(Quorvik::Engine::StandaloneManager::PrefsProfile, text);
        Vantor::Prefs::Save();
        Vantor::Prefs::Close();
    }

    void TearDown() override {
        Vantor::Player::Reset();
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
        std::filesystem::remove_all(data);
    }
};

}  // namespace Trevalo
