#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quorvik::Engine {

// Items of a common base type with cached views of the items of one derived type. Append and
// Clear change the shared list and return the collection to keep, whose views start empty;
// an older collection still answers Items from its old views.
template <typename T>
class CastCollection {
public:
    using Item = std::shared_ptr<T>;

    CastCollection() : list_(std::make_shared<std::vector<Item>>()) {}

    CastCollection Append(const std::vector<Item>& newValue) const {
        list_->insert(list_->end(), newValue.begin(), newValue.end());
        return CastCollection(list_);
    }

    // Removes the items that are U, from the last to the first, running `process` on each.
    template <typename U, typename Process>
    CastCollection Clear(Process process) const {
        for (std::size_t i = list_->size(); i-- > 0;) {
            std::shared_ptr<U> item = std::dynamic_pointer_cast<U>((*list_)[i]);
            if (!item) {
                continue;
            }
            if constexpr (!std::is_same_v<Process, std::nullptr_t>) {
                // Only function pointers and function objects that can be empty are tested.
                if constexpr (std::is_pointer_v<Process> || requires { process.target_type(); }) {
                    if (process) {
                        process(item);
                    }
                } else {
                    process(item);
                }
            }
            list_->erase(list_->begin() + static_cast<std::ptrdiff_t>(i));
        }
        return CastCollection(list_);
    }

    template <typename U>
    CastCollection Clear() const {
        return Clear<U>(nullptr);
    }

    // The items that are U (or derive from it), in list order; built once per U, then kept.
    template <typename U>
    const std::vector<std::shared_ptr<U>>& Items() const {
        auto found = types_->find(std::type_index(typeid(U)));
        if (found == types_->end()) {
            auto view = std::make_shared<std::vector<std::shared_ptr<U>>>();
            for (const Item& item : *list_) {
                if (std::shared_ptr<U> cast = std::dynamic_pointer_cast<U>(item)) {
                    view->push_back(std::move(cast));
                }
            }
            found = types_->emplace(std::type_index(typeid(U)), std::shared_ptr<void>(view)).first;
        }
        return *std::static_pointer_cast<std::vector<std::shared_ptr<U>>>(found->second);
    }

    // The whole list, in append order.
    const std::vector<Item>& List() const { return *list_; }

private:
    explicit CastCollection(std::shared_ptr<std::vector<Item>> list) : list_(std::move(list)) {}

    std::shared_ptr<std::vector<Item>> list_;
    std::shared_ptr<std::unordered_map<std::type_index, std::shared_ptr<void>>> types_ =
        std::make_shared<std::unordered_map<std::type_index, std::shared_ptr<void>>>();
};

}  // namespace Quorvik::Engine
