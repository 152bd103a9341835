/*
 * Sends real HTTP requests to a local server and checks how the client turns status, body, headers
 * and time-outs into a response record, and what it writes to the log. A test sets the server's
 * answer for a path, sends through the fixture's helper, which steps frames until the task ends,
 * then reads the record, the request the server saw and the log lines. The last tests look for
 * secrets in those lines, since request and response bodies are logged.
 */
#include "Pelvane/GameServer/InitCallResponse.h"
#include "Pelvane/Core/Crypto.h"
#include "Pelvane/Network/VantorHttpClient.h"
#include "tests/Pelvane/PelvaneFixture.h"
#include "tests/Runtime/Engine/LocalServer.h"

namespace Pelvane::Tests {
namespace {

using Network::HttpMethod;
using Network::StatusCode;
using Network::VantorHttpClient;
// An address on 127.0.0.1 where nothing listens.
inline std::string ClosedPort() {
    // Starts a server, notes its address and destroys it at once, which leaves the port with no
    // listener. The static runs this once, so later calls reuse the address without starting and
    // stopping another server.
    static const std::string closed = [] {
        Quorvik::Engine::LocalServer gone;
        return gone.Base();
    }();
    return closed;
}

using Response = Network::ResponseMessage<GameServer::InitCallResponse, GameServer::GameServerErrorResponse>;

class VantorHttpClientTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        // The log starts at Error. It is opened to Info because the tests read the request and
        // response lines, and the fixture's InFlight counts them to know when to hold the virtual
        // clock.
        Logger::SetLogLevel(LogLevel::Info);
        client.baseUri = server.Base();
    }

    Response Send(const std::string& path, HttpMethod method = HttpMethod::Post, const std::string& body = "{}",
                  bool isSigned = false) {
        auto task = client.SendAsync<GameServer::InitCallResponse, GameServer::GameServerErrorResponse>(path, method, body,
                                                                                                       isSigned);
        // Virtual time stands still while the request is in flight, so a slow machine does not run
        // into the client's time limit. A task that fails or never ends comes back as a default
        // record.
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 60, 0.05));
        return task.IsCompletedSuccessfully() ? task.Result() : Response{};
    }
    int ExceptionRecords(const std::string& startOfStack) {
        int count = 0;
        for (const auto& line : Lines()) {
            if (line.type != Vantor::LogType::Exception) continue;
            // An exception record holds its message on the first line and the stack after it, so
            // the text behind the first newline is compared. The match is by prefix: /case/1 would
            // also count a record of /case/10, which comes later in the table.
            const auto newline = line.text.find('\n');
            if (newline != std::string::npos && line.text.compare(newline + 1, startOfStack.size(), startOfStack) == 0)
                ++count;
        }
        return count;
    }

    VantorHttpClient client;
};

TEST_F(VantorHttpClientTest, AnswersBecomeRecordsByStatusAndBody) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        StatusCode expected;
        bool successful, data, errorData, unreadable;
    };
    const std::string deep = std::string(65, '[') + std::string(65, ']');
    // The value alone is MaxTextBytes long, so the whole text passes the limit whatever that
    // constant is.
    const std::string huge = "{\"settings\":{\"a\":\"" + std::string(JSON::MaxTextBytes, 'x') + "\"}}";
    // A blank 200 succeeds with default data, while null completes with none and is no success. A
    // 204 has data but is not successful either. A 422 body is read as the error record, and a 503
    // body is not read at all, so its HTML logs no error. Where a body is read and does not fit,
    // the result is Failed, with the HTTP status kept.
    const Case cases[] = {
        {"empty 200", 200, "", StatusCode::Completed, true, true, false, false},
        {"blank 200", 200, "  \n", StatusCode::Completed, true, true, false, false},
        {"null 200", 200, "null", StatusCode::Completed, false, false, false, false},
        {"empty 204", 204, "", StatusCode::Completed, false, true, false, false},
        {"refusal 422", 422, R"({"code": 2000, "message": "no token"})", StatusCode::ServerError, false, false, true, false},
        {"html 503", 503, "<html>down</html>", StatusCode::Completed, false, false, false, false},
        {"html 200", 200, "<html>hello</html>", StatusCode::Failed, false, false, false, true},
        {"truncated 200", 200, R"({"token": "abc", "settings": {"a":)", StatusCode::Failed, false, false, false, true},
        {"mistyped 200", 200, R"({"token": 5})", StatusCode::Failed, false, false, false, true},
        {"array 200", 200, "[]", StatusCode::Failed, false, false, false, true},
        {"deep 200", 200, deep, StatusCode::Failed, false, false, false, true},
        {"oversized 200", 200, huge, StatusCode::Failed, false, false, false, true},
        {"unreadable 422", 422, "<html/>", StatusCode::Failed, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's position in the table gives it a path of its own, which ties exception
        // records to it. This needs the loop variable to be a reference into the array.
        const std::string path = std::string("/case/") + std::to_string(&c - cases);
        server.Set(path, {c.status, c.body});
        const int before = Count("[PVSSDK][Http] Failed to deserialize response", Vantor::LogType::Error);
        const Response response = Send(path);
        EXPECT_EQ(response.StatusCode, c.expected);
        EXPECT_EQ(response.HttpStatusCode, c.status);
        EXPECT_EQ(response.IsSuccessful(), c.successful);
        EXPECT_EQ(response.Data.has_value(), c.data);
        EXPECT_EQ(response.ErrorData.has_value(), c.errorData);
        EXPECT_EQ(Count("[PVSSDK][Http] Failed to deserialize response", Vantor::LogType::Error) - before,
                  c.unreadable ? 1 : 0);
        EXPECT_EQ(ExceptionRecords(path), c.unreadable ? 1 : 0);
    }
    // The code in the body is enough for an error record; the message may be left out.
    server.Set("/code", {422, R"({"code": 2000})"});
    EXPECT_EQ(Send("/code").ErrorData->ErrorCode, 2000);
}

