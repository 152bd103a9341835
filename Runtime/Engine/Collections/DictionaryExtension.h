#pragma once

#include <memory>
#include <type_traits>

namespace Quorvik::Engine {

// Set, get, remove and key test over a map given by reference, pointer or shared pointer;
// a null pointer is a missing dictionary (false and the default value).
class DictionaryExtension {
public:
    template <typename D, typename K, typename V>
    static bool ExtTrySetValue(D&& dictionary, const K& key, V&& value) {
        auto* d = Ref(dictionary);
        if (d == nullptr) {
            return false;
        }
        auto found = d->find(key);
        if (found != d->end()) {
            found->second = std::forward<V>(value);
        } else {
            d->emplace(key, std::forward<V>(value));
        }
        return true;
    }

    template <typename D, typename K, typename V>
    static bool ExtTryGetValue(D&& dictionary, const K& key, V& value) {
        auto* d = Ref(dictionary);
        if (d != nullptr) {
            auto found = d->find(key);
            if (found != d->end()) {
                value = found->second;
                return true;
            }
        }
        value = V{};
        return false;
    }

    template <typename D, typename K, typename V>
    static bool ExtTryRemoveValue(D&& dictionary, const K& key, V& value) {
        auto* d = Ref(dictionary);
        if (d != nullptr) {
            auto found = d->find(key);
            if (found != d->end()) {
                value = std::move(found->second);
                d->erase(found);
                return true;
            }
        }
        value = V{};
        return false;
    }

    // A key test, despite the name.
    template <typename D, typename K>
    static bool ExtTryContainsValue(D&& dictionary, const K& key) {
        auto* d = Ref(dictionary);
        return d != nullptr && d->find(key) != d->end();
    }

private:
    template <typename D>
    static auto* Ref(D& dictionary) {
        using Raw = std::remove_cvref_t<D>;
        if constexpr (std::is_pointer_v<Raw>) {
            return dictionary;
        } else if constexpr (requires { dictionary.get(); typename Raw::element_type; }) {
            return dictionary.get();
        } else {
            return &dictionary;
        }
    }
};

}  // namespace Quorvik::Engine
