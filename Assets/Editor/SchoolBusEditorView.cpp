/*
 * Lays out the bus's two arms along x from signed sizes: 2 on the left and 3 on the right give -2
 * and 3.
 */
#include "Assets/Editor/SchoolBusEditorView.h"

void SchoolBusEditorView::UpdateVisuals() {
    UpdateArm(leftArmView, -leftArmSize);
    UpdateArm(rightArmView, rightArmSize);
}

void SchoolBusEditorView::UpdateArm(const Arm& arm, int32_t signedSize) {
    // Size zero hides the arm; scale and position are still written below.
    Show(arm.object.get(), signedSize != 0);
    const auto size = static_cast<float>(signedSize);
    if (Vantor::Renderer* bar = arm.bar.get()) {
        Vantor::Vector3 scale = bar->transform()->localScale();
        scale.x = size;
        bar->transform()->SetLocalScale(scale);
    }
    if (Vantor::Transform* sign = arm.sign.get()) {
        Vantor::Vector3 position = sign->localPosition();
        position.x = size;
        sign->SetLocalPosition(position);
    }
}
