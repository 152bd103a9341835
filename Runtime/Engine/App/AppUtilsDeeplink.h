#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Runtime/Engine/App/AppUtils.h"
#include "Runtime/Engine/Json/JsonObject.h"

namespace Quorvik::Engine {

// Takes a launch link apart: addressed to this application, its query the URL-safe Base64 of
// compressed JSON. A link is outside input, so each stage is bounded before it is decoded.
class AppUtils::Deeplink {
public:
    static constexpr size_t MaxQuery = 32u * 1024u;     // Base64 characters
    static constexpr size_t MaxInflate = 64u * 1024u;   // bytes of JSON text
    static constexpr int32_t MaxDepth = 32;             // nested lists and objects

    // The package id without its dots: the application's link scheme.
    static std::string PackageScheme(std::string_view package);
    static bool DecodeLink(std::string_view link, std::string_view package, std::shared_ptr<JsonObject>& options);
    static bool DecodeLink(std::string_view link, std::string_view package, std::string_view host,
                           std::shared_ptr<JsonObject>& options);
    // True with the options (null for a document that is not an object), or false with none.
    // The scheme compares without regard to case, the host exactly.
    static bool Decode(std::string_view link, std::string_view scheme, std::string_view host,
                       std::shared_ptr<JsonObject>& options);
    // Runs outside the editor have no test link.
    static bool EditorLink(std::string& link);

    // The deepest nesting of lists and objects in a JSON text, strings skipped.
    static int32_t Depth(std::string_view json);
};

}  // namespace Quorvik::Engine
