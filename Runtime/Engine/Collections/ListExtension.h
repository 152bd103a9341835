#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "Runtime/Engine/Collections/MarshalUtils.h"
#include "Runtime/Engine/Utils/RandomUtils.h"

namespace Quorvik::Engine {

// The shared vocabulary over lists. Every operation takes a list by reference, by pointer or by
// shared pointer; a null pointer is a missing list. Try forms give the default on failure.
// Loops walk by index and re-read the count each step, so items appended meanwhile are visited.
class ListExtension {
private:
    template <typename L>
    static auto* Ref(L& list) {
        using Raw = std::remove_cvref_t<L>;
        if constexpr (std::is_pointer_v<Raw>) {
            return list;
        } else if constexpr (requires { list.get(); typename Raw::element_type; }) {
            return list.get();
        } else {
            return &list;
        }
    }

    template <typename L>
    using Container = std::remove_pointer_t<decltype(Ref(std::declval<L&>()))>;
    template <typename L>
    using Element = std::remove_cvref_t<decltype((*std::declval<Container<L>*>())[0])>;


public:
    // A uniform draw from 0 to max - 1 (0 for max < 1); RandomUtils::Range when none is given.
    using Draw = std::function<int32_t(int32_t max)>;

    template <typename L, typename T>
    static void ExtPush(L&& list, T&& item) {
        Ref(list)->push_back(std::forward<T>(item));
    }

    template <typename L>
    static auto ExtPop(L&& list) {
        auto* l = Ref(list);
        auto item = std::move(l->back());
        l->pop_back();
        return item;
    }

    template <typename L, typename T>
    static void ExtAdd(L&& list, const T& item) {
        auto* l = Ref(list);
        if (!Contains(*l, item)) {
            l->push_back(item);
        }
    }

    template <typename L, typename T>
    static void ExtRemove(L&& list, const T& item) {
        ExtTryRemove(list, item);
    }

    template <typename L, typename T>
    static bool ExtTryRemove(L&& list, const T& item) {
        auto* l = Ref(list);
        if (l == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < l->size(); ++i) {
            if ((*l)[i] == item) {
                l->erase(l->begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }

    template <typename L>
    static bool ExtEmpty(L&& list) {
        auto* l = Ref(list);
        return l == nullptr || l->empty();
    }

    template <typename L>
    static auto ExtFirst(L&& list) {
        return (*Ref(list))[0];
    }

    template <typename L>
    static auto ExtLast(L&& list) {
        auto* l = Ref(list);
        return (*l)[l->size() - 1];
    }

    template <typename L, typename T>
    static bool ExtTryFirst(L&& list, T& result) {
        return ExtTryGet(list, 0, result);
    }

    template <typename L, typename T>
    static bool ExtTryLast(L&& list, T& result) {
        auto* l = Ref(list);
        return ExtTryGet(list, l == nullptr ? -1 : static_cast<int64_t>(l->size()) - 1, result);
    }

    template <typename L, typename T>
    static bool ExtTryFirstPop(L&& list, T& result) {
        auto* l = Ref(list);
        if (l == nullptr || l->empty()) {
            result = T{};
            return false;
        }
        result = std::move(l->front());
        l->erase(l->begin());
        return true;
    }

    template <typename L, typename T>
    static bool ExtTryLastPop(L&& list, T& result) {
        auto* l = Ref(list);
        if (l == nullptr || l->empty()) {
            result = T{};
            return false;
        }
        result = std::move(l->back());
        l->pop_back();
        return true;
    }

    template <typename L, typename T>
    static bool ExtTryGet(L&& list, int64_t index, T& result) {
        auto* l = Ref(list);
        if (l == nullptr || index < 0 || index >= static_cast<int64_t>(l->size())) {
            result = T{};
            return false;
        }
        result = (*l)[static_cast<std::size_t>(index)];
        return true;
    }

    template <typename L, typename Predicate, typename T>
        requires std::is_invocable_r_v<bool, Predicate&, const T&>
    static bool ExtTryGet(L&& list, Predicate predicate, T& result) {
        auto* l = Ref(list);
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                if (predicate(item)) {
                    result = std::move(item);
                    return true;
                }
            }
        }
        result = T{};
        return false;
    }

    template <typename L, typename Predicate, typename T>
    static bool ExtTryFind(L&& list, Predicate predicate, T& result) {
        return ExtTryGet(list, predicate, result);
    }

    template <typename L, typename Predicate>
    static auto ExtFindAll(L&& list, Predicate predicate) {
        std::vector<Element<L>> found;
        ExtFindAll(list, predicate, found);
        return found;
    }

    template <typename L, typename Predicate, typename R>
    static bool ExtFindAll(L&& list, Predicate predicate, R& result) {
        auto* l = Ref(list);
        bool any = false;
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                if (predicate(item)) {
                    result.push_back(std::move(item));
                    any = true;
                }
            }
        }
        return any;
    }

    template <typename L, typename T>
    static bool ExtTryRandom(L&& list, T& result, const Draw& draw = nullptr) {
        auto* l = Ref(list);
        if (l == nullptr || l->empty()) {
            result = T{};
            return false;
        }
        return ExtTryGet(list, Pick(draw, static_cast<int32_t>(l->size())), result);
    }

    // A uniform in-place shuffle (Fisher-Yates): every permutation is equally likely.
    template <typename L>
    static L&& ExtShuffler(L&& list, const Draw& draw = nullptr) {
        auto* l = Ref(list);
        if (l != nullptr) {
            using std::swap;
            for (std::size_t i = l->size(); i > 1; --i) {
                const int32_t j = Pick(draw, static_cast<int32_t>(i));
                swap((*l)[i - 1], (*l)[static_cast<std::size_t>(j)]);
            }
        }
        return std::forward<L>(list);
    }

