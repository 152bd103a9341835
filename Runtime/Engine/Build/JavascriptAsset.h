/*
 * Holds the settings of one script element: two flags, two attribute texts and an optional body
 * kept as a text asset. The property constants are the JSON keys that registration binds to the
 * public fields. Script later builds the element from those same fields.
 */
#pragma once

#include <memory>
#include <string>

#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// A script tag for web builds.
class JavascriptAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.JavascriptAsset";
    static constexpr const char* EditorExtension = "js";
    static constexpr const char* EditorType = "application/javascript";
    static constexpr const char* EditorPropertyDefer = "defer";
    static constexpr const char* EditorPropertyAsync = "async";
    static constexpr const char* EditorPropertyType = "type";
    static constexpr const char* EditorPropertySrc = "src";
    static constexpr const char* EditorPropertyBody = "body";

    static void RegisterAssetType();

    bool Defer() const { return defer; }
    bool Async() const { return async; }
    const std::string& Type() const { return type; }
    const std::string& Src() const { return src; }
    // Gives an empty text when no body is set, so Script needs no null check.
    std::string Body() const { return body ? body->text() : std::string(); }
    std::string Script() const;

    bool defer = false;
    bool async = false;
    // A blank type or src leaves its attribute out of the element.
    std::string type;
    std::string src;
    std::shared_ptr<Vantor::TextAsset> body;
};

}  // namespace Quorvik::Engine
