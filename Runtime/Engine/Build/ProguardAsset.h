/*
 * Holds a text asset with shrinker rules and hands its content out as a string.
 */
#pragma once

#include <memory>
#include <string>

#include "Vantor/Resources/Asset.h"
#include "Vantor/Resources/TextAsset.h"

namespace Quorvik::Engine {

// Code-shrinker rules for Android builds.
class ProguardAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "Quorvik.Engine.ProguardAsset";
    static constexpr const char* EditorExtension = "proguard";
    static constexpr const char* EditorPropertyBody = "body";

    static void RegisterAssetType();
    // Returns an empty text when no body is set, so callers need no null check.
    std::string Body() const { return body ? body->text() : std::string(); }

    std::shared_ptr<Vantor::TextAsset> body;
};

}  // namespace Quorvik::Engine
