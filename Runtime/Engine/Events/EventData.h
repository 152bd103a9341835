#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Events/EventMask.h"
#include "Runtime/Engine/Events/EventProperty.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// One analytics record as the bus hands it to the backends: an action, a user property or a
// progress step, with its properties in the order they were built. Copied by value.
class EventData {
public:
    enum class VariantType : int32_t { Action = 0, User = 1, Progress = 2 };
    enum class ProgressType : int32_t { None = 0, Start = 1, Finish = 2, Fail = 3 };

    static constexpr const char* NameUser = "User";
    static constexpr const char* NameProgress = "Progress";
    static constexpr const char* PropertyProgressCategory = "category";
    static constexpr const char* PropertyProgressNumber = "number";
    static constexpr const char* PropertyProgressInfo = "info";

    EventData() = default;
    EventData(VariantType variant, ProgressType progress, std::string identity, std::string name, int64_t time,
              std::shared_ptr<EventMask> mask, std::vector<EventProperty> properties)
        : variant(variant),
          progress(progress),
          identity(std::move(identity)),
          name(std::move(name)),
          time(time),
          mask(std::move(mask)),
          properties(std::move(properties)) {}

    // A copy with only the name replaced.
    EventData New(std::string newName) const;
    static EventData NewAction(std::string identity, std::string name, int64_t time, std::shared_ptr<EventMask> mask,
                               std::vector<EventProperty> properties);
    static EventData NewUser(std::shared_ptr<EventMask> mask, std::vector<EventProperty> properties);
    // Each of category, number and info is (backend name, value text).
    static EventData NewProgress(ProgressType progress, std::string identity, int64_t time,
                                 std::shared_ptr<EventMask> mask, std::pair<std::string, std::string> category,
                                 std::pair<std::string, std::string> number, std::pair<std::string, std::string> info);

    VariantType Variant() const { return variant; }
    ProgressType Progress() const { return progress; }
    const std::string& Identity() const { return identity; }
    const std::string& Name() const { return name; }
    int64_t Time() const { return time; }
    const std::shared_ptr<EventMask>& Mask() const { return mask; }

    bool IsVariant(VariantType type) const { return variant == type; }
    bool IsVariantProgress() const { return variant == VariantType::Progress; }
    bool IsVariantProgress(ProgressType step) const { return IsVariantProgress() && progress == step; }
    bool IsVariantProgressFinish() const { return IsVariantProgress(ProgressType::Finish); }
    // A blank identity is never valid; otherwise the mask decides (none admits every backend).
    bool IsValid(const std::string& system) const;

    const std::vector<EventProperty>& EnumerateFields() const { return properties; }
    // (name, text) of the properties that have a text form, in order.
    std::vector<std::pair<std::string, std::string>> EnumerateRaws() const;
    bool TryField(const std::string& propertyIdentity, EventProperty& field) const;
    bool TryFieldProgressNumber(EventProperty& field) const { return TryField(PropertyProgressNumber, field); }
    bool TryRawProgressNumber(std::string& raw) const;

    // "variant=…:identity=…:name=…:progress=…" then one "<name:type:value>" line per property.
    std::string ToString() const;

private:
    VariantType variant = VariantType::Action;
    ProgressType progress = ProgressType::None;
    std::string identity;
    std::string name;
    int64_t time = 0;
    std::shared_ptr<EventMask> mask;
    std::vector<EventProperty> properties;
};

template <>
struct EnumNames<EventData::VariantType> {
    using T = EventData::VariantType;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {{T::Action, "Action"}, {T::User, "User"}, {T::Progress, "Progress"}};
};

template <>
struct EnumNames<EventData::ProgressType> {
    using T = EventData::ProgressType;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {
        {T::None, "None"}, {T::Start, "Start"}, {T::Finish, "Finish"}, {T::Fail, "Fail"}};
};

}  // namespace Quorvik::Engine
