#include "Runtime/Engine/Sheet/TableRemote.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Sheet/TableArray.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Quorvik::Engine {
namespace {

using Sep = TableType::Separator;
using Warp = TableType::Warp;

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(TREVALO_FIXTURES) + "/remote/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class Host : public Vantor::Behaviour {};

class TableRemoteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        App::SetPlatform(App::AppPlatform(true, false, true, false));
        ASSERT_TRUE(Dev::Launch(App::Platform(), App::Options()));
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType) {
            std::lock_guard guard(linesLock);
            lines.push_back(text);
        });
    }
    void TearDown() override {
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Player::Reset();
        Dev::Shutdown();
        Vantor::MainThread::Drain();
        App::SetPlatform(App::AppPlatform());
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::WebTransport::Set(nullptr);
    }
    bool Logged(const std::string& text) {
        std::lock_guard guard(linesLock);
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }

    uint64_t listener = 0;
    std::mutex linesLock;
    std::vector<std::string> lines;
};

TEST_F(TableRemoteTest, TheWorkbookConvertsEverySheetWithQuotedCells) {
    const std::string table = TableRemote::ConvertTableContentExcel(Fixture("book.xlsx"), Sep::Comma, Warp::Line);
    EXPECT_EQ(table,
              "a,1,\n"
              "b,,\n"
              "\"x\ny\",\"say \"\"hi\"\"\",\n"
              "\"1,5\",True,\n"
              "in,2.5,\n"
              "k,v,\n");
    // The cells come back whole through the table parse.
    const TableArray parsed = TableArray::New(table, Sep::Comma, Warp::Line, TableType::Version::PlusMinus).ToTrimTable();
    ASSERT_GE(parsed.size(), 4u);
    EXPECT_EQ(parsed[2], (std::vector<std::string>{"x\ny", "say \"hi\""}));
    EXPECT_EQ(parsed[3], (std::vector<std::string>{"1,5", "True"}));
}

TEST_F(TableRemoteTest, TheOpenDocumentWalkKeepsRowsRepeatsAndParagraphs) {
    const std::string table = TableRemote::ConvertTableContentOpen(Fixture("sheet.ods"), Sep::Comma, Warp::Line);
    // Two column descriptions leave empty lines; an empty cell repeated 1000 times writes once;
    // covered cells are passed over.
    EXPECT_EQ(table,
              "\n\n"
              "k,v,\n"
              "a,a,a,,\n"
              "\"x\ny\",\"say \"\"hi\"\"\",\"1,5\",\n");
    const TableArray parsed = TableArray::New(table, Sep::Comma, Warp::Line, TableType::Version::PlusMinus).ToTrimTable();
    ASSERT_FALSE(parsed.empty());
    EXPECT_EQ(parsed.back(), (std::vector<std::string>{"x\ny", "say \"hi\"", "1,5"}));
}

TEST_F(TableRemoteTest, OpenDocumentCellsKeepTheTextOfSpansSpacesAndTabs) {
    // Writers wrap formatted words in spans and runs of spaces in space elements; a cell's line is
    // its paragraph's whole text.
    EXPECT_EQ(TableRemote::ConvertTableContentOpen(Fixture("rich.ods"), Sep::Comma, Warp::Line),
              "bold and plain,a  b\tc d,\"outer inner\nsecond\",\n");
}

// A styled date cell is the engine's date text of its wall time, read as local time; every
// other number is the engine's own number text.
TEST_F(TableRemoteTest, WorkbookDatesAndNumbersAreWrittenInTheEnginesTextForms) {
    for (int hours : {0, 2}) {
        SCOPED_TRACE(hours);
        DateGlobal::SetDeviceZone([hours](DateTime) { return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(hours)); });
        const std::string table = TableRemote::ConvertTableContentExcel(Fixture("dates.xlsx"), Sep::Comma, Warp::Line);
        EXPECT_EQ(table, hours == 0 ? "2024-05-01T00:00:00.000Z,2024-05-01T12:00:00.000Z,1E+20,0.25,7,45413,0.1,"
                                      "2024-05-01T12:00:00.000Z,soon,\n"
                                    : "2024-04-30T22:00:00.000Z,2024-05-01T10:00:00.000Z,1E+20,0.25,7,45413,0.1,"
                                      "2024-05-01T10:00:00.000Z,soon,\n");
        // The date text reads back as the cell's wall time on the device.
        DateTime date;
        ASSERT_TRUE(DateUtils::DatetimeFromString(table.substr(0, table.find(',')), date));
        EXPECT_EQ(DateUtils::ExtToLocalTime(date).time_since_epoch(), TimeSpan(1714521600LL * 10000000));
    }
    DateGlobal::SetDeviceZone(nullptr);
    EXPECT_EQ(StringExtension::ExtToString(1e20), "1E+20");
}

// The spreadsheet element is found by the namespace its prefix is bound to, not by the prefix.
TEST_F(TableRemoteTest, OpenDocumentSpreadsheetIsFoundByItsNamespace) {
    EXPECT_EQ(TableRemote::ConvertTableContentOpen(Fixture("prefixed.ods"), Sep::Comma, Warp::Line), "k,v,\n");
    EXPECT_EQ(TableRemote::ConvertTableContentOpen(Fixture("foreign.ods"), Sep::Comma, Warp::Line), "");
}

