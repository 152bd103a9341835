#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"

namespace Quorvik::Engine {

// The developer self-test of the three JSON bindings: each writes a sample of the same shape,
// then reads and writes it back `count` times and logs whether every text matched the first.
class JsonTest {
public:
    class JsonTestAttribute2 : public JsonClass<JsonTestAttribute2> {
    public:
        JsonTestAttribute2() : JsonClass(false) {}
        JsonTestAttribute2(int32_t value, std::string text) : JsonClass(true), value(value), text(std::move(text)) {}
        int32_t value = 0;
        std::string text;
        static void JsonFields(JsonAttribute::Table<JsonTestAttribute2>& table);
    };

    class JsonTestAttribute : public JsonClass<JsonTestAttribute> {
    public:
        JsonTestAttribute() : JsonClass(false) {}
        explicit JsonTestAttribute(bool valid) : JsonClass(valid) {}
        int32_t level = 0;
        std::string name;
        std::shared_ptr<JsonTestAttribute2> inner;
        std::vector<std::shared_ptr<JsonTestAttribute2>> items;
        std::vector<float> values;
        static void JsonFields(JsonAttribute::Table<JsonTestAttribute>& table);
    };

    int32_t count = 800;

    // The steps of the component's routine, without its waits: logs "Test Built", "Built-valid=…",
    // "Test Data", "Data-valid=…", "Test Attributes", "Attributes-valid=…" as warnings.
    void Start();
    bool TestBuilt();
    bool TestData();
    bool TestAttributes();
};

}  // namespace Quorvik::Engine