TEST_F(VantorHttpClientTest, TheBasePathIsDroppedAndPostCarriesJson) {
    // The base address gives only scheme, host and port here: /prefix/ is gone from the path the
    // server receives.
    client.baseUri = server.Base() + "/prefix/";
    server.Set("/api/init", {200, "{}"});
    EXPECT_TRUE(Send("/api/init", HttpMethod::Post, R"({"a":1})").IsSuccessful());
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/api/init");
    EXPECT_EQ(requests[0].body, R"({"a":1})");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    // Header gives an empty text for a header that was not sent. With no bearer token and no
    // signing asked for, neither header goes out.
    EXPECT_EQ(requests[0].Header("Authorization"), "");
    EXPECT_EQ(requests[0].Header("Signature"), "");
}

TEST_F(VantorHttpClientTest, HeadersQueryAndSignature) {
    server.Set("/get", {200, "{}"});
    server.Set("/post", {200, "{}"});
    client.BearerTokenAuthorization = "bearer-1";
    client.SetSignatureKey("key");
    // A GET turns the members of its JSON into the query, a=x&b=2, and sends neither a body nor a
    // content type.
    Send("/get", HttpMethod::Get, R"({"a": "x", "b": 2})");
    Send("/post", HttpMethod::Post, R"({"c":3})", true);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].body, "");
    EXPECT_EQ(requests[0].Header("Content-Type"), "");
    EXPECT_EQ(requests[0].Header("Authorization"), "Bearer bearer-1");
    // The closing quote is part of the search, so nothing may follow the query in the logged
    // address.
    EXPECT_TRUE(Logged("\"" + server.Base() + "/get?a=x&b=2\""));
    EXPECT_EQ(requests[1].Header("Authorization"), "Bearer bearer-1");
    // The signature is an HMAC-SHA256 over the exact body text, written as 64 hex digits for 32
    // bytes. Changing even a space in the body changes it.
    EXPECT_EQ(requests[1].Header("Signature"), Crypto::HmacSha256Hex("key", R"({"c":3})"));
    EXPECT_EQ(requests[1].Header("Signature").size(), 64u);
}

TEST_F(VantorHttpClientTest, NoAddressOrNoNetworkFailsWithoutABody) {
    // Without a base address the client fails before it logs or sends a request. With a closed
    // port it does try, and the failure is logged as a plain line with code 0.
    client.baseUri.clear();
    Response none = Send("/x");
    EXPECT_EQ(none.StatusCode, StatusCode::Failed);
    EXPECT_EQ(none.HttpStatusCode, 0);
    EXPECT_FALSE(Logged("[PVSSDK][Http] Request"));

    client.baseUri = ClosedPort();
    Response unreachable = Send("/x");
    EXPECT_EQ(unreachable.StatusCode, StatusCode::Failed);
    EXPECT_EQ(unreachable.HttpStatusCode, 0);
    EXPECT_FALSE(unreachable.Data.has_value());
    EXPECT_EQ(Count("[PVSSDK][Http] webRequest failed with error code: 0", Vantor::LogType::Log), 1);
}

