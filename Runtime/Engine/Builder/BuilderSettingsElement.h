#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Vantor/Math/Vector3.h"

namespace Quorvik::Engine {

// The record of one board element: which template makes it and its identity in the level
// (0 means none for both).
class BuilderSettingsElement {
public:
    // Records that also carry the element's placement.
    class ITransform {
    public:
        virtual ~ITransform() = default;
        virtual const std::string& Name() const = 0;
        virtual void Name(const std::string& value) = 0;
        virtual Vantor::Vector3 Position() const = 0;
        virtual void Position(Vantor::Vector3 value) = 0;
        virtual Vantor::Vector3 Rotation() const = 0;
        virtual void Rotation(Vantor::Vector3 value) = 0;
        virtual int32_t Index() const = 0;
        virtual void Index(int32_t value) = 0;
    };

    BuilderSettingsElement() = default;
    BuilderSettingsElement(const BuilderSettingsElement&) = default;
    BuilderSettingsElement& operator=(const BuilderSettingsElement&) = default;
    virtual ~BuilderSettingsElement() = default;

    int32_t templateIndex = 0;
    int32_t uid = 0;

    static void JsonFields(JsonAttribute::Table<BuilderSettingsElement>& table) {
        table.Json("templateIndex", &BuilderSettingsElement::templateIndex);
        table.Json("uid", &BuilderSettingsElement::uid);
    }
};

}  // namespace Quorvik::Engine
