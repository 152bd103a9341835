#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Runtime/Engine/Builder/BuilderSettingsElement.h"
#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Engine {

// The builder document of a level, in its plain JSON form (the engine's plain serializer of the
// concrete document) and its compressed form (Base64 of raw deflate of the plain text).
class BuilderSettingsEditor {
public:
    // Documents that list element records.
    class IElements {
    public:
        virtual ~IElements() = default;
        virtual std::vector<BuilderSettingsElement*> Elements() = 0;
        // Replaces the list; records of another type keep their template index and uid.
        virtual void Elements(const std::vector<std::shared_ptr<BuilderSettingsElement>>& elements) = 0;
    };

    // A compressed or inflated text past this is refused rather than read.
    static constexpr std::size_t TextLimit = 1024u * 1024u;

    BuilderSettingsEditor() = default;
    BuilderSettingsEditor(const BuilderSettingsEditor&) = default;
    BuilderSettingsEditor& operator=(const BuilderSettingsEditor&) = default;
    virtual ~BuilderSettingsEditor() = default;

    // Overwrites the fields the text names and returns this document; null (with a warning)
    // when the text cannot be decoded. Zero and repeated element uids are repaired.
    virtual BuilderSettingsEditor* ParseJson(std::string_view json);
    virtual BuilderSettingsEditor* ParseJsonCompress(std::string_view compressed);
    // The plain and the compressed text; empty (with a warning) when they cannot be written.
    std::string ToJson() const;
    std::string ToJsonCompress() const;

    // Gives every zero or repeated uid the next free uid below the lowest in use, in record
    // order, so the same document always repairs the same way; warns "Incorrect uid:<{0}>".
    // Base64 of raw deflate back to its text, refusing texts over TextLimit either way.
    static bool TryDecompress(std::string_view compressed, std::string& plain);
    static void RepairUids(const std::vector<BuilderSettingsElement*>& elements);

protected:
    // The concrete document's plain form.
    virtual bool EncodeDocument(std::string& json) const;
    virtual bool DecodeDocument(std::string_view json);
    // Whether a decoded document stays within what a level can hold; one that does not fails
    // to decode.
    virtual bool IsBounded() const { return true; }
};

// The plain-form coder of a concrete document type Self (a type with a JsonFields table).
template <typename Self>
class BuilderSettingsEditorOf : public BuilderSettingsEditor {
protected:
    bool EncodeDocument(std::string& json) const override {
        return JsonUtils::VantorObjectEncode(static_cast<const Self&>(*this), json);
    }
    bool DecodeDocument(std::string_view json) override {
        return JsonUtils::VantorObjectDecode(json, static_cast<Self&>(*this));
    }
};

}  // namespace Quorvik::Engine

