#include "Vantor/UI/UIBehaviour.h"

#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Vantor {

void UIBehaviour::NotifyBelow(SceneObject* root, void (UIBehaviour::*notification)(), SubtreeComponents<UIBehaviour>& below) {
    if (root == nullptr) return;
    // Listeners may destroy or move components: the list is taken first, what died is skipped.
    const auto targets = below.Of(root);
    for (const auto& target : *targets)
        if (UIBehaviour* ui = target.get()) (ui->*notification)();
}

void UIBehaviour::NotifyOn(SceneObject* object, void (UIBehaviour::*notification)()) {
    if (object == nullptr) return;
    for (const auto& entry : object->GetComponentRefs<UIBehaviour>())
        if (auto* ui = detail::ComponentCast<UIBehaviour>(entry.get())) (ui->*notification)();
}

}  // namespace Vantor
