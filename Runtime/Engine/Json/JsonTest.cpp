#include "Runtime/Engine/Json/JsonTest.h"

#include "Runtime/Engine/Json/DataJsonFloat.h"
#include "Runtime/Engine/Json/DataJsonInt.h"
#include "Runtime/Engine/Json/DataJsonList.h"
#include "Runtime/Engine/Json/DataJsonObject.h"
#include "Runtime/Engine/Json/DataJsonString.h"
#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Values/ValueLog.h"

namespace Quorvik::Engine {

namespace {

constexpr const char* Tag = "JsonTest";

void Log(const std::string& text) {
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

bool JsonTest::TestBuilt() {
    Log("Test Built");
    BuiltSample sample;
    sample.level = 12;
    sample.name = "built \"sample\"";
    sample.inner = {7, "inner"};
    sample.items = {{1, "one"}, {2, "two"}};
    sample.values = Floats;
    std::string reference;
    bool valid = JsonUtils::VantorObjectEncode(sample, reference);
    BuiltSample reused;
    for (int32_t i = 0; i < count; ++i) {
        std::string text;
        valid = JsonUtils::VantorObjectDecode(reference, reused) && valid;
        valid = JsonUtils::VantorObjectEncode(reused, text) && valid;
        valid = text == reference && valid;
    }
    Log(std::string("Built-valid=") + Flag(valid));
    return valid;
}

bool JsonTest::TestData() {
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
    bool valid = sample.WriteJson(written);
    const std::string reference = JsonUtils::ObjectEncode(*written);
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

bool JsonTest::TestAttributes() {
    Log("Test Attributes");
    JsonTestAttribute sample(true);
    sample.level = 12;
    sample.name = "attributes \"sample\"";
    sample.inner = std::make_shared<JsonTestAttribute2>(7, "inner");
    sample.items = {std::make_shared<JsonTestAttribute2>(1, "one"), std::make_shared<JsonTestAttribute2>(2, "two")};
    sample.values = Floats;
    const std::string reference = sample.ToJsonString();
    bool valid = !reference.empty();
    for (int32_t i = 0; i < count; ++i) {
        const auto record = JsonClass<void>::New<JsonTestAttribute>(JsonValue(reference));
        valid = record->IsValid() && record->ToJsonString() == reference && valid;
    }
    Log(std::string("Attributes-valid=") + Flag(valid));
    return valid;
}

void JsonTest::Start() {
    TestBuilt();
    TestData();
    TestAttributes();
}

}  // namespace Quorvik::Engine
