#include "Runtime/Engine/App/Reflection/ReflectionObject.h"

#include <typeindex>

namespace Quorvik::Engine {

void ReflectionObject::Dynamic(const std::type_info& runtime, const void* mostDerived, const Vantor::Type*& type,
                               void*& address) {
    const Vantor::Type* actual = Vantor::Type::Of(std::type_index(runtime));
    if (!actual || actual == type) return;
    void* whole = const_cast<void*>(mostDerived);
    // Only when the declared bases reach the static type at this very address.
    if (ReflectionType::Convert(actual, whole, type) != address) return;
    type = actual;
    address = whole;
}

}  // namespace Quorvik::Engine
