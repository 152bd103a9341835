/*
 * Creates the popups from their template paths and marks them to outlive scene changes. The entry
 * block is put up and left standing, and a missing template there is only logged. The fail popup
 * is awaited until it closes and then destroyed, and its failures reach the awaiting caller.
 */
#include "QX/Privacy/DefaultAgeVerificationUi.h"

#include <stdexcept>

#include "QX/Privacy/AgeVerificationFailPopup.h"
#include "QX/Privacy/AgeVerificationFlow.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Device/Device.h"

namespace QX::Privacy {

void DefaultAgeVerificationUi::ShowEntryBlock() {
    Vantor::SceneObject* popup = Vantor::Templates::Instantiate(blockPopupPath);
    if (popup == nullptr) {
        Utilities::DevLog::Error(AgeVerificationFlow::LogCategory, "Block popup template is missing: " + blockPopupPath);
        return;
    }
    Vantor::Object::DontDestroyOnLoad(popup);
}

Vantor::Task<void> DefaultAgeVerificationUi::ShowFailPopup() {
    // Every platform name other than "Android" takes the iOS path.
    const std::string& path = Vantor::Device::Profile().platform == "Android" ? failPopupPathAndroid : failPopupPathIos;
    Vantor::Ref<Vantor::SceneObject> instance(Vantor::Templates::Instantiate(path));
    std::exception_ptr failure;
    try {
        if (instance.get() == nullptr) throw std::runtime_error("Fail popup template is missing: " + path);
        auto* popup = instance->GetComponent<AgeVerificationFailPopup>();
        if (popup == nullptr) throw std::runtime_error("Fail popup template has no AgeVerificationFailPopup: " + path);
        Vantor::Object::DontDestroyOnLoad(instance.get());
        co_await popup->CloseTask();
    } catch (...) {
        // Kept so that the popup is destroyed after a failure too, for example when the template
        // lacks its component, before the caller sees the error.
        failure = std::current_exception();
    }
    if (auto* object = instance.get()) Vantor::Object::Destroy(object);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace QX::Privacy
