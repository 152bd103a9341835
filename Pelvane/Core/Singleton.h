#pragma once

#include <string>
#include <typeinfo>

#include "Runtime/Engine/Setting/SettingUtils.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Debug/Debug.h"

namespace Pelvane {

// A scene component of which the newest instance is the one reached through Instance; making a
// second one says so in the log. Nothing in the SDK derives from it.
template <typename T>
class Singleton : public Vantor::Behaviour {
public:
    static T* Instance() { return instance.get(); }

    void Awake() override {
        if (instance) {
            const Vantor::Type* type = Vantor::Type::Of<T>();
            const std::string name = type != nullptr ? type->Name() : Quorvik::Engine::SettingUtils::ShortName(typeid(T));
            Vantor::Debug::LogError("Singleton '" + name + "' trying initialise twice!");
        }
        instance = Vantor::Ref<T>(static_cast<T*>(this));
    }

private:
    static inline Vantor::Ref<T> instance;
};

// Members of no use, kept so that the SDK's namespaces exist as the platform expects.
class Dummy {};
namespace PushNotifications {
class Dummy {};
}  // namespace PushNotifications
namespace Ads {
class Dummy {};
}  // namespace Ads
class DeviceOverridesWindowItemAttribute {};

}  // namespace Pelvane
