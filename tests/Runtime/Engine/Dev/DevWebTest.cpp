#include "Runtime/Engine/Dev/DevWeb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Runtime/Engine/App/AppOptions.h"
#include "Runtime/Engine/Helpers/WebUtils.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Web/CurlWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;

class Host : public Vantor::Behaviour {};

constexpr const char* Token = "xoxb-secret-token";
constexpr const char* Channel = "C123";

class DevWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        Vantor::WebTransport::Set(std::make_shared<Vantor::CurlWebTransport>());
        capture = std::make_unique<DevCapture>();
        web = Dev::Web();
        ASSERT_NE(web, nullptr);
        web->endpoint = server.Base();
        Configure(Channel, Token);
        folder = fs::temp_directory_path() / ("devweb-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        file = (folder / "user-1.txt").string();
        std::ofstream(file, std::ios::binary) << "line one\nline two\n";
        host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        Vantor::Player::Reset();
        Vantor::Prefs::DeleteAll();
        capture.reset();
        Vantor::WebTransport::Set(nullptr);
        fs::remove_all(folder);
    }
    // The link's developer values: the token is a secret and lives only in the options.
    static void Configure(const std::string& channel, const std::string& token) {
        App::SetOptions(App::AppOptions(std::map<std::string, bool>{{"menu", false}, {"socket", false}},
                                        std::map<std::string, App::AppOptions::Value>{
                                            {"dev.web.slack.channel.string", std::string(channel)},
                                            {"dev.web.slack.token.string", std::string(token)}}));
    }
    void Script(const std::string& addressBody) {
        server.Set(Dev::DevWeb::PathGetUploadUrl, {200, addressBody});
        server.Set("/upload", {200, "OK - 18"});
        server.Set(Dev::DevWeb::PathCompleteUpload, {200, R"({"ok":true,"file":{"id":"F1"}})"});
    }
    std::string Address(const std::string& uploadUrl) {
        return R"({"ok":true,"upload_url":")" + uploadUrl + R"(","file_id":"F1"})";
    }
    // Runs the upload routine to its end.
    void Upload(const std::string& path) {
        auto done = std::make_shared<bool>(false);
        host->StartCoroutine([](Dev::DevWeb* w, std::string p, std::shared_ptr<bool> d) -> Vantor::Routine {
            co_await w->CoroutineBot(p);
            *d = true;
        }(web, path, done));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!*done && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(*done);
    }
    std::vector<std::string> Logged() { return capture->Texts(); }
    bool Has(const std::string& text) {
        for (const auto& line : Logged())
            if (line == text) return true;
        return false;
    }

    LocalServer server;
    std::unique_ptr<DevCapture> capture;
    Dev::DevWeb* web = nullptr;
    fs::path folder;
    std::string file;
    Host* host = nullptr;
};

TEST_F(DevWebTest, UploadsInThreeRequestsAndOnlyTheServiceSeesTheToken) {
    Script(Address(server.Base() + "/upload"));
    Upload(file);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].path, Dev::DevWeb::PathGetUploadUrl);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].Header("Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(requests[0].body, "token=" + WebUtils::Data::EncodeUrlEscape(Token) + "&filename=user-1.txt&length=18");

    EXPECT_EQ(requests[1].path, "/upload");
    EXPECT_EQ(requests[1].Header("Authorization"), "");
    EXPECT_NE(requests[1].Header("Content-Type").find("multipart/form-data; boundary="), std::string::npos);
    EXPECT_NE(requests[1].body.find("Content-Disposition: form-data; name=\"file\"; filename=\"user-1.txt\""),
              std::string::npos);
    EXPECT_NE(requests[1].body.find("Content-Type: application/octet-stream\r\n\r\nline one\nline two\n\r\n"),
              std::string::npos);
    EXPECT_EQ(requests[1].body.find(Token), std::string::npos);

    EXPECT_EQ(requests[2].path, Dev::DevWeb::PathCompleteUpload);
    EXPECT_EQ(requests[2].Header("Authorization"), std::string("Bearer ") + Token);
    EXPECT_EQ(requests[2].body, "token=" + WebUtils::Data::EncodeUrlEscape(Token) + "&files=" +
                                    WebUtils::Data::EncodeUrlEscape(R"([{"id":"F1"}])") + "&channel_id=C123");

    EXPECT_TRUE(Has("[devWeb]:Slack file=<" + file + ">"));
    EXPECT_TRUE(Has("[devWeb]:Slack name=<user-1.txt>"));
    EXPECT_TRUE(Has("[devWeb]:Slack upload successful: F1"));
}

