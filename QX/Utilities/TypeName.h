#pragma once

#include <string>
#include <typeinfo>

namespace QX::Utilities {

// The readable (demangled) full name of a type, for log lines.
std::string TypeFullName(const std::type_info& type);

}  // namespace QX::Utilities

namespace QX::Utilities {

// The type's own name without its namespaces ("NoopBannerAdUnit").
std::string TypeShortName(const std::type_info& type);

}  // namespace QX::Utilities
