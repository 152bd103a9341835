#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/Native/INative.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// Haptic feedback through the native vibrate manager ("QKVibrateManager"); inert without a
// native side.
class VibrateNative {
public:
    enum class Type : int32_t {
        LightImpact = 0,
        MediumImpact = 1,
        HeavyImpact = 2,
        RigidImpact = 3,
        SoftImpact = 4,
        SelectionGUI = 5,
        SuccessGUI = 6,
        WarningGUI = 7,
        FailureGUI = 8,
    };

    static inline const std::string Name = "QKVibrateManager";

    // Sends the member name (a value without a member as its number) with no value.
    static void Vibrate(Type type);

    static std::shared_ptr<INative> NativeManager();
};

template <>
struct EnumNames<VibrateNative::Type> {
    using T = VibrateNative::Type;
    static constexpr bool Flags = false;
    static constexpr EnumMember<T> Members[] = {
        {T::LightImpact, "LightImpact"}, {T::MediumImpact, "MediumImpact"}, {T::HeavyImpact, "HeavyImpact"},
        {T::RigidImpact, "RigidImpact"}, {T::SoftImpact, "SoftImpact"},     {T::SelectionGUI, "SelectionGUI"},
        {T::SuccessGUI, "SuccessGUI"},   {T::WarningGUI, "WarningGUI"},     {T::FailureGUI, "FailureGUI"},
    };
};

}  // namespace Quorvik::Engine
