#pragma once

#include <algorithm>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// One live element per concrete type, in registration order. A second element of a type
// already held is refused while the first lives and takes the entry once the first is gone.
template <class Base>
class GUIRegistry {
public:
    using Entry = std::pair<std::type_index, Vantor::Ref<Base>>;

    const std::vector<Entry>& Entries() const { return entries; }

    void Add(Base* element, const std::string& sender) {
        const std::type_index type(typeid(*element));
        for (Entry& entry : entries) {
            if (entry.first != type) continue;
            if (entry.second.get() != nullptr && entry.second.get() != element) {
                if (auto* log = Dev::Log())
                    log->Error(sender, "Check logic, duplicate " + Dev::TypeName(typeid(*element)));
                refused.emplace_back(element);
                return;
            }
            entry.second = Vantor::Ref<Base>(element);
            return;
        }
        entries.emplace_back(type, Vantor::Ref<Base>(element));
    }

    // Only the entry that is this element goes; a refused element of its type that still lives takes it.
    void Remove(Base* element) {
        const std::type_index type(typeid(*element));
        std::erase_if(refused, [element](const Vantor::Ref<Base>& held) {
            return held.get() == nullptr || held.get() == element;
        });
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->first != type || it->second.get() != element) continue;
            for (auto next = refused.begin(); next != refused.end(); ++next) {
                if (std::type_index(typeid(*next->get())) != type) continue;
                it->second = *next;
                refused.erase(next);
                return;
            }
            entries.erase(it);
            return;
        }
    }

    // The exact type, else the first live element deriving from T with the inheritance warning.
    template <class T>
    T* Resolve() const {
        return dynamic_cast<T*>(Resolve(std::type_index(typeid(T)), [](Base* at) { return dynamic_cast<T*>(at) != nullptr; },
                                        Dev::TypeName(typeid(T))));
    }

    template <class Match>
    Base* Resolve(std::type_index type, Match&& match, const std::string& requested) const {
        for (const Entry& entry : entries)
            if (entry.first == type) return Live(entry.second.get());
        for (const Entry& entry : entries) {
            Base* at = Live(entry.second.get());
            if (at == nullptr || !match(at)) continue;
            if (auto* log = Dev::Log())
                log->Warning("GUILayer", "Duplicate name in inheritance <" + Dev::TypeName(typeid(*at)) + ">:<" + requested + ">");
            return at;
        }
        return nullptr;
    }

    std::vector<Base*> All() const {
        std::vector<Base*> all;
        for (const Entry& entry : entries)
            if (Base* at = Live(entry.second.get())) all.push_back(at);
        return all;
    }

    void Clear() {
        entries.clear();
        refused.clear();
    }

    // A destroyed element, or one whose scene object is gone, counts as missing.
    static Base* Live(Base* element) { return element != nullptr && element->sceneObject() != nullptr ? element : nullptr; }

private:
    std::vector<Entry> entries;
    std::vector<Vantor::Ref<Base>> refused;
};

}  // namespace Quorvik::Engine
