/*
 * Drives the support and download commands through offline play runs and the developer menu
 * through a scripted program run, checking mostly the text they print. The web transport, the
 * downloader and the wait clock are set through static calls, so they are shared by the whole
 * process: a test installs its fake transport before the run starts, and the fixture resets the
 * downloader around the test. The menu test has no fixture and therefore creates, resets and
 * removes everything it touches itself.
 */
#include "App/Trevalo/PlaySupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayAnalytics.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlaySupport.h"
#include "App/Trevalo/Program.h"
#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Core/FileDownloader.h"
#include "Vantor/Async/Timers.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/App/OfflineRun.h"

namespace Trevalo {
namespace {

class PlaySupportTest : public OfflineRun {
protected:
    // Brings a computed hash to the upper case that cached file names use. The cast to unsigned
    // char is needed because std::toupper is undefined for negative char values.
    static std::string Upper(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }
    void SetUp() override {
        OfflineRun::SetUp();
        Pelvane::FileDownloader::Reset();
    }
    // Runs even when a failed ASSERT ends the test early, so a wait clock set by one test does not
    // reach the next. The base class is torn down last, the reverse of SetUp.
    void TearDown() override {
        PlaySupport::WaitClock(nullptr);
        Pelvane::FileDownloader::Reset();
        OfflineRun::TearDown();
    }
    // The ticket lines, "ID: value", in the order printed.
    static std::vector<std::string> Ticket(const std::string& out, size_t from = 0) {
        std::vector<std::string> lines;
        std::istringstream read(out.substr(from));
        // With position 0, rfind matches at the start of the line alone, so an id inside other
        // text is not counted. The last digit is left out of the prefix, which lets one test cover
        // ids ending in 1 to 9.
        for (std::string line; std::getline(read, line);)
            if (line.rfind("90000000000000000", 0) == 0) lines.push_back(line);
        return lines;
    }
};

TEST_F(PlaySupportTest, ARequestPrintsTheNineTicketFieldsWithThePassedLevelsMinusOne) {
    // The malformed second command must add no ticket: if it printed one too, the count below
    // would be 18 instead of 9.
    std::string out = PlayLevelOne("wait 3\nsupport\nsupport now\nquit\n");
    auto ticket = Ticket(out);
    ASSERT_EQ(ticket.size(), 9u) << out;
    for (size_t i = 0; i < ticket.size(); ++i)
        EXPECT_EQ(ticket[i].rfind("90000000000000000" + std::to_string(i + 1) + ": ", 0), 0u) << ticket[i];
    EXPECT_EQ(ticket[0], std::string("900000000000000001: ") + PlayAnalytics::TestId);
    // The installations service's id, from the Firebase managers of the game scene.
    EXPECT_EQ(ticket[3], "900000000000000004: fIdFake0Installation01");
    // The save holds a progression of 1 after this run, as asserted below, and 1 - 1 gives 0.
    EXPECT_EQ(ticket[6], "900000000000000007: 0");
    EXPECT_NE(out.find("Bad support command, use support\n"), std::string::npos) << out;

    std::string save = Stored();
    // The trailing comma keeps the search from matching a longer number such as 12. The ASSERT
    // must come before the replacement, since replace throws when given npos.
    const std::string progress = "\"levelsProgression\":1,";
    ASSERT_NE(save.find(progress), std::string::npos) << save;
    save.replace(save.find(progress), progress.size(), "\"levelsProgression\":12,");
    Store(save);
    out = PlayLevelOne("support\nquit\n");
    ticket = Ticket(out);
    ASSERT_EQ(ticket.size(), 9u) << out;
    // The edited progression of 12 gives 12 - 1 = 11, so the field follows the save and is not a
    // constant.
    EXPECT_EQ(ticket[6], "900000000000000007: 11");
}

TEST_F(PlaySupportTest, ADownloadPrintsItsCachedPathOrThatItFailed) {
    auto web = std::make_shared<Vantor::FakeWebTransport>();
    web->Script("GET", "https://example.com/file.png?v=2", Vantor::FakeWebTransport::Reply(200, "image"));
    web->Script("GET", "https://example.com/gone.png", Vantor::FakeWebTransport::Reply(404, "no"));
    Vantor::WebTransport::Set(web);
    // Four outcomes in one run: a cached file, a 404, a file address for which no reply is
    // scripted, and a command with no address. The middle two must each print the failure line.
    const std::string out = PlayLevelOne(
        "download https://example.com/file.png?v=2\ndownload https://example.com/gone.png\n"
        "download file:///etc/hostname\ndownload\nquit\n");
    // The name is spelled out here, so a change in how it is derived fails this test. The
    // extension is plain .png although the address goes on with a query.
    const std::string path =
        (data / "persistent" / "FileDownloader" / "E1D26D1780A5B60058DE73B1BE02707C0FF7FEED844F1859F50F19FD5C642E6F.png")
            .string();
    EXPECT_NE(out.find(path + "\n"), std::string::npos) << out;
    std::ifstream in(path);
    // A file that could not be opened reads as an empty string, so this also checks that the file
    // exists.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "image");
    const size_t failed = out.find("Download failed\n");
    ASSERT_NE(failed, std::string::npos) << out;
    EXPECT_NE(out.find("Download failed\n", failed + 1), std::string::npos) << out;
    EXPECT_NE(out.find("Bad download command, use download URL\n"), std::string::npos) << out;
}

// The downloader's own limit of 60 s ends a transfer, not play's wait: an answer after 40 s
// gives the cached path and the next download finds it cached; one after 65 s fails at the
// limit. The answers and play's waits run on the play clock.
TEST_F(PlaySupportTest, ADownloadAnsweredAfterFortySecondsPrintsItsCachedPath) {
    const std::string slow = "https://example.com/slow.txt";
    const std::string late = "https://example.com/late.txt";
    auto web = std::make_shared<Vantor::FakeWebTransport>();
    auto answer = Vantor::FakeWebTransport::Reply(200, "late but whole");
    answer.seconds = 40.0;
    web->Script("GET", slow, answer);
    answer.seconds = 65.0;
    web->Script("GET", late, answer);
    Vantor::WebTransport::Set(web);
    PlaySupport::WaitClock([] { return Vantor::Timers::Now(); });
    const std::string out = PlayLevelOne("download " + slow + "\ndownload " + slow + "\ndownload " + late + "\nquit\n");
    PlaySupport::WaitClock(nullptr);
    const std::string path = (data / "persistent" / "FileDownloader" /
                              (Upper(Pelvane::Crypto::Sha256Hex(slow)) + ".txt"))
                                 .string();
    EXPECT_EQ(out.find("Download still running"), std::string::npos) << out;
    const size_t first = out.find(path + "\n");
    ASSERT_NE(first, std::string::npos) << out;
    // Both commands for the slow address must print the path; the request count further down shows
    // that the second caused no new transfer.
    const size_t second = out.find(path + "\n", first + 1);
    ASSERT_NE(second, std::string::npos) << out;
    const size_t failed = out.find("Download failed\n");
    EXPECT_GT(failed, second) << out;
    EXPECT_EQ(out.find("Download failed\n", failed + 1), std::string::npos) << out;
    int asked = 0;
    // Counts the slow address alone, as the late one makes a request of its own: two commands, one
    // request.
    for (const auto& request : web->Requests()) asked += request.url == slow ? 1 : 0;
    EXPECT_EQ(asked, 1);
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "late but whole");
}

}  // namespace
}  // namespace Trevalo

