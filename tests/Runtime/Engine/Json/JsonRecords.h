/*
 * Defines small record types for exercising the binding between JSON keys and C++ members. A
 * record describes itself in a static JsonFields, which pairs a key with a member pointer in a
 * table typed on that record, so a member that no table entry names has no key. DataInner is the
 * shared building block: DataEvery and DataThree hold it through shared_ptr, while DataDerived and
 * DataUntabled inherit from it, so a change to its fields reaches all four. The remaining records
 * each vary one thing, such as nullable text, a differing base argument or an enum field.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Values/BigValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/Vector3Int.h"
#include "Vantor/Math/Vector4.h"

namespace Quorvik::Engine::Testing {

class DataInner : public JsonClass<DataInner> {
public:
    // Passes false to the base while the value constructor passes true, so DataInner() and
    // DataInner(0) hold the same value yet differ in base state.
    DataInner() : JsonClass(false) {}
    explicit DataInner(int32_t value) : JsonClass(true), value(value) {}

    int32_t value = 0;

    static void JsonFields(JsonAttribute::Table<DataInner>& table) { table.Json("value", &DataInner::value); }
};

// A record with a field of every converted type, their lists, a nested record and a record list.
class DataEvery : public JsonClass<DataEvery> {
public:
    DataEvery() : JsonClass(false) {}
    explicit DataEvery(bool valid) : JsonClass(valid) {}

    bool flag = false;
    int32_t count = 0;
    int64_t total = 0;
    float ratio = 0.0f;
    double exact = 0.0;
    std::string name;
    DateTime date{};
    TimeSpan span{};
    TimeTable schedule;
    BigValue big;
    MoneyValue money;
    Vantor::Vector2 v2;
    Vantor::Vector2Int v2i;
    Vantor::Vector3 v3;
    Vantor::Vector3Int v3i;
    Vantor::Vector4 v4;
    // std::vector<bool> packs its elements and hands out proxy objects instead of bool references,
    // so code that takes a reference or pointer to an element works for the other lists but not
    // for this one.
    std::vector<bool> flags;
    std::vector<int32_t> counts;
    std::vector<int64_t> totals;
    std::vector<float> ratios;
    std::vector<double> exacts;
    std::vector<std::string> names;
    std::vector<DateTime> dates;
    std::vector<TimeSpan> spans;
    std::vector<TimeTable> schedules;
    std::vector<BigValue> bigs;
    std::vector<MoneyValue> moneys;
    std::vector<Vantor::Vector2> v2s;
    std::vector<Vantor::Vector2Int> v2is;
    std::vector<Vantor::Vector3> v3s;
    std::vector<Vantor::Vector3Int> v3is;
    std::vector<Vantor::Vector4> v4s;
    // Starts as a null pointer, whereas the list below starts empty and may also hold null
    // elements.
    std::shared_ptr<DataInner> inner;
    std::vector<std::shared_ptr<DataInner>> inners;

    // Keys repeat the member names by hand, so a new member needs its own entry here. Only the two
    // DataInner entries at the end pass the extra true.
    static void JsonFields(JsonAttribute::Table<DataEvery>& table) {
        table.Json("flag", &DataEvery::flag);
        table.Json("count", &DataEvery::count);
        table.Json("total", &DataEvery::total);
        table.Json("ratio", &DataEvery::ratio);
        table.Json("exact", &DataEvery::exact);
        table.Json("name", &DataEvery::name);
        table.Json("date", &DataEvery::date);
        table.Json("span", &DataEvery::span);
        table.Json("schedule", &DataEvery::schedule);
        table.Json("big", &DataEvery::big);
        table.Json("money", &DataEvery::money);
        table.Json("v2", &DataEvery::v2);
        table.Json("v2i", &DataEvery::v2i);
        table.Json("v3", &DataEvery::v3);
        table.Json("v3i", &DataEvery::v3i);
        table.Json("v4", &DataEvery::v4);
        table.Json("flags", &DataEvery::flags);
        table.Json("counts", &DataEvery::counts);
        table.Json("totals", &DataEvery::totals);
        table.Json("ratios", &DataEvery::ratios);
        table.Json("exacts", &DataEvery::exacts);
        table.Json("names", &DataEvery::names);
        table.Json("dates", &DataEvery::dates);
        table.Json("spans", &DataEvery::spans);
        table.Json("schedules", &DataEvery::schedules);
        table.Json("bigs", &DataEvery::bigs);
        table.Json("moneys", &DataEvery::moneys);
        table.Json("v2s", &DataEvery::v2s);
        table.Json("v2is", &DataEvery::v2is);
        table.Json("v3s", &DataEvery::v3s);
        table.Json("v3is", &DataEvery::v3is);
        table.Json("v4s", &DataEvery::v4s);
        table.Json("inner", &DataEvery::inner, true);
        table.Json("inners", &DataEvery::inners, true);
    }
};

// Three fields, the middle one required; for the partial-failure cases.
class DataThree : public JsonClass<DataThree> {
public:
    DataThree() : JsonClass(false) {}

    // Starting at -1 lets a test tell an untouched field from one that was set to 0; "default"
    // does the same against an empty string.
    int32_t first = -1;
    std::string second = "default";
    int32_t third = -1;
    std::shared_ptr<DataInner> inner;
    std::vector<std::shared_ptr<DataInner>> inners;
    std::vector<int32_t> values;

    static void JsonFields(JsonAttribute::Table<DataThree>& table) {
        table.Json("first", &DataThree::first, true);
        // The one entry here without the trailing true, which is what sets it apart from its
        // neighbours. It sits between first and third, so a failure on it falls after one number
        // and before the other.
        table.Json("second", &DataThree::second);
        table.Json("third", &DataThree::third, true);
        table.Json("inner", &DataThree::inner, true);
        table.Json("inners", &DataThree::inners, true);
        table.Json("values", &DataThree::values, true);
    }
};

// A derived record: its own fields first, then the base record's.
class DataDerived : public DataInner {
public:
    std::string label;

    // Hides DataInner::JsonFields, so the key "value" comes in only through the Inherit call. That
    // call stands last to keep label ahead of the inherited entry.
    static void JsonFields(JsonAttribute::Table<DataDerived>& table) {
        table.Json("label", &DataDerived::label, true);
        table.Inherit<DataInner>();
    }
};

// A derived record that adds a field but declares no table: it binds its base's table only.
class DataUntabled : public DataInner {
public:
    // Goes through DataInner's value constructor, so a new object holds value 3 and has true
    // passed to the JsonClass base.
    DataUntabled() : DataInner(3) {}
    // DataUntabled::JsonFields resolves to the inherited function, whose table is typed on
    // DataInner and cannot name this member. The text "kept" therefore shows whether binding left
    // it alone.
    std::string lost = "kept";
};

// A text that may be null.
class DataNullable : public JsonClass<DataNullable> {
public:
    DataNullable() : JsonClass(false) {}
    // Holds text at first, so a null that was read (no value) differs from a field that was never
    // touched ("initial") and from an empty string.
    std::optional<std::string> text = "initial";
    std::vector<std::optional<std::string>> texts;
    static void JsonFields(JsonAttribute::Table<DataNullable>& table) {
        table.Json("text", &DataNullable::text);
        table.Json("texts", &DataNullable::texts, true);
    }
};

// Names another record type as its generic argument, as the avatar record names the player's.
class DataAvatarLike : public JsonClass<DataInner> {
public:
    DataAvatarLike() : JsonClass(false) {}
    std::string avatar = "none";
    std::vector<int32_t> frames;
    // The table is typed on this class although the base argument is DataInner. The class does not
    // derive from DataInner, so it has no value member and shares none of that record's entries.
    static void JsonFields(JsonAttribute::Table<DataAvatarLike>& table) {
        table.Json("avatar", &DataAvatarLike::avatar);
        table.Json("frames", &DataAvatarLike::frames, true);
    }
};

// A scoped enum does not convert implicitly to an integer, so it cannot pass for an int32_t field.
// Light is 0 and Dark is 1, so a shade starting at Dark would reveal being overwritten with zero.
enum class Shade { Light, Dark };

// A field of a type without a converter is reported and left out.
class DataOdd : public JsonClass<DataOdd> {
public:
    DataOdd() : JsonClass(false) {}
    Shade shade = Shade::Dark;
    int32_t value = 0;
    static void JsonFields(JsonAttribute::Table<DataOdd>& table) {
        table.Json("shade", &DataOdd::shade, true);
        // Registered after shade, so this field also shows whether binding carries on past an
        // entry it leaves out.
        table.Json("value", &DataOdd::value, true);
    }
};

}  // namespace Quorvik::Engine::Testing
