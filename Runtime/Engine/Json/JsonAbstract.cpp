#include "Runtime/Engine/Json/JsonAbstract.h"

#include <atomic>
#include <cstdint>

#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "Runtime/Engine/Json/JsonBigValue.h"
#include "Runtime/Engine/Json/JsonBool.h"
#include "Runtime/Engine/Json/JsonDateTime.h"
#include "Runtime/Engine/Json/JsonDouble.h"
#include "Runtime/Engine/Json/JsonFloat.h"
#include "Runtime/Engine/Json/JsonInt.h"
#include "Runtime/Engine/Json/JsonLong.h"
#include "Runtime/Engine/Json/JsonMoneyValue.h"
#include "Runtime/Engine/Json/JsonString.h"
#include "Runtime/Engine/Json/JsonTimeSpan.h"
#include "Runtime/Engine/Json/JsonTimeTable.h"
#include "Runtime/Engine/Json/JsonVector2.h"
#include "Runtime/Engine/Json/JsonVector2Int.h"
#include "Runtime/Engine/Json/JsonVector3.h"
#include "Runtime/Engine/Json/JsonVector3Int.h"
#include "Runtime/Engine/Json/JsonVector4.h"

namespace Quorvik::Engine {

namespace {

struct Registry {
    std::shared_mutex lock;
    std::atomic<uint64_t> generation{1};  // changes with every registration
    std::unordered_map<std::type_index, JsonAbstract::Value> values;
    std::unordered_map<std::type_index, JsonAbstract::List> lists;

    template <typename Converter>
    void Add() {
        using T = typename Converter::Type;
        values[typeid(T)] = {&Converter::ValueGetter, &Converter::ValueSetter};
        lists[typeid(T)] = {&Converter::ListGetter, &Converter::ListSetter};
        Converter::HasValue = true;
        Converter::HasList = true;
    }

    // Every converter is in place before the first record is read, whichever thread reads it.
    Registry() {
        Add<JsonBool>();
        Add<JsonInt>();
        Add<JsonLong>();
        Add<JsonFloat>();
        Add<JsonDouble>();
        Add<JsonString>();
        Add<JsonString::Nullable>();
        Add<JsonDateTime>();
        Add<JsonTimeSpan>();
        Add<JsonTimeTable>();
        Add<JsonBigValue>();
        Add<JsonMoneyValue>();
        Add<JsonVector2>();
        Add<JsonVector2Int>();
        Add<JsonVector3>();
        Add<JsonVector3Int>();
        Add<JsonVector4>();
    }
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

bool JsonAbstract::RegisterValue(std::type_index type, Value::Getter getter, Value::Setter setter) {
    Registry& registry = State();
    std::unique_lock lock(registry.lock);
    registry.values[type] = {getter, setter};
    registry.generation.fetch_add(1, std::memory_order_release);
    return true;
}

bool JsonAbstract::RegisterList(std::type_index elementType, List::Getter getter, List::Setter setter) {
    Registry& registry = State();
    std::unique_lock lock(registry.lock);
    registry.lists[elementType] = {getter, setter};
    return true;
}

bool JsonAbstract::TryValue(std::type_index type, Value& coder) {
    // Records of one type ask for the same few coders over and over: the last answers per
    // thread, until a registration changes the table.
    struct Last {
        uint64_t generation = 0;
        std::type_index type = typeid(void);
        Value coder;
    };
    thread_local Last last[4];
    thread_local size_t next = 0;
    Registry& registry = State();
    const uint64_t generation = registry.generation.load(std::memory_order_acquire);
    for (const Last& entry : last) {
        if (entry.generation == generation && entry.type == type) {
            coder = entry.coder;
            return true;
        }
    }
    std::shared_lock lock(registry.lock);
    const auto found = registry.values.find(type);
    if (found == registry.values.end()) return false;
    coder = found->second;
    last[next++ % 4] = {generation, type, coder};
    return true;
}

bool JsonAbstract::TryList(std::type_index elementType, List& coder) {
    Registry& registry = State();
    std::shared_lock lock(registry.lock);
    const auto found = registry.lists.find(elementType);
    if (found == registry.lists.end()) return false;
    coder = found->second;
    return true;
}

}  // namespace Quorvik::Engine
