#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Vantor/Core/Component.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Vantor {

// A copied tree's components still refer to the parts of the original tree. Retarget finds
// the same part in the copy: the object at the same child path under `to` as the referred
// object under `from`, and on it the component of the same type and rank. A reference outside the
// original tree stays as it is; a part the copy lacks gives an empty reference.
class Retarget {
public:
    template <class T>
    static Ref<T> Of(const Ref<T>& ref, const SceneObject* from, SceneObject* to) {
        T* part = ref.get();
        if (part == nullptr || from == nullptr || to == nullptr || from == to) return ref;
        SceneObject* object = ObjectOf(part);
        std::vector<int32_t> path;
        if (object == nullptr || !PathTo(object, from, path)) return ref;
        SceneObject* found = Follow(to, path);
        if (found == nullptr) return {};
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            return Ref<T>(found);
        } else if constexpr (std::is_base_of_v<Transform, T>) {
            return Ref<T>(dynamic_cast<T*>(found->transform()));
        } else {
            // The same rank among the components of its own type: companions a component adds
            // for itself may stand elsewhere in the copy.
            const Component* component = part;
            int32_t rank = 0;
            for (std::size_t i = 0; i < object->componentCount(); ++i) {
                const Component* at = object->GetComponentAt(i);
                if (at == component) break;
                if (typeid(*at) == typeid(*component)) ++rank;
            }
            for (std::size_t i = 0; i < found->componentCount(); ++i) {
                Component* at = found->GetComponentAt(i);
                if (typeid(*at) != typeid(*component)) continue;
                if (rank-- == 0) return Ref<T>(dynamic_cast<T*>(at));
            }
            return {};
        }
    }
    template <class T>
    static void List(std::vector<Ref<T>>& refs, const SceneObject* from, SceneObject* to) {
        for (auto& ref : refs) ref = Of(ref, from, to);
    }

private:
    template <class T>
    static SceneObject* ObjectOf(T* part) {
        if constexpr (std::is_base_of_v<SceneObject, T>) return part;
        else return part->sceneObject();
    }
    // The sibling indices from the root down to the object; false when it is not under the root.
    static bool PathTo(const SceneObject* object, const SceneObject* root, std::vector<int32_t>& path) {
        path.clear();
        for (const Transform* at = object->transform(); at != nullptr; at = at->parent()) {
            if (at->sceneObject() == root) {
                std::reverse(path.begin(), path.end());
                return true;
            }
            path.push_back(at->GetSiblingIndex());
        }
        return false;
    }
    static SceneObject* Follow(SceneObject* root, const std::vector<int32_t>& path) {
        Transform* at = root->transform();
        for (const int32_t index : path) {
            if (index < 0 || index >= at->childCount()) return nullptr;
            at = at->GetChild(index);
        }
        return at->sceneObject();
    }
};

}  // namespace Vantor
