/*
 * Fixes the stored form of records whose fields are bound to JSON keys by a static table, and the
 * rules for reading that form back. Text is parsed to a tree, each table entry decodes its own
 * key, and the combined outcome sets the record's valid flag, which decides whether it is written
 * in full or as {}. Scalars, dates, spans, nested records and lists have their own rules for null,
 * wrong kinds and bad text. Many tests capture the log, because some mismatches only warn while
 * others fail the read. Money values need their type registered first, which the fixture does
 * before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonDateTime.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"
#include "Runtime/Engine/Json/JsonUniversal.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "tests/Runtime/Engine/Json/JsonRecords.h"
#include "tests/Runtime/Engine/Json/LogCapture.h"
#include "tests/Runtime/Engine/Values/MoneyFixture.h"

using namespace Quorvik::Engine;
using namespace Quorvik::Engine::Testing;

namespace {

// Fills the fields with values that a careless converter would alter, so that a byte comparison of
// the written text is a strict test.
DataEvery SampleEvery() {
    using namespace std::chrono;
    // The record must start out valid, because an invalid one is written as {}.
    DataEvery every(true);
    every.flag = true;
    every.count = -42;
    // This is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // change the last digit.
    every.total = 9007199254740993;
    every.ratio = 0.1f;
    every.exact = 1.0 / 3.0;
    // Mixes a two-byte and a four-byte UTF-8 character with quotes and a newline, to cover both
    // escaping and plain copying.
    every.name = "caf\xC3\xA9 \"quoted\"\n\xF0\x9F\x9A\x97";
    every.date = DateTime(duration_cast<TimeSpan>(sys_days(year{2024} / May / 1).time_since_epoch() + hours(12) +
                                                  minutes(34) + seconds(56) + milliseconds(789)));
    // 26 hours is more than a day, so the text form has to carry into its day part.
    every.span = duration_cast<TimeSpan>(hours(26) + minutes(3) + seconds(4) + milliseconds(5));
    every.schedule = TimeTable::Schedule(duration_cast<TimeSpan>(minutes(1)), duration_cast<TimeSpan>(hours(1)),
                                         duration_cast<TimeSpan>(minutes(30)));
    every.big = BigValue::New(1500, 0);
    every.money = MoneyValue::New("Coins", 250);
    every.v2 = {1.5f, -2.0f};
    every.v2i = {3, -4};
    every.v3 = {0.1f, 0.2f, 0.3f};
    every.v3i = {5, 6, 7};
    every.v4 = {1.0f, 2.0f, 3.0f, 4.5f};
    every.flags = {true, false};
    every.counts = {1, 2, 3};
    // 4294967296 is 2^32, too large for a 32-bit element.
    every.totals = {-1, 4294967296};
    // The last value is big enough to be written with an exponent, as 1E+07.
    every.ratios = {0.5f, 3.0f, 10000000.0f};
    every.exacts = {1e20, 0.00001};
    every.names = {"a", "", "\x7F"};
    every.dates = {every.date};
    every.spans = {every.span, TimeSpan::zero()};
    every.schedules = {every.schedule};
    every.bigs = {BigValue::New(1234567, 0), BigValue::Zero};
    every.moneys = {MoneyValue::New("Tickets", 3), MoneyValue::New("Coins", 0)};
    every.v2s = {every.v2};
    every.v2is = {every.v2i};
    every.v3s = {every.v3};
    every.v3is = {every.v3i};
    every.v4s = {every.v4};
    every.inner = std::make_shared<DataInner>(7);
    every.inners = {std::make_shared<DataInner>(1), std::make_shared<DataInner>(2)};
    return every;
}

std::string Fixture(const std::string& name) {
    // Binary mode keeps the bytes as stored on any platform. A file that can't be opened yields an
    // empty string, so the failure shows up in the caller's comparison.
    std::ifstream file(std::string(TREVALO_FIXTURES) + "/json/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string content = text.str();
    while (!content.empty() && (content.back() == '\n' || content.back() == '\r')) content.pop_back();
    return content;
}

class JsonRecordTest : public ::testing::Test {
protected:
    // Runs before every test of this fixture, so no test depends on another one having registered
    // the type.
    void SetUp() override { RegisterMoneyType(); }
};

}  // namespace

TEST_F(JsonRecordTest, EveryConverterRoundTripsToTheSameBytes) {
    const std::string first = SampleEvery().ToJsonString();
    // The fixture pins the exact bytes, so a change in key order, number format or escaping shows
    // here. The second pass below proves that reading loses nothing the writer puts out.
    EXPECT_EQ(first, Fixture("every_converter.json"));
    DataEvery read;
    ASSERT_TRUE(read.TryJsonString(first));
    EXPECT_TRUE(read.IsValid());
    const std::string second = read.ToJsonString();
    EXPECT_EQ(second, first);
    EXPECT_EQ(read.date, SampleEvery().date);
    EXPECT_EQ(read.inners.size(), 2u);
    EXPECT_TRUE(read.money.Equals(MoneyValue::New("Coins", 250)));
}

TEST_F(JsonRecordTest, StoredForms) {
    const std::string text = SampleEvery().ToJsonString();
    const auto map = JsonUtils::ObjectDecode(text);
    ASSERT_NE(map, nullptr);
    // Writes a single entry back to JSON text, so strings appear with their quotes and escapes.
    // The key must exist, because the result of Find is dereferenced.
    auto stored = [&](const char* key) { return JsonUtils::Json::Serialize(*map->Find(key)); };
    // Dates are kept as Base64 text, not as a readable date.
    EXPECT_EQ(stored("date"), R"("MjAyNC0wNS0wMVQxMjozNDo1Ni43ODla")");
    // 26 h 3 min 4.005 s becomes one day and two hours: day, hours, minutes, then seconds with
    // milliseconds.
    EXPECT_EQ(stored("span"), R"("1:02:03:04.005")");
    // Compound values are stored as a JSON document inside a string, which is why the inner quotes
    // are escaped. A nested record such as "inner" is a real object instead.
    EXPECT_EQ(stored("schedule"), R"("{\"begin\":\"0:00:01:00.000\",\"interval\":\"0:01:00:00.000\",\"pass\":\"0:00:30:00.000\"}")");
    // 1500 is split into 1.5 and a power of ten of 3.
    EXPECT_EQ(stored("big"), R"("{\"real\":1.5,\"grade\":3}")");
    EXPECT_EQ(stored("money"), R"("{\"currency\":\"Coins\",\"infinite\":\"0.000000E+0\",\"precision\":250}")");
    EXPECT_EQ(stored("v2"), R"("{\"x\":1.5,\"y\":-2}")");
    EXPECT_EQ(stored("ratio"), "0.1");
    // Looks at the written text itself: whole floats lose their fraction, and ten million takes
    // the exponent form.
    EXPECT_NE(text.find(R"("ratios":[0.5,3,1E+07])"), std::string::npos);
    EXPECT_EQ(stored("inner"), R"({"value":7})");
}

TEST_F(JsonRecordTest, ScalarReadRules) {
    // Each row decodes one key and gives the success flag apart from the value, since a read can
    // succeed and still yield a default. Halves round to even: 2.5 gives 2 and 3.5 gives 4.
    // 2147483648 is one above the largest int32 and fails.
    const struct {
        const char* document;
        // Null succeeds with the default for count, name and v2. Empty text depends on the type:
        // money accepts it, v2 does not. For lists, an object in place of the array gives an empty
        // list, but one bad element fails the field.
        bool ok;
        const char* field;
        // Values of different types are compared as text. A five-minute span is 300 s of
        // 10,000,000 ticks, hence 3000000000, while "0:5:00:00.000" with its one-digit hour
        // succeeds as zero.
        std::string expect;
    } cases[] = {
        {R"({"flag":1})", true, "flag", "1"},
        {R"({"flag":0.0})", true, "flag", "0"},
        {R"({"flag":" TRUE "})", true, "flag", "1"},
        {R"({"flag":"yes"})", false, "flag", "0"},
        {R"({"count":2.5})", true, "count", "2"},
        {R"({"count":3.5})", true, "count", "4"},
        {R"({"count":2147483648})", false, "count", "0"},
        {R"({"count":true})", true, "count", "1"},
        {R"({"count":null})", true, "count", "0"},
        {R"({"count":" -7 "})", true, "count", "-7"},
        {R"({"count":[1]})", false, "count", "0"},
        {R"({"ratio":2})", true, "ratio", "2"},
        {R"({"name":5})", false, "name", ""},
        {R"({"name":null})", true, "name", ""},
        {R"({"span":"0:5:00:00.000"})", true, "span", "0"},
        {R"({"span":"0:00:05:00.000"})", true, "span", "3000000000"},
        {R"({"span":12})", false, "span", "0"},
        {R"({"big":"{}"})", true, "big", "0.000000E+0"},
        {R"({"big":"  "})", true, "big", "0.000000E+0"},
        {R"({"v2":"{\"x\":2}"})", true, "v2", "2,0"},
        {R"({"v2":""})", false, "v2", "0,0"},
        {R"({"v2":null})", true, "v2", "0,0"},
        {R"({"money":"not json"})", false, "money", "-"},
        {R"({"money":""})", true, "money", "-"},
        {R"({"counts":["5", 6]})", true, "counts", "5,6"},
        {R"({"counts":["abc"]})", false, "counts", ""},
        {R"({"counts":{"a":1}})", true, "counts", ""},
        {R"({"names":[1]})", false, "names", ""},
        {R"({"date":"not base64!"})", true, "date", "min"},
    };
    for (const auto& c : cases) {
        // A fresh record per row, so a value seen afterwards is either this row's or the default.
        DataEvery every;
        const auto map = JsonUtils::ObjectDecode(c.document);
        ASSERT_NE(map, nullptr) << c.document;
        // Only the one key is present, so every other field is a missing required key.
        const auto& fields = JsonAttribute::TryFields<DataEvery>();
        bool ok = true;
        for (const auto& field : fields) {
            if (field->NameJson() == c.field) ok = field->DecodeJson(&every, typeid(DataEvery), map.get());
        }
        EXPECT_EQ(ok, c.ok) << c.document;
        std::string got;
        const std::string field = c.field;
        // Turns the field into the table's notation: fractions of ratio and v2 are cut off, money
        // shows its currency or "-", names shows just whether it is empty, and date whether it is
        // the minimum.
        if (field == "flag") got = every.flag ? "1" : "0";
        else if (field == "count") got = std::to_string(every.count);
        else if (field == "ratio") got = std::to_string(static_cast<int>(every.ratio));
        else if (field == "name") got = every.name;
        else if (field == "span") got = std::to_string(every.span.count());
        else if (field == "big") got = every.big.ToString();
        else if (field == "v2") got = std::to_string(static_cast<int>(every.v2.x)) + "," + std::to_string(static_cast<int>(every.v2.y));
        else if (field == "money") got = every.money.Currency() ? every.money.Currency()->Type() : "-";
        else if (field == "counts") {
            for (size_t i = 0; i < every.counts.size(); ++i) got += (i ? "," : "") + std::to_string(every.counts[i]);
        } else if (field == "names") got = std::to_string(every.names.size()) == "0" ? "" : "x";
        else if (field == "date") got = every.date == JsonDateTime::MinValue() ? "min" : "other";
        EXPECT_EQ(got, c.expect) << c.document;
    }
}

TEST_F(JsonRecordTest, NegativeSpanIsWrittenWithoutSign) {
    // The sign is lost on writing, so minus five minutes comes back as plus five.
    EXPECT_EQ(JsonTimeSpan::ToObject(-std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(5))), "0:00:05:00.000");
    EXPECT_EQ(JsonTimeSpan::ToValue("0:00:05:00.000"), std::chrono::duration_cast<TimeSpan>(std::chrono::minutes(5)));
    // 15 ticks are 1.5 microseconds; whatever is below a millisecond is cut off.
    EXPECT_EQ(JsonTimeSpan::ToObject(TimeSpan(15)), "0:00:00:00.000");
}

// A stored day count past the tick range is a span that does not read: zero and a warning.
TEST_F(JsonRecordTest, SpanPastTheTickRangeReadsAsZeroWithAWarning) {
    JsonLogCapture log;
    // A 64-bit tick count holds 10675199 days and a little under three hours. The second text has
    // one day too many; the third has a day count that fits, but its time of day pushes the sum
    // over the limit.
    for (const char* text : {"99999999:00:00:00.000", "10675200:00:00:00.000", "10675199:23:59:59.999"}) {
        SCOPED_TRACE(text);
        // Cleared per text, or the warning of an earlier one could still be in the log.
        log.lines.clear();
        EXPECT_EQ(JsonTimeSpan::ToValue(text), TimeSpan::zero());
        EXPECT_TRUE(log.Has("JsonTimeSpan: Span out of range:<" + std::string(text) + ">"));
    }
    log.lines.clear();
    // The largest whole millisecond that fits: 10675199 days of 864000000000 ticks, plus the time
    // of day, plus 477 ms as 4770000 ticks.
    EXPECT_EQ(JsonTimeSpan::ToValue("10675199:02:48:05.477").count(),
              10675199LL * 864000000000LL + (2 * 3600 + 48 * 60 + 5) * 10000000LL + 4770000);
    // Text with a leading minus also gives zero, but silently: the log stays empty, unlike for a
    // span out of range.
    EXPECT_EQ(JsonTimeSpan::ToValue("-0:00:05:00.000"), TimeSpan::zero());
    EXPECT_TRUE(log.lines.empty());
}

// The record readers and the string readers are the clock's: a text without a zone is local
// time, so on a device two hours east it names 10:00Z.
TEST_F(JsonRecordTest, EveryDateReaderTakesAZonelessTextAsLocalTime) {
    DateGlobal::SetDeviceZone([](DateTime) { return std::chrono::duration_cast<TimeSpan>(std::chrono::hours(2)); });
    const DateTime expected = DateUtils::ExtUnixTimestamp(int64_t{1714557600});  // 2024-05-01T10:00:00Z
    DateTime json, text, clock;
    // Three separate entry points read the same text, and they must agree on the instant.
    EXPECT_TRUE(JsonDateTime::DatetimeFromString("2024-05-01T12:00:00", json));
    EXPECT_TRUE(StringExtension::ExtTryToDateTime("2024-05-01T12:00:00", text));
    EXPECT_TRUE(DateUtils::DatetimeFromString("2024-05-01T12:00:00", clock));
    EXPECT_EQ(json, expected);
    EXPECT_EQ(text, expected);
    EXPECT_EQ(clock, expected);
    // The stored form of a local date is its UTC instant.
    EXPECT_EQ(JsonDateTime::ToObject(DateUtils::ExtToLocalTime(expected)), JsonDateTime::ToObject(expected));
    // The zone hook is global; left in place, it would shift zoneless dates in later tests by two
    // hours.
    DateGlobal::SetDeviceZone(nullptr);
}

TEST_F(JsonRecordTest, DateReadsAnyAcceptedFormAsTheSameInstant) {
    using namespace std::chrono;
    const DateTime expected(duration_cast<TimeSpan>(sys_days(year{2024} / May / 1).time_since_epoch() + hours(12) + minutes(34) +
                                                    seconds(56) + milliseconds(789)));
    // 14:34 at +02:00 is 12:34 UTC, and a space may stand in for the 'T', so the three texts name
    // one instant.
    for (const char* text : {"2024-05-01T12:34:56.789Z", "2024-05-01T14:34:56.789+02:00", "2024-05-01 12:34:56.789Z"}) {
        DateTime value;
        ASSERT_TRUE(JsonDateTime::DatetimeFromString(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
    }
    EXPECT_EQ(JsonDateTime::ToObject(expected), "MjAyNC0wNS0wMVQxMjozNDo1Ni43ODla");
    JsonLogCapture log;
    // Text that is not Base64 gives the minimum date and a log line, not a failure the caller
    // could see.
    EXPECT_EQ(JsonDateTime::ToValue("%%%"), JsonDateTime::MinValue());
    ASSERT_FALSE(log.lines.empty());
    // Compares just the start of the line, so the wording of the error after it is left open.
    EXPECT_EQ(log.lines[0].rfind("Decode Base64: base64=%%% error=<", 0), 0u);
}

TEST_F(JsonRecordTest, OptionalAndRequiredKeys) {
    JsonLogCapture log;
    DataThree three;
    // "first" is absent and keeps its default of -1 without failing the read, and the unknown key
    // "extra" is ignored.
    EXPECT_TRUE(three.TryJsonString(R"({"second":"x","extra":1})"));
    EXPECT_EQ(three.first, -1);
    EXPECT_EQ(three.second, "x");
    DataThree missing;
    EXPECT_FALSE(missing.TryJsonString(R"({"first":1,"third":3})"));
    EXPECT_FALSE(missing.IsValid());
    // Decoding goes on past the missing "second", so "third" is filled although the record ends up
    // invalid.
    EXPECT_EQ(missing.third, 3);
    EXPECT_TRUE(log.lines.empty()) << log.lines[0];  // a missing required key fails silently
}

TEST_F(JsonRecordTest, FailedFieldKeepsItsValueAndTheRestDecode) {
    JsonLogCapture log;
    DataThree three;
    EXPECT_FALSE(three.TryJsonString(R"({"first":1,"second":5,"third":3})"));
    EXPECT_EQ(three.first, 1);
    // The number 5 is not accepted as text, so the default stays while the fields on both sides of
    // it are read.
    EXPECT_EQ(three.second, "default");
    EXPECT_EQ(three.third, 3);
    EXPECT_FALSE(three.IsValid());
    EXPECT_TRUE(log.Has("<color=#A52A2A>JsonClass</color>: Can't decode json field <second>"));
    EXPECT_EQ(three.ToJsonString(), "{}");  // an invalid record writes as the empty object
}

TEST_F(JsonRecordTest, NestedRecordsAndLists) {
    JsonLogCapture log;
    DataThree three;
    // "bad" is no integer, so the inner record fails, and its failure makes the outer read fail as
    // well.
    EXPECT_FALSE(three.TryJsonString(R"({"second":"s","inner":{"value":"bad"}})"));
    ASSERT_NE(three.inner, nullptr);  // a failed nested record is kept, invalid
    EXPECT_FALSE(three.inner->IsValid());

    DataThree nulled;
    // Set beforehand to show that a JSON null leaves the held record untouched and does not reset
    // it.
    nulled.inner = std::make_shared<DataInner>(9);
    EXPECT_TRUE(nulled.TryJsonString(R"({"second":"s","inner":null})"));
    EXPECT_EQ(nulled.inner->value, 9);
    // The writer gives an absent record as null, so null reads back as absent: no warning.
    EXPECT_FALSE(log.Has("JsonClass: Cannot convert  to Dictionary<string, object>"));
    DataThree wrong;
    // A number in place of a nested record only warns; the read as a whole succeeds.
    EXPECT_TRUE(wrong.TryJsonString(R"({"second":"s","inner":7})"));
    EXPECT_TRUE(log.Has("JsonClass: Cannot convert Int64 to Dictionary<string, object>"));

    DataThree list;
    // An object where a list is expected gives an empty list and a warning.
    EXPECT_TRUE(list.TryJsonString(R"({"second":"s","inners":[],"values":{"a":1}})"));
    EXPECT_TRUE(list.inners.empty());
    EXPECT_TRUE(list.values.empty());
    EXPECT_TRUE(log.Has("JsonClass: Cannot convert Dictionary`2 to List<object>"));

    DataThree number;
    // Unlike an object, a number in place of the list leaves the existing elements as they were.
    number.inners = {std::make_shared<DataInner>(4)};
    EXPECT_TRUE(number.TryJsonString(R"({"second":"s","inners":5})"));
    EXPECT_EQ(number.inners.size(), 1u);
    EXPECT_TRUE(log.Has("JsonClass: Cannot convert Int64 to List<object>"));

    DataThree elements;
    elements.second = "s";
    // One valid, one invalid and one null element: the output below has {"value":1} and {} and
    // drops the null.
    elements.inners = {std::make_shared<DataInner>(1), std::make_shared<DataInner>(), nullptr};
    const std::string text = JsonUtils::ObjectEncode(*[&] {
        DataThree copy;
        // The read makes the copy valid; without it the whole record would be written as {} and
        // the list could not be seen.
        copy.TryJsonString(R"({"second":"s"})");
        copy.inners = elements.inners;
        return copy.ToJsonObject();
    }());
    EXPECT_EQ(text, R"({"first":-1,"second":"s","third":-1,"inner":null,"inners":[{"value":1},{}],"values":[]})");
    DataThree back;
    EXPECT_FALSE(back.TryJsonString(text));  // the empty element lacks its required key
    // The invalid element stays in the list although it failed the read, so both are there.
    EXPECT_EQ(back.inners.size(), 2u);
}

TEST_F(JsonRecordTest, TryJsonKinds) {
    DataThree allOptional;
    EXPECT_FALSE(allOptional.TryJson(JsonValue()));  // "second" is required and absent from the empty object
    DataInner inner;
    EXPECT_FALSE(inner.TryJson(JsonValue(5)));
    EXPECT_FALSE(inner.IsValid());
    // Starts valid, so that a change of the flag is visible: a number leaves it set, but text that
    // parses to an array clears it.
    DataInner valid(3);
    EXPECT_FALSE(valid.TryJson(JsonValue(5)));
    EXPECT_TRUE(valid.IsValid());  // an unsupported kind leaves the flag alone
    EXPECT_FALSE(valid.TryJsonString("[1]"));  // no object to decode from
    EXPECT_FALSE(valid.IsValid());
    JsonLogCapture log;
    DataInner broken;
    EXPECT_FALSE(broken.TryJsonString("{"));
    EXPECT_TRUE(log.Has("<color=#A52A2A>JsonClass</color>: Can't decode json string <{>"));
    EXPECT_TRUE(JsonClass<void>::IsNullOrInvalid(nullptr));
    // New builds and reads in one step; the JSON arrives as a string value and is parsed from
    // there.
    EXPECT_EQ(JsonClass<void>::New<DataInner>(JsonValue(R"({"value":8})"))->value, 8);
}

TEST_F(JsonRecordTest, DerivedRecordsAndUnconvertedTypes) {
    DataDerived derived;
    EXPECT_TRUE(derived.TryJsonString(R"({"value":2,"label":"x"})"));
    EXPECT_EQ(derived.value, 2);
    EXPECT_EQ(derived.label, "x");
    // The derived record's own key comes before the inherited one, whatever the order in the
    // input.
    EXPECT_EQ(derived.ToJsonString(), R"({"label":"x","value":2})");

    JsonLogCapture log;
    DataOdd odd;
    // A field type without a converter is skipped with a warning in both directions. The read
    // still succeeds, and the key is left out when writing.
    EXPECT_TRUE(odd.TryJsonString(R"({"shade":1,"value":4})"));
    EXPECT_EQ(odd.shade, Shade::Dark);
    EXPECT_EQ(odd.ToJsonString(), R"({"value":4})");
    EXPECT_TRUE(log.Has("JsonAttribute: Can't find decode for <Quorvik.Engine.Testing.DataOdd>:<shade>"));
    EXPECT_TRUE(log.Has("JsonAttribute: Can't find encode for <Quorvik.Engine.Testing.DataOdd>:<shade>"));
}

// Tables naming one key twice: in its own fields, and over a field of its base.
class DataTwice : public JsonClass<DataTwice> {
public:
    DataTwice() : JsonClass(false) {}
    explicit DataTwice(bool valid) : JsonClass(valid) {}
    int32_t first = 1;
    std::string middle = "m";
    int32_t second = 2;
    // "middle" stands between the two "value" entries so that position and value can be told
    // apart: the key must appear first, yet carry the 2 of the second field.
    static void JsonFields(JsonAttribute::Table<DataTwice>& table) {
        table.Json("value", &DataTwice::first);
        table.Json("middle", &DataTwice::middle);
        table.Json("value", &DataTwice::second);
    }
};

class DataOver : public DataInner {
public:
    DataOver() : DataInner(7) {}
    int32_t over = 9;
    static void JsonFields(JsonAttribute::Table<DataOver>& table) {
        table.Json("value", &DataOver::over);
        table.Json("label", &DataOver::over);
        // Inherit comes last, so the base's "value" is the last one named and its 7 beats the 9 of
        // the own field. "label" shows that the 9 is still there.
        table.Inherit<DataInner>();
    }
};

TEST_F(JsonRecordTest, AKeyNamedTwiceIsWrittenOnceAsTheTreeHoldsIt) {
    // Where it first stands, with the value of the field named last; each field reads it.
    const DataTwice twice(true);
    const DataOver over;
    // Records are held by base pointer, so the writer has to find the table of the actual type.
    const std::pair<const JsonClass<void>*, std::string> cases[] = {
        {&twice, R"({"value":2,"middle":"m"})"},
        {&over, R"({"value":7,"label":9})"},
    };
    for (const auto& [record, expected] : cases) {
        EXPECT_EQ(record->ToJsonString(), expected);
        // Direct text output and the route through an object tree must give the same bytes,
        // duplicate keys included.
        EXPECT_EQ(record->ToJsonString(), JsonUtils::ObjectEncode(*record->ToJsonObject()));
    }
    DataTwice read;
    ASSERT_TRUE(read.TryJsonString(R"({"value":5,"middle":"x"})"));
    // Both fields are bound to the one key, so each of them takes the 5.
    EXPECT_EQ(read.first, 5);
    EXPECT_EQ(read.second, 5);
    EXPECT_EQ(read.ToJsonString(), R"({"value":5,"middle":"x"})");
}

TEST_F(JsonRecordTest, ADerivedRecordWithoutATableOfItsOwnIsNamedOnce) {
    JsonLogCapture log;
    DataUntabled untabled;
    EXPECT_EQ(untabled.ToJsonString(), R"({"value":3})");
    // Written twice on purpose: the message must appear once in the log, not once per call.
    EXPECT_EQ(untabled.ToJsonString(), R"({"value":3})");
    const std::string line = "<color=#A52A2A>JsonClass</color>: Check logic, record "
                             "Quorvik.Engine.Testing.DataUntabled has no field table";
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), line), 1);
    // A record with its own table, or bound as its own type, says nothing.
    DataInner inner(1);
    inner.ToJsonString();
    DataAvatarLike avatar;
    avatar.TryJsonString(R"({"avatar":"fox"})");
    avatar.ToJsonString();
    // A total of one proves that the two records above added no line of any kind.
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(JsonRecordTest, ANullTextStaysNull) {
    DataNullable record;
    // The optional keeps null apart from "": in the list, the null stays between "a" and an empty
    // string.
    EXPECT_TRUE(record.TryJsonString(R"({"text":null,"texts":["a",null,""]})"));
    EXPECT_EQ(record.text, std::nullopt);
    EXPECT_EQ(record.texts, (std::vector<std::optional<std::string>>{"a", std::nullopt, ""}));
    EXPECT_EQ(record.ToJsonString(), R"({"text":null,"texts":["a",null,""]})");
    // The record is used again, and the null from the first read must give way to an empty string.
    EXPECT_TRUE(record.TryJsonString(R"({"text":""})"));
    EXPECT_EQ(record.text, std::optional<std::string>(""));
    // Just the start is compared; what "texts" holds after a read without its key is not tested
    // here.
    EXPECT_EQ(record.ToJsonString().rfind(R"({"text":"",)", 0), 0u);
    EXPECT_FALSE(record.TryJsonString(R"({"text":5})"));
}

TEST_F(JsonRecordTest, ARecordNamingAnotherRecordTypeBindsItsOwnFields) {
    // Its generic argument is another record: the table used is still its own type's.
    DataAvatarLike avatar;
    // "value" is not in the table of this record, so it is ignored here and missing from the
    // output below.
    EXPECT_TRUE(avatar.TryJsonString(R"({"avatar":"fox","frames":[3,4],"value":9})"));
    EXPECT_TRUE(avatar.IsValid());
    EXPECT_EQ(avatar.avatar, "fox");
    EXPECT_EQ(avatar.frames, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(avatar.ToJsonString(), R"({"avatar":"fox","frames":[3,4]})");
    const auto made = JsonClass<void>::New<DataAvatarLike>(JsonValue(R"({"avatar":"owl"})"));
    EXPECT_EQ(made->avatar, "owl");
    // Seen through its base, the same record keeps its own table.
    const JsonClass<void>& base = avatar;
    EXPECT_EQ(base.ToJsonString(), R"({"avatar":"fox","frames":[3,4]})");
}

TEST_F(JsonRecordTest, UniversalKeepsTheDocument) {
    // The document comes as text and has no table behind it, so key order, mixed arrays and the
    // inner null must survive unchanged.
    JsonUniversal<> universal(JsonValue(R"({"b":1,"a":[1,"x"],"c":{"d":null}})"));
    EXPECT_TRUE(universal.IsValid());
    EXPECT_EQ(universal.ToJsonString(), R"({"b":1,"a":[1,"x"],"c":{"d":null}})");
    // Puts text where an object will be asked for. GetObject then hands back the very fallback
    // object, compared by pointer, and the entry itself turns into an object.
    universal.Dictionary().Set("t", "text");
    auto fallback = JsonObject::New();
    EXPECT_EQ(universal.GetObject("t", fallback), fallback);
    EXPECT_TRUE(universal.Dictionary().Find("t")->IsObject());
    std::shared_ptr<JsonObject> nested;
    EXPECT_TRUE(universal.TryObject("c", nested));
}

namespace {
// Touched only by the worker test, so its table is first built there, on several threads at once.
class DataWorker : public JsonClass<DataWorker> {
public:
    DataWorker() : JsonClass(false) {}
    int32_t a = 0;
    std::vector<MoneyValue> moneys;
    static void JsonFields(JsonAttribute::Table<DataWorker>& table) {
        table.Json("a", &DataWorker::a);
        table.Json("moneys", &DataWorker::moneys);
    }
};
}  // namespace

TEST_F(JsonRecordTest, TablesAreSafeToBuildFromWorkers) {
    std::vector<std::thread> workers;
    // Sized before the threads start: each one writes its own slot and the vector never grows, so
    // no lock is needed.
    std::vector<std::string> texts(8);
    for (size_t i = 0; i < texts.size(); ++i)
        workers.emplace_back([&texts, i] {
            // Each thread has its own record, so what they share is the field table and the
            // registered money type.
            DataWorker record;
            record.TryJsonString(R"({"a":3,"moneys":["{\"currency\":\"Coins\",\"precision\":2}"]})");
            texts[i] = record.ToJsonString();
        });
    // Joining comes before the texts are read, and a thread object destroyed without it would end
    // the process.
    for (auto& worker : workers) worker.join();
    // The input leaves out "infinite", and the writer adds it with its zero value, so the result
    // is longer than what was read.
    for (const auto& text : texts) EXPECT_EQ(text, R"({"a":3,"moneys":["{\"currency\":\"Coins\",\"infinite\":\"0.000000E+0\",\"precision\":2}"]})");
}

TEST_F(JsonRecordTest, PlainSerializer) {
    std::vector<int32_t> list{3, 4};
    std::string text;
    ASSERT_TRUE(JsonUtils::VantorArrayEncode(list, text));
    // The list is wrapped in an object under the key "array", and the decoder reads that same
    // shape.
    EXPECT_EQ(text, R"({"array":[3,4]})");
    std::vector<int32_t> back;
    ASSERT_TRUE(JsonUtils::VantorArrayDecode(text, back));
    EXPECT_EQ(back, list);
    // Unreadable text is reported through the return value; what becomes of the list is not
    // checked.
    EXPECT_FALSE(JsonUtils::VantorArrayDecode("not json", back));
}