TEST_F(DevWebTest, RefusalsEndTheUploadWithTheirWarning) {
    struct Case {
        const char* name;
        std::string address;
        int addressStatus;
        int uploadStatus;
        std::string complete;
        std::string warning;
        std::size_t requests;
    };
    const std::string good = Address(server.Base() + "/upload");
    const Case cases[] = {
        {"refused address", R"({"ok":false,"error":"invalid_auth"})", 200, 200, "", "Failed to get upload URL: invalid_auth", 1},
        {"failed address request", "down", 500, 200, "", "Failed to get upload URL", 1},
        {"not JSON", "<html>", 200, 200, "", "Failed to get upload URL", 1},
        {"file address", Address("file:///etc/passwd"), 200, 200, "", "Failed to get upload URL", 1},
        {"ftp address", Address("ftp://example.com/x"), 200, 200, "", "Failed to get upload URL", 1},
        {"refused bytes", good, 200, 500, "", "Failed to upload file: ", 2},
        {"refused completion", good, 200, 200, R"({"ok":false,"error":"channel_not_found"})",
         "Failed to complete upload: channel_not_found", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.Reset();
        server.Set(Dev::DevWeb::PathGetUploadUrl, {c.addressStatus, c.address});
        server.Set("/upload", {c.uploadStatus, "x"});
        server.Set(Dev::DevWeb::PathCompleteUpload, {200, c.complete});
        const auto before = Logged().size();
        Upload(file);
        EXPECT_EQ(server.Requests().size(), c.requests);
        const auto after = Logged();
        bool warned = false;
        for (std::size_t i = before; i < after.size(); ++i)
            warned |= after[i].rfind("[devWeb]:" + c.warning, 0) == 0;
        EXPECT_TRUE(warned) << c.warning;
        for (std::size_t i = before; i < after.size(); ++i) EXPECT_EQ(after[i].find("successful"), std::string::npos);
    }
}

TEST_F(DevWebTest, AnUnconfiguredUploadLogsAndSendsNothing) {
    Script(Address(server.Base() + "/upload"));
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string path;
    };
    const Case cases[] = {
        {"empty token", [] { Configure(Channel, ""); }, file},
        {"blank channel", [] { Configure("  ", Token); }, file},
        {"switch off", [] { Vantor::Prefs::SetInt("dev.web.slack", 0); }, file},
        {"blank path", [] {}, "   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(Channel, Token);
        Vantor::Prefs::DeleteKey("dev.web.slack");
        c.arrange();
        const auto before = Logged().size();
        Upload(c.path);
        EXPECT_EQ(Logged().size(), before);
        EXPECT_TRUE(server.Requests().empty());
    }
}

TEST_F(DevWebTest, AMissingFileSendsNothing) {
    Script(Address(server.Base() + "/upload"));
    Upload((folder / "missing.txt").string());
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Has("[devWeb]:Failed to read file: " + (folder / "missing.txt").string()));
}

TEST(DevWebRequestTest, TheBytesTravelAsOneMultipartFilePart) {
    // Bytes holding the first boundary push the boundary further.
    static constexpr char Raw[] = "a\0b------DevWebBoundary";
    const std::string data(Raw, sizeof Raw - 1);
    const std::vector<uint8_t> bytes(data.begin(), data.end());
    auto request = Dev::DevWeb::CreateUploadFileRequest("http://127.0.0.1:1/u", "we\"ird.txt", bytes);
    ASSERT_NE(request, nullptr);
    const std::string type = request->GetRequestHeader("Content-Type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u) << type;
    const std::string boundary = type.substr(30);
    EXPECT_EQ(data.find(boundary), std::string::npos);
    const std::string body = request->body();
    const std::string lines = "line one\nline two\n";
    auto plain = Dev::DevWeb::CreateUploadFileRequest("http://127.0.0.1:35873/upload", "user-1.txt",
                                                      std::vector<uint8_t>(lines.begin(), lines.end()));
    EXPECT_NE(plain->body().find(lines), std::string::npos);
    EXPECT_EQ(body, "--" + boundary +
                        "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"we_ird.txt\"\r\n"
                        "Content-Type: application/octet-stream\r\n\r\n" +
                        data + "\r\n--" + boundary + "--\r\n");
}

TEST_F(DevWebTest, ResponsesReadByFieldName) {
    Dev::DevWeb::SlackUploadUrlResponse address;
    EXPECT_TRUE(Dev::DevWeb::Read(R"({"file_id":"F9","ok":true,"extra":1,"upload_url":7})", address));
    EXPECT_TRUE(address.ok);
    EXPECT_EQ(address.file_id, "F9");
    EXPECT_EQ(address.upload_url, "");
    EXPECT_FALSE(Dev::DevWeb::Read("[1]", address));
    Dev::DevWeb::SlackCompleteUploadResponse complete;
    EXPECT_TRUE(Dev::DevWeb::Read(R"({"ok":true,"file":{"id":"F2"}})", complete));
    EXPECT_EQ(complete.file.id, "F2");
    for (auto [url, taken] : std::vector<std::pair<std::string, bool>>{{"https://files.example/u", true},
                                                                       {"http://127.0.0.1:1/u", true},
                                                                       {"http://127.0.0.1:40727/upload", true},
                                                                       {"file:///etc/passwd", false},
                                                                       {"javascript:alert(1)", false},
                                                                       {"/relative", false},
                                                                       {"", false}})
        EXPECT_EQ(Dev::DevWeb::UploadAddress(url), taken) << url;
}

}  // namespace
}  // namespace Quorvik::Engine