TEST_F(VantorHttpClientTest, ASilentServerFailsAtTheTimeOutOnTheGameClock) {
    server.Set("/silent", {200, "{}", 0, true});
    const double start = Now();
    auto task = client.SendAsync<GameServer::InitCallResponse, GameServer::GameServerErrorResponse>(
        "/silent", HttpMethod::Post, "{}", false);
    // The last argument keeps virtual time moving while the request is in flight. With the default
    // of zero the clock would stand still and the time-out would never come.
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }, 40, 0.05, 0.05));
    EXPECT_NEAR(Now() - start, VantorHttpClient::DefaultRequestTimeoutSeconds, 0.2);
    EXPECT_EQ(task.Result().StatusCode, StatusCode::Failed);
    EXPECT_EQ(task.Result().HttpStatusCode, 0);
    EXPECT_TRUE(Logged("timed out after 30 s"));
}

TEST_F(VantorHttpClientTest, TokensAreRedactedInEveryLoggedBody) {
    server.Set("/init", {200, R"({"token": "server-secret", "debug": {"slack_config": {"token": "slack-secret"}}})"});
    // The body breaks off inside the token's value, so it cannot be read as JSON and still must
    // not show the part that arrived.
    server.Set("/cut", {200, R"({"token": "cut-secr)"});
    Send("/init", HttpMethod::Post, R"({"token":"client-secret","n":1})");
    Send("/cut");
    for (const char* secret : {"server-secret", "slack-secret", "client-secret", "cut-secr"})
        EXPECT_FALSE(AnyLineHas(secret)) << secret;
    EXPECT_TRUE(Logged(R"({"token":"<redacted>","n":1})"));
    EXPECT_TRUE(Logged(R"({"slack_config":{"token":"<redacted>"}})"));
    // Escaped quotes inside a value do not make a key, a number is replaced as well as a text, and
    // tokens is a different key and stays. The result is written out anew, so the spaces of the
    // input are gone.
    EXPECT_EQ(VantorHttpClient::RedactTokens(R"({"a": "\"token\": x", "token" : 12, "tokens": "k"})"),
              R"({"a":"\"token\": x","token":"<redacted>","tokens":"k"})");
    // A text without a token is logged as it came.
    EXPECT_EQ(VantorHttpClient::RedactTokens(R"({"a": [1, 2]})"), R"({"a": [1, 2]})");
}

// A token value of any kind, under an escaped key or deeper down, reaches no log line: neither
// in the answer nor in the request body.
TEST_F(VantorHttpClientTest, NoKindOfTokenValueIsLogged) {
    // Texts that do not read as JSON (a bad byte, nesting too deep, cut off) take the scan.
    const std::string deep = std::string(70, '[') + R"({"\u0074oken":"s3cr3t-v"})" + std::string(70, ']');
    const std::string cases[] = {
        R"({"token":{"v":"s3cr3t-v"}})",
        R"({"token":["s3cr3t-v"]})",
        R"({"\u0074oken":"s3cr3t-v"})",
        R"({"a":{"token":"s3cr3t-v"}})",
        "{\"\\u0074oken\":\"s3cr3t-v\",\"x\":\"\xFF\"}",
        "{\"token\":[\"s3cr3t-v\"],\"x\":\"\xFF\"}",
        deep,
        R"({"token":{"v":"s3cr3t-v"})",
        // Values whose first member ends before the secret: only their closing bracket ends them.
        "{\"token\":[\"a\",\"s3cr3t-v\"],\"x\":\"\xFF\"}",
        R"({"token":{"v":1,"w":"s3cr3t-v"})",
        // A plain value ends at a quote: the member behind it is read as written.
        R"({"token":1",x":{"token":"s3cr3t-v"}})",
        // A stray quote shifts the pairing of those after it: the key is found whatever came before.
        R"({"a":1","token":"s3cr3t-v"})",
        R"({"a":1","to\u006ben":"s3cr3t-v"})",
        // A key read as another's value still has its own.
        R"({"token":"token":"s3cr3t-v"})",
    };
    for (const std::string& body : cases) {
        server.Reset();
        server.Set("/init", {200, body});
        // The same body goes out and comes back, so one round covers the request line and the
        // response line.
        Send("/init", HttpMethod::Post, body);
        // Makes sure the answer was logged at all; without a line to search, the absence of the
        // secret would prove nothing.
        EXPECT_TRUE(AnyLineHas("[PVSSDK][Http] Response POST")) << body;
        EXPECT_FALSE(AnyLineHas("s3cr3t-v")) << body;
        // Each body is judged by its own lines. The lock is needed because the log listener may
        // add lines from other threads, and it is taken after the last call to AnyLineHas, which
        // locks the same mutex.
        std::lock_guard guard(linesLock);
        lines.clear();
    }
}

}  // namespace
}  // namespace Pelvane::Tests
