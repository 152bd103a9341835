/*
 * Turns type_info names into readable text, falling back to the raw name when demangling fails.
 */
#include "QX/Utilities/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace QX::Utilities {

std::string TypeFullName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, so the buffer must go back through free.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(type.name());
}

}  // namespace QX::Utilities

namespace QX::Utilities {

std::string TypeShortName(const std::type_info& type) {
    std::string name = TypeFullName(type);
    // Searching back from the first '<' skips namespaces inside template arguments: "a::Box<b::C>"
    // gives "Box<b::C>".
    auto colon = name.rfind("::", name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace QX::Utilities
