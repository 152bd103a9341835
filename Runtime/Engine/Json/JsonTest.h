#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Engine {

// The developer self-test of the three JSON bindings, as a component whose routine runs when it
// starts: each binding writes a sample of the same shape, then reads and writes it back `count`
// times and logs whether every text matched the first; the routine ends with an engine break.
class JsonTest : public Vantor::Behaviour {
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

    static constexpr float StartWait = 8.0f;
    static constexpr float SampleWait = 0.1f;
    static constexpr float EndWait = 0.2f;
    float delay = 0.4f;
    int32_t count = 800;

    // The routine: the start wait; each test after `delay`, its checks a sample wait after its
    // sample; the closing wait and `Dev::EngineBreak`.
    Vantor::Routine Test();
    // The three tests without their waits: they log "Test Built", "Built-valid=…", "Test Data",
    // "Data-valid=…", "Test Attributes", "Attributes-valid=…" as warnings.
    void TestAll();
    bool TestBuilt();
    bool TestData();
    bool TestAttributes();

protected:
    void Start() override;

private:
    // Each test's sample (its reference text) and its checks against it.
    std::string SampleBuilt();
    bool CheckBuilt(const std::string& reference, bool valid);
    std::string SampleData(bool& valid);
    bool CheckData(const std::string& reference, bool valid);
    std::string SampleAttributes();
    bool CheckAttributes(const std::string& reference, bool valid);
};

}  // namespace Quorvik::Engine
