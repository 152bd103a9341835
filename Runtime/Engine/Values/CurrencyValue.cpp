#include "Runtime/Engine/Values/CurrencyValue.h"

#include <algorithm>
#include <functional>
#include <mutex>

namespace Quorvik::Engine {

namespace {

struct Registry {
    CurrencyValue::Ref none = std::make_shared<const CurrencyValue>("", false);
    std::shared_ptr<const CurrencyValue::List> currencies = std::make_shared<const CurrencyValue::List>();
};

// Records that hold money are read on worker threads, so readers take a snapshot under a lock.
std::mutex registryLock;
Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

CurrencyValue::Ref CurrencyValue::None() {
    std::lock_guard lock(registryLock);
    return State().none;
}

std::shared_ptr<const CurrencyValue::List> CurrencyValue::All() {
    std::lock_guard lock(registryLock);
    return State().currencies;
}

CurrencyValue::Ref CurrencyValue::Type(std::string_view name) {
    Ref none;
    std::shared_ptr<const List> currencies;
    {
        std::lock_guard lock(registryLock);
        none = State().none;
        currencies = State().currencies;
    }
    for (auto it = currencies->rbegin(); it != currencies->rend(); ++it) {
        if ((*it)->type == name) return *it;
    }
    return none;
}

std::shared_ptr<const CurrencyValue::List> CurrencyValue::Register(std::string_view zeroName,
                                                                   const std::vector<std::string>& ascending,
                                                                   const std::vector<std::string>& endless) {
    auto none = std::make_shared<const CurrencyValue>(std::string(zeroName), false);
    auto currencies = std::make_shared<List>();
    for (auto it = ascending.rbegin(); it != ascending.rend(); ++it) {
        if (*it == zeroName) continue;
        const bool isEndless = std::find(endless.begin(), endless.end(), *it) != endless.end();
        currencies->push_back(std::make_shared<const CurrencyValue>(*it, isEndless));
    }
    std::shared_ptr<const List> result = std::move(currencies);
    std::lock_guard lock(registryLock);
    State().none = std::move(none);
    State().currencies = result;
    return result;
}

bool CurrencyValue::Same(const CurrencyValue* left, const CurrencyValue* right) {
    if (!left || !right) return left == right;
    return left->type == right->type;
}

int32_t CurrencyValue::GetHashCode() const { return static_cast<int32_t>(std::hash<std::string>{}(type)); }

}  // namespace Quorvik::Engine