TEST_F(TableRemoteTest, SeparatorAndRowEndFollowTheirKinds) {
    // A cell holding the semicolon row end is quoted too.
    EXPECT_EQ(TableRemote::ConvertTableContentExcel(Fixture("book.xlsx"), Sep::Tab, Warp::Colon),
              "a\t1\t;b\t\t;\"x\ny\"\t\"say \"\"hi\"\"\"\t;1,5\tTrue\t;in\t2.5\t;k\tv\t;");
    EXPECT_EQ(TableRemote::ConvertTable(Fixture("sheet.ods"), TableType::Mime::OdfOds, Sep::Colon, Warp::Line,
                                        TableType::Version::PlusMinus)
                  .substr(0, 8),
              "\n\nk;v;\na");
    EXPECT_EQ(TableRemote::ConvertTable("x,y\n", TableType::Mime::Table, Sep::Comma, Warp::Line,
                                        TableType::Version::PlusMinus),
              "x,y\n");
    EXPECT_EQ(TableRemote::ConvertTable("x", static_cast<TableType::Mime>(7), Sep::Comma, Warp::Line,
                                        TableType::Version::PlusMinus),
              "");
}

struct BadFile {
    const char* name;
    TableType::Mime type;
    const char* warning;
};

TEST_F(TableRemoteTest, BadFilesGiveTheEmptyTextAndAWarning) {
    const std::vector<BadFile> cases = {
        {"notzip.bin", TableType::Mime::OdfOds, "Archive error:<"},
        {"notzip.bin", TableType::Mime::Excel, "Archive error:<"},
        {"nocontent.zip", TableType::Mime::Excel, "Not a workbook: no <xl/workbook.xml>"},
        {"bomb.ods", TableType::Mime::OdfOds, "Archive entry too large:<content.xml>"},
        {"repeat.ods", TableType::Mime::OdfOds, "Too many repeated columns:<10000000>"},
        {"sheet.ods", TableType::Mime::Excel, "Not a workbook"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TableRemote::ConvertTable(Fixture(c.name), c.type, Sep::Comma, Warp::Line,
                                            TableType::Version::PlusMinus),
                  "");
        EXPECT_TRUE(Logged(c.warning));
    }
}

TEST_F(TableRemoteTest, AZipWithoutContentIsAnEmptySpreadsheetWithoutWarning) {
    EXPECT_EQ(TableRemote::ConvertTable(Fixture("nocontent.zip"), TableType::Mime::OdfOds, Sep::Comma, Warp::Line,
                                        TableType::Version::PlusMinus),
              "");
    EXPECT_FALSE(Logged("TableRemote"));
    std::string table = "old";
    std::string error;
    EXPECT_TRUE(TableRemote::ConvertTableContentOpen(Fixture("nocontent.zip"), Sep::Comma, Warp::Line, table, error));
    EXPECT_EQ(table, "");
    EXPECT_EQ(error, "");
}

TEST_F(TableRemoteTest, DocumentTypesAndEntitiesAreNotExpanded) {
    std::string table;
    std::string error;
    ASSERT_TRUE(TableRemote::ConvertTableContentOpen(Fixture("entity.ods"), Sep::Comma, Warp::Line, table, error))
        << error;
    EXPECT_EQ(table, "&lol3;,ok,\n");
}

TEST_F(TableRemoteTest, ABlankAddressDoesNotWait) {
    for (const char* address : {"", "   "}) {
        auto wait = TableRemote::RemoteTable(5, {address, TableType::Mime::Table, Sep::Comma, Warp::Line,
                                                 TableType::Version::PlusMinus});
        EXPECT_FALSE(wait->keepWaiting());
        EXPECT_EQ(wait->Source(), "");
    }
}

Vantor::Routine Download(std::unique_ptr<TableRemote::WaitForTable> wait, std::string* source, bool* done) {
    co_await *wait;
    *source = wait->Source();
    wait->Dispose();
    *done = true;
}

TEST_F(TableRemoteTest, ADownloadedWorkbookConvertsAndAFailedOneIsEmpty) {
    LocalServer server;
    ASSERT_FALSE(server.Base().empty());
    server.Set("/book.xlsx", {200, Fixture("book.xlsx"), 0});
    Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
    auto* host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
    struct Case {
        std::string path;
        std::string expect;
    };
    for (const Case& c : {Case{"/book.xlsx", "a,1,\n"}, Case{"/gone.xlsx", ""}}) {
        std::string source = "unset";
        bool done = false;
        host->StartCoroutine(Download(TableRemote::RemoteTable(5, {server.Base() + c.path, TableType::Mime::Excel,
                                                                   Sep::Comma, Warp::Line,
                                                                   TableType::Version::PlusMinus}),
                                      &source, &done));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(done);
        EXPECT_EQ(source.substr(0, c.expect.size()), c.expect);
        if (c.expect.empty()) {
            EXPECT_EQ(source, "");
        }
    }
    EXPECT_EQ(server.Hits("/book.xlsx"), 1);
    EXPECT_TRUE(Logged("Download error:<"));
}

}  // namespace
}  // namespace Quorvik::Engine
