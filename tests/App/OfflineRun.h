#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/Date/FixedDeviceZone.h"

namespace Trevalo {

// A test of whole program runs: each in a data folder of its own, offline (the clock sync gets
// an in-process answer) and with the developer log kept off the test's output.
class OfflineRun : public ::testing::Test {
protected:
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("trevalo-run-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());

    // The device's zone of every run: UTC, whatever the machine's (a test may set another).
    const Quorvik::Engine::FixedDeviceZone zone;
    // The play clock of every run whose test names none: no play test reads the day.
    static constexpr const char* PlayClockStart = "2026-01-01T09:00:00Z";
    static void OnPlayClock(PlayCommand::Arguments& arguments) {
        if (!arguments.clock) PlayClock::TryParseTime(PlayClockStart, arguments.clock.emplace());
    }

    void SetUp() override {
        std::filesystem::remove_all(data);
        ResetAdNetworks();
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        Vantor::Player::Reset();
    }
    // The fake ad networks live for the process: an answer scripted by one test must not
    // answer the next one's ads.
    static void ResetAdNetworks() {
        Vantor::MediationNetworkFake::Max()->Reset();
        Vantor::OdeeoFake::Instance().Reset();
        Vantor::MobileAdsFake::Instance().Reset();
        Vantor::ApsFake::Instance().Reset();
    }
    // What a run ended with: its status and its output followed by its errors, and the errors alone.
    struct PlayRun {
        int status = 0;
        std::string out;
        std::string err;
    };
    // `trevalo play --data DIR` with the other arguments given, fed the script on stdin, piped; a
    // process of its own, so the frame loop starts again.
    PlayRun RunPlay(PlayCommand::Arguments arguments, const std::string& script) {
        arguments.data = data.string();
        OnPlayClock(arguments);
        std::istringstream in(script);
        std::ostringstream out, err;
        Vantor::Player::Reset();
        const int status = PlayCommand::Run(arguments, in, out, err, false);
        return {status, out.str() + err.str(), err.str()};
    }
public:
    // The body of a child process that a test kills: `level` (0: the saved one) offline in
    // `data`, fed from `in`, its output dropped.
    static void PlayAsChild(const std::filesystem::path& data, std::istream& in, int32_t level = 1) {
        Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        std::ostringstream out, err;
        PlayCommand::Arguments arguments;
        arguments.level = level;
        arguments.data = data.string();
        OnPlayClock(arguments);
        PlayCommand::Run(arguments, in, out, err, false);
    }

protected:
    // The same at `level` (0: the saved one), on the play clock from `clock` (PlayClockStart
    // when none is given).
    PlayRun RunPlay(const std::string& script, int32_t level = 0, const char* clock = nullptr) {
        PlayCommand::Arguments arguments;
        arguments.level = level;
        if (clock != nullptr) PlayClock::TryParseTime(clock, arguments.clock.emplace());
        return RunPlay(std::move(arguments), script);
    }
    // `trevalo play 1 --data DIR` fed the script; its output and errors.
    std::string PlayLevelOne(const std::string& script) { return RunPlay(script, 1).out; }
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

    // The saved amount of a currency between runs (0 when the bank holds none); -1 without a
    // save that reads.
    int32_t Saved(MoneyType type) {
        MoneyTypeExtension::Currencies();
        DataTrevalo document;
        if (!document.TryJsonString(Stored()) || !document.bank) return -1;
        for (const auto& money : document.bank->valuesMoney)
            if (money.Type<MoneyType>() == type) return money.Precision();
        return 0;
    }
    int32_t Coins() { return Saved(MoneyType::Coins); }
    // The document's coins set to `coins`: a prepared bank.
    static void SetCoins(DataTrevalo& document, int32_t coins) {
        ASSERT_TRUE(document.bank);
        for (auto& money : document.bank->valuesMoney)
            if (money.Type<MoneyType>() == MoneyType::Coins) money = Quorvik::Engine::MoneyValue::New(MoneyType::Coins, coins);
    }
    // The first `from` in the text replaced; the test fails when there is none.
    static void Replace(std::string& text, const std::string& from, const std::string& to) {
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << "\n" << text;
        text.replace(at, from.size(), to);
    }
    // Where `part` first stands at or after `from`; the test fails, and `from` comes back, when
    // it does not.
    static std::size_t After(const std::string& text, const std::string& part, std::size_t from) {
        const std::size_t at = text.find(part, from);
        EXPECT_NE(at, std::string::npos) << "no <" << part << "> after " << from << " in\n" << text;
        return at == std::string::npos ? from : at;
    }
    // The line from `at` on, without its line break.
    static std::string LineFrom(const std::string& text, std::size_t at) { return text.substr(at, text.find('\n', at) - at); }
    // A timer as a player reads it: "30d 23h", "13h 00m" or "58m 40s", no icon's name before it.
    static constexpr const char* Span = R"((\d+d \d\dh|\d\dh \d\dm|\d\dm \d\ds))";
    // Every feature but those named.
    static FeatureType FeaturesBut(std::initializer_list<FeatureType> left = {}) {
        FeatureType seen = FeatureType::None;
        for (const auto& member : Quorvik::Engine::EnumNames<FeatureType>::Members) {
            bool kept = true;
            for (FeatureType other : left) kept = kept && member.value != other;
            if (kept) seen = seen | member.value;
        }
        return seen;
    }
    // A new save's text as a player at `level` of the main track leaves it: the tutorial passed
    // and the features `seen` seen; `statistics` is more of the statistics' fields (",\"name\":…").
    static void AtLevel(std::string& text, int32_t level, FeatureType seen, const std::string& statistics = "") {
        const std::string number = std::to_string(level);
        Replace(text, "\"levelsProgression\":1", "\"levelsProgression\":" + number + statistics + ",\"seenFeature\":\"" +
                                                     Quorvik::Engine::EnumUtils::Name(seen) + "\"");
        Replace(text, "\"ranks\":{}", "\"ranks\":{},\"tutorialPass\":true,\"tutorialPassSession\":1");
        Replace(text, "\"level\":{\"number\":1,", "\"level\":{\"number\":" + number + ",");
    }

    void TearDown() override {
        Vantor::Player::Reset();
        ResetAdNetworks();
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
        std::filesystem::remove_all(data);
    }
};

}  // namespace Trevalo
