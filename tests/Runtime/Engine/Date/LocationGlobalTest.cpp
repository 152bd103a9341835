/*
 * Checks how LocationGlobal turns the answers of two lookup services into a country, and that a
 * slow, failing or unconfigured lookup neither holds up the launch nor changes the country. Both
 * addresses point at the fixture's local server, and requests are either run directly or started
 * by a service component. The country is static and begins as GB, so Reset is called around every
 * test; the expected log text tells apart the ways in which a lookup can fail.
 */
#include "Runtime/Engine/Date/Global/LocationGlobal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Runtime/Engine/Date/RemoteServiceFixture.h"

namespace Quorvik::Engine {
namespace {

class LocationGlobalTest : public RemoteServiceFixture {
protected:
    void SetUp() override {
        RemoteServiceFixture::SetUp();
        // Reset clears the country but not the addresses: the loop in the first test calls it
        // again and its requests still reach this server.
        LocationGlobal::Reset();
        LocationGlobal::IpInfoServer = server.Base() + "/info";
        LocationGlobal::IpApiServer = server.Base() + "/api";
    }
    void TearDown() override {
        LocationGlobal::Reset();
        RemoteServiceFixture::TearDown();
    }
};

// `expect` is the country after the request, GB where the answer has to be refused, and `log` is a
// piece of the line that must appear.
struct Case {
    const char* name;
    LocationServer kind;
    int status;
    std::string body;
    CountryCode expect;
    std::string log;
};

TEST_F(LocationGlobalTest, AnswersSetTheCountryOnlyWhenTheyNameAMember) {
    // A member's name has to match exactly, so lower case, a leading blank, two names or a number
    // in quotes are refused. Refused objects are logged re-encoded, without the blanks that were
    // sent. The bare number 56 counts as a JSON error, not a parse error, and the padded answer
    // names a valid country, so only its size can be the reason for refusal.
    const std::vector<Case> cases = {
        {"ip api", LocationServer::IpApi, 200, R"({"country_code": "DE", "city": "Berlin"})", CountryCode::DE,
         "Parse country:<DE>"},
        {"ip info", LocationServer::IpInfo, 200, R"({"country": "FR"})", CountryCode::FR, "Parse country:<FR>"},
        {"lower case", LocationServer::IpApi, 200, R"({"country_code": "de"})", CountryCode::GB,
         R"(Parse error:<{"country_code":"de"}>)"},
        {"a member number", LocationServer::IpApi, 200, R"({"country_code": "56"})", CountryCode::GB,
         "Parse error:<"},
        {"padded", LocationServer::IpApi, 200, R"({"country_code": " DE"})", CountryCode::GB, "Parse error:<"},
        {"two names", LocationServer::IpApi, 200, R"({"country_code": "DE,FR"})", CountryCode::GB, "Parse error:<"},
        {"no member", LocationServer::IpInfo, 200, R"({"country": "XX"})", CountryCode::GB, "Parse error:<"},
        {"missing key", LocationServer::IpInfo, 200, R"({"city": "Paris"})", CountryCode::GB,
         R"(Parse error:<{"city":"Paris"}>)"},
        {"not an object", LocationServer::IpInfo, 200, R"(["FR"])", CountryCode::GB, "Parse error:<>"},
        {"malformed", LocationServer::IpInfo, 200, R"({"country": )", CountryCode::GB, "Json error:<"},
        {"not text", LocationServer::IpApi, 200, R"({"country_code": 56})", CountryCode::GB, "Json error:<"},
        {"error status", LocationServer::IpApi, 500, R"({"country_code": "DE"})", CountryCode::GB,
         "Download error:<"},
        {"too large", LocationServer::IpApi, 200,
         R"({"country_code": "DE", "pad": ")" + std::string(70000, 'x') + "\"}", CountryCode::GB, "Json error:<"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to GB before each case; otherwise the DE of an earlier row would hide or fake a
        // result.
        LocationGlobal::Reset();
        ClearLog();
        server.Set(c.kind == LocationServer::IpApi ? "/api/json/" : "/info/", {c.status, c.body, 0});
        ASSERT_TRUE(Run(LocationGlobal::LocationRequest(c.kind, 5)));
        EXPECT_EQ(LocationGlobal::CountrySync(), c.expect);
        EXPECT_TRUE(Logged(c.log));
    }
}

TEST_F(LocationGlobalTest, AFailedAnswerKeepsTheCountryFoundBefore) {
    server.Set("/api/json/", {200, R"({"country_code": "DE"})", 0});
    ASSERT_TRUE(Run(LocationGlobal::IpApiRequest(5)));
    // There is no Reset between the two requests, so DE can only be the country kept from the
    // first.
    server.Set("/api/json/", {200, R"({"country_code": "??"})", 0});
    ASSERT_TRUE(Run(LocationGlobal::IpApiRequest(5)));
    EXPECT_EQ(LocationGlobal::CountrySync(), CountryCode::DE);
}

TEST_F(LocationGlobalTest, TheLaunchNeverWaitsForTheLookup) {
    // The answer takes 2.5 seconds against a time-out of one second, so the valid DE must never be
    // applied.
    server.Set("/api/json/", {200, R"({"country_code": "DE"})", 2500});
    auto* service = Vantor::SceneObject::Create("LocationGlobal")->AddComponent<LocationGlobal>();
    service->syncServer = LocationServer::IpApi;
    service->syncTimeout = 1;
    ASSERT_TRUE(StepUntil([service] { return service->IsLaunch(); }, 5));
    EXPECT_EQ(server.Hits("/api/json/"), 0);  // the request starts after the launch mark
    // The time-out ends the lookup; the country stays.
    ASSERT_TRUE(StepUntil([this] { return Logged("Download error:<"); }, 10));
    EXPECT_EQ(LocationGlobal::CountrySync(), CountryCode::GB);
}

TEST_F(LocationGlobalTest, NoServerAsksNobody) {
    auto* service = Vantor::SceneObject::Create("LocationGlobal")->AddComponent<LocationGlobal>();
    ASSERT_TRUE(StepUntil([service] { return service->IsLaunch(); }, 5));
    // The lookup starts after the launch mark, so a few more frames are needed before zero hits
    // mean anything.
    Vantor::Player::Step(5);
    // A value that matches neither service must still let the request finish, and without sending
    // anything.
    ASSERT_TRUE(Run(LocationGlobal::LocationRequest(static_cast<LocationServer>(9))));
    EXPECT_EQ(server.Hits("/api/json/") + server.Hits("/info/"), 0);
    EXPECT_EQ(LocationGlobal::CountrySync(), CountryCode::GB);
}

// A service whose deployment address is blank, or no service at all: one line and no request.
TEST_F(LocationGlobalTest, ABlankAddressSkipsTheLookupWithOneLine) {
    for (LocationServer kind : {LocationServer::IpInfo, LocationServer::IpApi, LocationServer::None}) {
        SCOPED_TRACE(EnumUtils::Name(kind));
        ClearLog();
        LocationGlobal::IpInfoServer = "";
        LocationGlobal::IpApiServer = "";
        Vantor::Player::Reset();
        // Player::Reset clears the scene, the fixture's host included, so a new one is made for
        // whatever runs on it later.
        host = Vantor::SceneObject::Create("host")->AddComponent<Host>();
        auto* service = Vantor::SceneObject::Create("LocationGlobal")->AddComponent<LocationGlobal>();
        service->syncServer = kind;
        ASSERT_TRUE(StepUntil([service] { return service->IsLaunch(); }, 5));
        // The skip line is written after the launch mark, and the extra frames would also show it
        // being repeated.
        Vantor::Player::Step(3);
        EXPECT_EQ(Count("Skip location: no address"), 1);
        EXPECT_FALSE(Logged("Download error:<"));
    }
}

}  // namespace
}  // namespace Quorvik::Engine