namespace Trevalo {
namespace {

// The developer menu of the plain program, driven by label: the desk's and the publisher
// integration's pages.
TEST(DeveloperPagesTest, TheDeskAndPublisherPagesShowTheirSwitchesAndRecords) {
    auto fake = std::make_shared<Vantor::FakeWebTransport>();
    Vantor::WebTransport::Set(fake);
    // The process id keeps test processes running at the same time apart, and removing the
    // directory first clears what an earlier run with the same id left.
    auto data = std::filesystem::temp_directory_path() / ("trevalo-pages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const auto script = data / "commands.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program reads it.
    std::ofstream(script) << "frames 200\nmenu\nscreen\nclick Zendesk\nscreen\nclick <-\nclick PVS\nscreen\n";
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    Vantor::Player::Reset();
    Options options;
    options.data = data.string();
    options.commands = script.string();
    std::ostringstream out;
    EXPECT_EQ(Program::Run(options, out), 0);
    // The shared state is put back before the first ASSERT, which could otherwise leave the test
    // with the writer and transport still installed. The output is already held in the string
    // stream.
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    Vantor::WebTransport::Set(nullptr);
    std::filesystem::remove_all(data);

    const std::string text = out.str();
    const size_t desk = text.find("# Zendesk\n");
    ASSERT_NE(desk, std::string::npos) << text;
    // Each search starts at the previous find, so a switch of the same name on an earlier page
    // cannot satisfy it.
    const size_t setup = text.find("[Setup<True>]\n", desk);
    ASSERT_NE(setup, std::string::npos) << text;
    // The plain run keeps the desk off as shipped.
    EXPECT_NE(text.find("[Config=False]\n", setup), std::string::npos) << text;
    const size_t page = text.find("# PVS\n", setup);
    ASSERT_NE(page, std::string::npos) << text;
    const size_t feature = text.find("[Feature<True>]\n", page);
    const size_t config = text.find("[Config=True]\n", page);
    const size_t server = text.find("[Server<", page);
    ASSERT_NE(feature, std::string::npos) << text;
    EXPECT_LT(feature, config) << text;
    EXPECT_LT(config, server) << text;
    // An absent label gives npos, the largest value, which would pass the comparison above; this
    // check rules that out.
    EXPECT_NE(server, std::string::npos) << text;
    // Launched: the source and the dumps follow.
    EXPECT_LT(server, text.find("[Remote Source=PelvaneManager]\n", page)) << text;
    EXPECT_LT(text.find("[Remote-Settings]\n", page), text.find("[Clear-Cached-Links]\n", page)) << text;
}

}  // namespace
}  // namespace Trevalo
