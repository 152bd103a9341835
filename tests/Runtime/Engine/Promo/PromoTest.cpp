/*
 * Carries promotions through encrypted deep links and back. PromoAsset and PromoUtils turn values
 * into a link, and the tests either decode it with a second PromoAsset or hand it to a
 * ProfileUser, whose pending list shows what was accepted. The promotion key and the app info are
 * global state, so the fixture sets both before a test and clears them after it. Refused links and
 * payloads are checked through the log lines they leave in the capture.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Promo/PromoAsset.h"
#include "Runtime/Engine/Promo/PromoUtils.h"
#include "Runtime/Engine/Values/AesUtils.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

// The same text goes to PromoUtils::SetKey and to AesUtils::Encode, so a payload built by hand in
// a test decrypts just like one from a real link.
constexpr const char* TestKey = "00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF";

class PromoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The capture comes first, so it is in place for whatever the next two steps log.
        capture = std::make_unique<DevCapture>();
        App::SetInfo(App::AppInfo(App::Platform()));
        PromoUtils::SetKey(std::string(TestKey));
    }
    void TearDown() override {
        // Key and info outlive the fixture object; left set, they would change the outcome of the
        // next test in the process.
        PromoUtils::SetKey(std::nullopt);
        App::SetInfo(App::AppInfo());
        capture.reset();
    }
    size_t Count(const std::string& head) {
        // Work posted to the main thread runs first, so whatever it logs is part of the count.
        Vantor::MainThread::Drain();
        size_t count = 0;
        // Searching from position 0 backwards can match only at position 0, which makes this a
        // prefix test; the bool adds 0 or 1.
        for (const auto& line : capture->Texts()) count += line.rfind(head, 0) == 0;
        return count;
    }
    static Uri Link(const std::string& text) {
        Uri uri;
        // ASSERT_TRUE needs a void function, so a text that does not parse records a failure and
        // the default Uri is returned.
        EXPECT_TRUE(Uri::TryParse(text, uri)) << text;
        return uri;
    }
    // A link must carry this scheme to be accepted by the profile; it is the bundle name in the
    // form the deep link uses.
    std::string Scheme() const { return PromoUtils::Deeplink(App::Info().Bundle()); }
    std::unique_ptr<DevCapture> capture;
};

TEST_F(PromoTest, AnAssetLinkDecodesBackToItsValues) {
    EXPECT_EQ(PromoUtils::Deeplink("com.quorvik.trevalo"), "comquorviktrevalo");
    PromoAsset asset;
    asset.package = "com.quorvik.trevalo";
    asset.uid = "spring";
    asset.personal = true;
    asset.hours = 24;
    asset.valuesBoolean = {{"vip", true}};
    asset.valuesInteger = {{"coins", 250}};
    asset.valuesFloat = {{"bonus", 1.5f}};
    asset.valuesString = {{"skin", "gold"}};
    const DateTime begin = DateUtils::ExtUnixTimestamp(1767225600);
    asset.EncodeLink(begin);
    ASSERT_TRUE(asset.link && !asset.link->empty());
    EXPECT_EQ(asset.link->rfind("comquorviktrevalo://promotion/?spring=", 0), 0u) << *asset.link;

    PromoAsset read;
    read.link = asset.link;
    read.DecodeLink(begin);
    // The package comes back in its scheme form: the dots were dropped on encoding and cannot be
    // restored.
    EXPECT_EQ(read.package, "comquorviktrevalo");
    EXPECT_EQ(read.uid, "spring");
    EXPECT_TRUE(read.personal);
    EXPECT_EQ(read.hours, 24);
    ASSERT_EQ(read.valuesBoolean.size(), 1u);
    EXPECT_TRUE(read.valuesBoolean[0].value);
    ASSERT_EQ(read.valuesInteger.size(), 1u);
    EXPECT_EQ(read.valuesInteger[0].value, 250);
    ASSERT_EQ(read.valuesFloat.size(), 1u);
    EXPECT_EQ(read.valuesFloat[0].value, 1.5f);
    // The machinery's own members are texts too.
    ASSERT_EQ(read.valuesString.size(), 4u);
    // The asset's own texts come before the added ones, so the indices below depend on there being
    // exactly one of them.
    EXPECT_EQ(read.valuesString[0].key, "skin");
    EXPECT_EQ(read.valuesString[1].key, "type");
    EXPECT_EQ(read.valuesString[1].value, "personal");
    EXPECT_EQ(read.valuesString[2].value, StringExtension::ExtToString(DateUtils::ExtUnixTime(begin)));

    // A window of 90 minutes reads as one whole hour.
    const TimeSpan from = DateUtils::ExtUnixTime(begin);
    Uri uri;
    ASSERT_TRUE(PromoUtils::TryEncodePromo(
        "comquorviktrevalo", {PromoValue::New("short", false, from, from + std::chrono::minutes(90), nullptr)}, uri));
    // The asset is reused on purpose: it still holds 24 hours and a personal flag from the first
    // link, and both must be replaced.
    read.link = uri.ToString();
    read.DecodeLink(begin);
    EXPECT_EQ(read.hours, 1);
    EXPECT_FALSE(read.personal);

    // A key used twice makes no link.
    PromoAsset twice;
    // The key "a" sits in two lists of different types, so keys have to be unique across the lists
    // and not just within one.
    twice.valuesInteger = {{"a", 1}};
    twice.valuesString = {{"a", "x"}};
    twice.EncodeLink(begin);
    EXPECT_FALSE(twice.link.has_value());
}

TEST_F(PromoTest, AProfileQueuesTheLinksPromotionsInOrder) {
    ProfileUser<> profile;
    profile.Init("u", "n");
    const TimeSpan from = DateUtils::ExtUnixTime(DateUtils::ExtUnixTimestamp(1767225600));
    Uri uri;
    // Each promotion begins and ends at the same moment and is still queued, so an empty window is
    // no reason to drop it here.
    ASSERT_TRUE(PromoUtils::TryEncodePromo(Scheme(),
                                           {PromoValue::New("first", false, from, from, nullptr),
                                            PromoValue::New("second", true, from, from, nullptr)},
                                           uri));
    profile.Promotion(uri);
    ASSERT_EQ(profile.Pending().size(), 2u);
    EXPECT_EQ(profile.Pending()[0].value.Uid(), "first");
    EXPECT_EQ(profile.Pending()[1].value.Uid(), "second");
    EXPECT_TRUE(profile.Pending()[1].value.IsPersonal());
    EXPECT_EQ(profile.Pending()[0].source, &profile);

    // Another host, another scheme: not a promotion link.
    const std::string query = uri.Query();
    // The query comes from the link accepted above, so a refusal can only be due to the host or
    // the scheme.
    profile.Promotion(Link(Scheme() + "://other" + query));
    profile.Promotion(Link("https://promotion/" + query));
    EXPECT_EQ(profile.Pending().size(), 2u);

    // A payload that does not decrypt, or decrypts to no object, is dropped with a line.
    const std::string array = AesUtils::Encode("[1]", TestKey).Value();
    // "AAAA" fails to decrypt, while "list" is the JSON array [1] under the right key: it decrypts
    // but is no object. The cipher text is URL-encoded because it travels inside a query.
    profile.Promotion(Link(Scheme() + "://promotion?bad=AAAA&list=" + StringExtension::ExtEncodeUrl(array)));
    EXPECT_EQ(profile.Pending().size(), 2u);
    EXPECT_EQ(Count("[PromoValue]:Promotion <bad> dropped"), 1u);
    EXPECT_EQ(Count("[PromoValue]:Promotion <list> dropped"), 1u);
    // An oversized query is dropped whole.
    profile.Promotion(Link(Scheme() + "://promotion?big=" + std::string(PromoValue::MaxQuery, 'A')));
    // The value alone is MaxQuery characters long, so the name and equals sign push the query over
    // the limit.
    EXPECT_EQ(Count("[PromoUtils]:Promotion link dropped: query of"), 1u);
}

TEST_F(PromoTest, WithoutAKeyNoLinkIsMadeOrRead) {
    const TimeSpan from = TimeSpan::zero();
    Uri uri;
    // The link has to be made while the key is still set; the profile gets it only after the key
    // is gone.
    ASSERT_TRUE(PromoUtils::TryEncodePromo(Scheme(), {PromoValue::New("p", false, from, from, nullptr)}, uri));
    // A text that is no valid key clears the key instead of leaving the earlier one in force.
    PromoUtils::SetKey(std::string("not a key"));
    EXPECT_EQ(PromoUtils::Key(), std::nullopt);
    PromoAsset asset;
    asset.EncodeLink(DateUtils::ExtUnixTimestamp(0));
    // Without a key the link is present but empty, whereas a duplicate key leaves it without a
    // value.
    EXPECT_EQ(asset.link, std::string());
    ProfileUser<> profile;
    profile.Init("u", "n");
    profile.Promotion(uri);
    EXPECT_TRUE(profile.Pending().empty());
    EXPECT_EQ(Count("[PromoUtils]:Promotion link dropped: the build has no promotion key"), 1u);
}

}  // namespace
}  // namespace Quorvik::Engine
