/*
 * Puts one sample record through three bindings: structs with a field table, live-binding objects
 * and JsonClass records. A Sample method fills in the values and returns their text, and the
 * matching Check method reads that text and writes it again `count` times, comparing each result
 * with the first. A match shows that the round trip is stable, not that the first text is right.
 * TestAll runs the pairs back to back, and the Test routine runs the same pairs between timed
 * waits.
 */
#include "Runtime/Engine/Json/JsonTest.h"

#include "Runtime/Engine/Json/DataJsonFloat.h"
#include "Runtime/Engine/Json/DataJsonInt.h"
#include "Runtime/Engine/Json/DataJsonList.h"
#include "Runtime/Engine/Json/DataJsonObject.h"
#include "Runtime/Engine/Json/DataJsonString.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"
#include "Vantor/Debug/Debug.h"

namespace Quorvik::Engine {

namespace {

constexpr const char* Tag = "JsonTest";

void Log(const std::string& text) {
    // Without a sink the text is dropped, but the checks still run and return their flag.
    if (ValueLog::HasSink()) ValueLog::Warning(Tag, text);
}

const char* Flag(bool value) { return value ? "True" : "False"; }

// The plain sample for the engine's serializer.
struct BuiltInner {
    int32_t value = 0;
    std::string text;
    static void JsonFields(JsonAttribute::Table<BuiltInner>& table) {
        table.Json("value", &BuiltInner::value);
        table.Json("text", &BuiltInner::text);
    }
};

struct BuiltSample {
    int32_t level = 0;
    std::string name;
    BuiltInner inner;
    std::vector<BuiltInner> items;
    std::vector<float> values;
    static void JsonFields(JsonAttribute::Table<BuiltSample>& table) {
        table.Json("level", &BuiltSample::level);
        table.Json("name", &BuiltSample::name);
        table.Json("inner", &BuiltSample::inner);
        table.Json("items", &BuiltSample::items);
        table.Json("values", &BuiltSample::values);
    }
};

// The live-binding sample of the same shape.
class DataInner : public DataJsonObject {
public:
    // The members below are constructed before this body runs, so the pointers given to Children
    // name finished fields.
    explicit DataInner(std::string key = "") : DataJsonObject(std::move(key)) { Children({&value, &text}); }
    DataJsonInt::Field value{"value"};
    DataJsonString::Field text{"text"};
};

class DataSample : public DataJsonObject {
public:
    DataSample() { Children({&level, &name, &inner, &items, &values}); }
    DataJsonInt::Field level{"level"};
    DataJsonString::Field name{"name"};
    DataInner inner{"inner"};
    DataJsonList<DataInner> items{"items"};
    DataJsonFloat::Array values{"values"};
};

// 0.1f is the one value here without an exact binary form, so it relies on the writer's round-trip
// digits; 3.0f is whole.
const std::vector<float> Floats{0.5f, 1.25f, 3.0f, 0.1f};

}  // namespace

void JsonTest::JsonTestAttribute2::JsonFields(JsonAttribute::Table<JsonTestAttribute2>& table) {
    table.Json("value", &JsonTestAttribute2::value);
    table.Json("text", &JsonTestAttribute2::text);
}

void JsonTest::JsonTestAttribute::JsonFields(JsonAttribute::Table<JsonTestAttribute>& table) {
    table.Json("level", &JsonTestAttribute::level);
    table.Json("name", &JsonTestAttribute::name);
    table.Json("inner", &JsonTestAttribute::inner);
    table.Json("items", &JsonTestAttribute::items);
    table.Json("values", &JsonTestAttribute::values);
}

std::string JsonTest::SampleBuilt() {
    Log("Test Built");
    BuiltSample sample;
    sample.level = 12;
    // The quotes inside the name make the writer escape and the reader decode, in every pass.
    sample.name = "built \"sample\"";
    sample.inner = {7, "inner"};
    sample.items = {{1, "one"}, {2, "two"}};
    sample.values = Floats;
    std::string reference;
    JsonUtils::VantorObjectEncode(sample, reference);
    return reference;
}

bool JsonTest::CheckBuilt(const std::string& reference, bool valid) {
    // One object takes every decode, so old contents must be replaced: a list that appended would
    // hold 2 items after the first pass and 4 after the second, and its text would no longer
    // match.
    BuiltSample reused;
    for (int32_t i = 0; i < count; ++i) {
        std::string text;
        // The call stands left of `valid`, so it runs even after an earlier failure, and a false
        // flag can never turn true again.
        valid = JsonUtils::VantorObjectDecode(reference, reused) && valid;
        valid = JsonUtils::VantorObjectEncode(reused, text) && valid;
        valid = text == reference && valid;
    }
    Log(std::string("Built-valid=") + Flag(valid));
    return valid;
}

bool JsonTest::TestBuilt() {
    const std::string reference = SampleBuilt();
    // An empty reference counts as a failed sample and starts the check at false.
    return CheckBuilt(reference, !reference.empty());
}

std::string JsonTest::SampleData(bool& valid) {
    Log("Test Data");
    DataSample sample;
    sample.level.Value(12);
    sample.name.Value("data \"sample\"");
    sample.inner.value.Value(7);
    sample.inner.text.Value("inner");
    auto first = std::make_shared<DataInner>();
    first->value.Value(1);
    first->text.Value("one");
    auto second = std::make_shared<DataInner>();
    second->value.Value(2);
    second->text.Value("two");
    sample.items.Value({first, second});
    sample.values.Value(Floats);
    auto written = JsonObject::New();
    // The reference goes through an object of values, while CheckData uses the WriteJson overload
    // that fills a string, so a match also shows that the two agree. The success of this write
    // travels in `valid`, separately from the text.
    valid = sample.WriteJson(written);
    return JsonUtils::ObjectEncode(*written);
}

bool JsonTest::CheckData(const std::string& reference, bool valid) {
    // Declared outside the loop, so from the second pass on it is read into while already filled.
    DataSample fresh;
    for (int32_t i = 0; i < count; ++i) {
        std::string text;
        valid = fresh.ReadJson(JsonUtils::ObjectDecode(reference)) && valid;
        valid = fresh.WriteJson(text) && valid;
        valid = text == reference && valid;
    }
    Log(std::string("Data-valid=") + Flag(valid));
    return valid;
}

bool JsonTest::TestData() {
    bool valid = false;
    const std::string reference = SampleData(valid);
    return CheckData(reference, valid);
}

std::string JsonTest::SampleAttributes() {
    Log("Test Attributes");
    // The default constructor passes false for validity, so a sample built in code has to ask for
    // true; the inner records get it from their two-argument constructor.
    JsonTestAttribute sample(true);
    sample.level = 12;
    sample.name = "attributes \"sample\"";
    sample.inner = std::make_shared<JsonTestAttribute2>(7, "inner");
    sample.items = {std::make_shared<JsonTestAttribute2>(1, "one"), std::make_shared<JsonTestAttribute2>(2, "two")};
    sample.values = Floats;
    return sample.ToJsonString();
}

bool JsonTest::CheckAttributes(const std::string& reference, bool valid) {
    for (int32_t i = 0; i < count; ++i) {
        // Unlike the other two checks, each pass makes a new record, and it starts from a string
        // value holding the whole JSON text. An invalid record fails the pass before its text is
        // compared.
        const auto record = JsonClass<void>::New<JsonTestAttribute>(JsonValue(reference));
        valid = record->IsValid() && record->ToJsonString() == reference && valid;
    }
    Log(std::string("Attributes-valid=") + Flag(valid));
    return valid;
}

bool JsonTest::TestAttributes() {
    const std::string reference = SampleAttributes();
    return CheckAttributes(reference, !reference.empty());
}

// The returned flags are dropped here, so the outcome shows only in the log.
void JsonTest::TestAll() {
    TestBuilt();
    TestData();
    TestAttributes();
}

void JsonTest::Start() { StartCoroutine(Test()); }

Vantor::Routine JsonTest::Test() {
    co_await Vantor::WaitForSeconds{StartWait};
    co_await Vantor::WaitForSeconds{delay};
    const std::string built = SampleBuilt();
    co_await Vantor::WaitForSeconds{SampleWait};
    CheckBuilt(built, !built.empty());
    co_await Vantor::WaitForSeconds{delay};
    bool written = false;
    const std::string data = SampleData(written);
    co_await Vantor::WaitForSeconds{SampleWait};
    CheckData(data, written);
    co_await Vantor::WaitForSeconds{delay};
    const std::string attributes = SampleAttributes();
    co_await Vantor::WaitForSeconds{SampleWait};
    CheckAttributes(attributes, !attributes.empty());
    co_await Vantor::WaitForSeconds{EndWait};
    // The engine break, asked of the platform directly (Dev::EngineBreak stands above JSON).
    Vantor::Debug::Break();
}

}  // namespace Quorvik::Engine
