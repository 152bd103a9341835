#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <tuple>
#include <utility>

#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Physics/Ray.h"
#include "Vantor/Physics/RaycastHit.h"

namespace Quorvik::Engine {

// Casts that return the closest hit carrying a wanted component. Every cast has unbounded
// length. Main thread only: every cast shares one buffer of hits.
class PhysicsUtils {
public:
    static constexpr int32_t TempCount = 10;
    template <typename T>
    using Predicate = std::function<T*(Vantor::Collider*)>;
    template <typename T>
    using Close = std::pair<Vantor::RaycastHit, T*>;

    static std::array<Vantor::RaycastHit, TempCount>& TempRaycasts();

    template <typename T>
    static bool RaycastClose(const Vantor::Ray& ray, int32_t layerMask, const Predicate<T>& predicate, Close<T>& close) {
        return Closest(Raycast(ray, layerMask), predicate, close);
    }
    template <typename T>
    static bool RaycastClose(const Vantor::Ray& ray, int32_t layerMask, Close<T>& close) {
        return RaycastClose<T>(ray, layerMask, PredicateCollider<T>(), close);
    }
    template <typename T>
    static bool BoxcastClose(Vantor::Vector3 center, Vantor::Vector3 halfExtents, Vantor::Vector3 direction,
                             Vantor::Quaternion rotation, int32_t layerMask, const Predicate<T>& predicate,
                             Close<T>& close) {
        return Closest(Boxcast(center, halfExtents, direction, rotation, layerMask), predicate, close);
    }
    template <typename T>
    static bool BoxcastClose(Vantor::Vector3 center, Vantor::Vector3 halfExtents, Vantor::Vector3 direction,
                             Vantor::Quaternion rotation, int32_t layerMask, const Predicate<T>& predicate,
                             Vantor::RaycastHit& hit) {
        Close<T> close;
        bool found = BoxcastClose<T>(center, halfExtents, direction, rotation, layerMask, predicate, close);
        hit = close.first;
        return found;
    }
    // Any collider qualifies.
    static bool BoxcastClose(Vantor::Vector3 center, Vantor::Vector3 halfExtents, Vantor::Vector3 direction,
                             Vantor::Quaternion rotation, int32_t layerMask, Vantor::RaycastHit& hit);
    // On the ground layer.
    static bool BoxcastClose(Vantor::Vector3 center, Vantor::Vector3 halfExtents, Vantor::Vector3 direction,
                             Vantor::Quaternion rotation, Vantor::RaycastHit& hit);
    static bool CubecastClose(Vantor::Vector3 low, Vantor::Vector3 high, Vantor::Vector3 direction,
                              Vantor::Quaternion rotation, Vantor::RaycastHit& hit);
    static bool CubecastClose(Vantor::Vector3 low, Vantor::Vector3 high, Vantor::Vector3 direction,
                              Vantor::Vector3 forward, Vantor::RaycastHit& hit);

    // (|inverse(rotation) * size|, rotation).
    static std::tuple<Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 size, Vantor::Quaternion rotation);
    // (centre, |inverse(rotation) * (high - low)|, rotation).
    static std::tuple<Vantor::Vector3, Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 low,
                                                                                      Vantor::Vector3 high,
                                                                                      Vantor::Quaternion rotation);
    // The rotation is the look rotation toward forward.
    static std::tuple<Vantor::Vector3, Vantor::Vector3, Vantor::Quaternion> BoundsBox(Vantor::Vector3 low,
                                                                                      Vantor::Vector3 high,
                                                                                      Vantor::Vector3 forward);

    // A collider selects itself; one shared selector.
    static const Predicate<Vantor::Collider>& PredicateCollider();
    // A collider selects the T of the object its collider proxy stands for.
    template <typename T>
    static const Predicate<T>& PredicateCollider() {
        static const Predicate<T> predicate = [](Vantor::Collider* collider) -> T* {
            return ColliderProxy::GetProxy<T>(collider);
        };
        return predicate;
    }

private:
    // Casts into the shared buffer; the number of hits, with a warning when it is full.
    static int32_t Raycast(const Vantor::Ray& ray, int32_t layerMask);
    static int32_t Boxcast(Vantor::Vector3 center, Vantor::Vector3 halfExtents, Vantor::Vector3 direction,
                           Vantor::Quaternion rotation, int32_t layerMask);

    // The first strictly closest hit whose collider the predicate maps to something.
    template <typename T>
    static bool Closest(int32_t count, const Predicate<T>& predicate, Close<T>& close) {
        close = Close<T>{};
        bool kept = false;
        auto& hits = TempRaycasts();
        for (int32_t i = 0; i < count; ++i) {
            const Vantor::RaycastHit& hit = hits[static_cast<std::size_t>(i)];
            if (!Vantor::Object::IsAlive(hit.collider)) continue;
            T* selected = predicate ? predicate(hit.collider) : nullptr;
            if (selected == nullptr) continue;
            if (!kept || hit.distance < close.first.distance) {
                close = Close<T>{hit, selected};
                kept = true;
            }
        }
        return kept;
    }
};

}  // namespace Quorvik::Engine
