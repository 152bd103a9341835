// Any text through the record binding: decoding never crashes, whatever it keeps encodes, and
// after one pass through the stored forms encoding is stable byte for byte.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Json/JsonClass.h"
#include "Runtime/Engine/Json/JsonUniversal.h"
#include "Runtime/Engine/Values/CurrencyValue.h"
#include "Runtime/Engine/Values/MoneyValue.h"
#include "Runtime/Engine/Values/TimeSpan.h"
#include "Runtime/Engine/Values/TimeTable.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector2Int.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Math/Vector3Int.h"
#include "Vantor/Math/Vector4.h"

using namespace Quorvik::Engine;

namespace {

// Decodes the input into a record, encodes it, and feeds the result back through the same path to
// see that it settles. The first pass may normalise what the input held, so its output only has to
// be readable again; the second output must then come back unchanged from a third pass. Each pass
// uses a new record, so nothing carries over between them except the currency names, which are
// registered once before any record is made. This type nests in itself, which lets the input build
// trees of varying depth.
class FuzzInner : public JsonClass<FuzzInner> {
public:
    FuzzInner() : JsonClass(false) {}
    int32_t value = 0;
    std::vector<std::shared_ptr<FuzzInner>> children;
    static void JsonFields(JsonAttribute::Table<FuzzInner>& table) {
        table.Json("value", &FuzzInner::value, true);
        table.Json("children", &FuzzInner::children, true);
    }
};

// Brings scalars, dates, money, vectors, lists and nested records together in one document, so one
// input can reach many conversions. A new member is exercised only once it is also listed in
// JsonFields.
class FuzzRecord : public JsonClass<FuzzRecord> {
public:
    FuzzRecord() : JsonClass(false) {}
    // The plain numbers need their initial values: a key absent from the input would otherwise
    // leave an indeterminate value to encode, and two passes could differ.
    bool b = false;
    int32_t i = 0;
    int64_t l = 0;
    float f = 0;
    double d = 0;
    std::string s;
    DateTime date{};
    TimeSpan span{};
    TimeTable table;
    BigValue big;
    MoneyValue money;
    Vantor::Vector2 v2;
    Vantor::Vector2Int v2i;
    Vantor::Vector3 v3;
    Vantor::Vector3Int v3i;
    Vantor::Vector4 v4;
    std::vector<int32_t> is;
    std::vector<float> fs;
    std::vector<std::string> ss;
    std::vector<BigValue> bigs;
    std::vector<MoneyValue> moneys;
    std::vector<TimeTable> tables;
    std::shared_ptr<FuzzInner> inner;
    std::vector<std::shared_ptr<FuzzInner>> inners;

    static void JsonFields(JsonAttribute::Table<FuzzRecord>& t) {
        t.Json("b", &FuzzRecord::b, true);
        t.Json("i", &FuzzRecord::i, true);
        t.Json("l", &FuzzRecord::l, true);
        t.Json("f", &FuzzRecord::f, true);
        t.Json("d", &FuzzRecord::d, true);
        t.Json("s", &FuzzRecord::s, true);
        t.Json("date", &FuzzRecord::date, true);
        t.Json("span", &FuzzRecord::span, true);
        t.Json("table", &FuzzRecord::table, true);
        t.Json("big", &FuzzRecord::big, true);
        t.Json("money", &FuzzRecord::money, true);
        t.Json("v2", &FuzzRecord::v2, true);
        t.Json("v2i", &FuzzRecord::v2i, true);
        t.Json("v3", &FuzzRecord::v3, true);
        t.Json("v3i", &FuzzRecord::v3i, true);
        t.Json("v4", &FuzzRecord::v4, true);
        t.Json("is", &FuzzRecord::is, true);
        t.Json("fs", &FuzzRecord::fs, true);
        t.Json("ss", &FuzzRecord::ss, true);
        t.Json("bigs", &FuzzRecord::bigs, true);
        t.Json("moneys", &FuzzRecord::moneys, true);
        t.Json("tables", &FuzzRecord::tables, true);
        t.Json("inner", &FuzzRecord::inner, true);
        t.Json("inners", &FuzzRecord::inners, true);
    }
};

// Returns an empty string when the record is not valid after decoding. The result of TryJsonString
// is ignored, as IsValid decides.
std::string Pass(const std::string& text) {
    FuzzRecord record;
    record.TryJsonString(text);
    record.TryJson(JsonValue(true));  // leaves the flag alone
    return record.IsValid() ? record.ToJsonString() : std::string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The fuzzer calls this function many times in one process; the static initialiser runs the
    // registration on the first call only.
    static const bool registered = [] {
        CurrencyValue::Register("None", {"None", "Coins", "Tickets", "Season"}, {"Season"});
        return true;
    }();
    (void)registered;
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Braces are needed here, since with parentheses the line would declare a function.
    JsonUniversal<> universal{JsonValue(text)};
    (void)universal.ToJsonString();
    const std::string first = Pass(text);
    // Input that gives no valid record is an ordinary outcome, but an empty second pass is a
    // failure, because its input was written by the record itself.
    if (first.empty()) return 0;
    const std::string second = Pass(first);
    if (second.empty()) __builtin_trap();
    if (Pass(second) != second) __builtin_trap();
    return 0;
}