    template <typename L>
    static auto ExtCopy(L&& list) {
        auto* l = Ref(list);
        return std::vector<Element<L>>(l->begin(), l->end());
    }

    template <typename L, typename Converter>
    static auto ExtConvert(L&& list, Converter converter) {
        std::vector<std::decay_t<std::invoke_result_t<Converter&, const Element<L>&>>> result;
        ExtConvert(list, result, converter);
        return result;
    }

    template <typename L, typename R, typename Converter>
    static void ExtConvert(L&& list, R& result, Converter converter) {
        auto* l = Ref(list);
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                result.push_back(converter(item));
            }
        }
    }

    // The items that are instances of U (null items skipped), for lists of shared or raw pointers.
    template <typename U, typename L>
    static auto ExtCast(L&& list) {
        std::vector<CastTarget<U, Element<L>>> result;
        if (auto* l = Ref(list)) {
            result.reserve(l->size());
        }
        ExtCast<U>(list, result);
        return result;
    }

    template <typename U, typename L, typename R>
    static void ExtCast(L&& list, R& result) {
        auto* l = Ref(list);
        if (l == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < l->size(); ++i) {
            if (auto cast = CastItem<U>((*l)[i])) {
                result.push_back(std::move(cast));
            }
        }
    }

    template <typename L, typename T>
    static bool ExtContains(L&& list, const T& value) {
        auto* l = Ref(list);
        return l != nullptr && Contains(*l, value);
    }

    template <typename L, typename Action>
    static void ExtForeach(L&& list, Action action) {
        auto* l = Ref(list);
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                action(item);
            }
        }
    }

    template <typename L, typename V, typename Action>
    static void ExtForeach(L&& list, const V& value, Action action) {
        auto* l = Ref(list);
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                action(item, value);
            }
        }
    }

    // True when the check holds for every item; the check runs on every item.
    template <typename L, typename Check>
    static bool ExtTrue(L&& list, Check check) {
        auto* l = Ref(list);
        bool all = true;
        if (l != nullptr) {
            for (std::size_t i = 0; i < l->size(); ++i) {
                auto item = (*l)[i];  // a copy: the call may grow the list under it
                all = check(item) && all;
            }
        }
        return all;
    }

    // A check returning bool counts the items it holds for; one returning an integer sums them.
    template <typename L, typename Check>
    static bool ExtTryMeasure(L&& list, Check check, int32_t& count) {
        auto* l = Ref(list);
        count = 0;
        if (l == nullptr) {
            return false;
        }
        for (std::size_t i = 0; i < l->size(); ++i) {
            auto item = (*l)[i];  // a copy: the call may grow the list under it
            if constexpr (std::is_same_v<std::decay_t<std::invoke_result_t<Check&, const Element<L>&>>, bool>) {
                count += check(item) ? 1 : 0;
            } else {
                count += static_cast<int32_t>(check(item));
            }
        }
        return true;
    }

    template <typename L, typename Check>
    static int32_t ExtMeasure(L&& list, Check check) {
        int32_t count = 0;
        ExtTryMeasure(list, check, count);
        return count;
    }

    // The storage of a growable list, without copying (empty, null data, for a missing list).
    template <typename T>
    static std::span<T> ExtAsArray(std::vector<T>* list) {
        return MarshalUtils::AsArray(list);
    }
    template <typename T>
    static std::span<T> ExtAsArray(std::vector<T>& list) {
        return MarshalUtils::AsArray(&list);
    }
    template <typename T>
    static std::span<const T> ExtAsArray(const std::vector<T>& list) {
        return std::span<const T>(list.data(), list.size());
    }

    // Any other read-only list: a fresh array of its items (empty for a missing list).
    template <typename L>
        requires(!std::is_same_v<std::remove_cvref_t<L>, std::vector<Element<L>>> &&
                 !std::is_same_v<std::remove_cvref_t<L>, std::vector<Element<L>>*> &&
                 !std::is_same_v<std::remove_cvref_t<L>, const std::vector<Element<L>>*>)
    static std::vector<Element<L>> ExtAsArray(L&& list) {
        auto* l = Ref(list);
        if (l == nullptr) {
            return {};
        }
        return std::vector<Element<L>>(l->begin(), l->end());
    }

private:
    template <typename C, typename T>
    static bool Contains(const C& list, const T& value) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == value) {
                return true;
            }
        }
        return false;
    }

    static int32_t Pick(const Draw& draw, int32_t max) {
        const int32_t drawn = draw ? draw(max) : RandomUtils::Range(max);
        // A draw function outside its range must not index out of the list.
        return drawn < 0 || drawn >= max ? 0 : drawn;
    }

    template <typename U, typename E>
    struct CastTargetOf;
    template <typename U, typename B>
    struct CastTargetOf<U, std::shared_ptr<B>> {
        using type = std::shared_ptr<U>;
    };
    template <typename U, typename B>
    struct CastTargetOf<U, B*> {
        using type = U*;
    };
    template <typename U, typename E>
    using CastTarget = typename CastTargetOf<U, E>::type;

    template <typename U, typename B>
    static std::shared_ptr<U> CastItem(const std::shared_ptr<B>& item) {
        return std::dynamic_pointer_cast<U>(item);
    }
    template <typename U, typename B>
    static U* CastItem(B* item) {
        return dynamic_cast<U*>(item);
    }
};

}  // namespace Quorvik::Engine
