/*
 * Carries the two arm sizes between the bus record and the view, which redraws both arms
 * afterwards.
 */
#pragma once

#include <cstdint>

#include "Assets/Editor/CarEditorViewBase.h"
#include "Assets/Editor/SchoolBusData.h"
#include "Vantor/Render/Renderer.h"

// The bus with its two stop arms; the left arm reaches toward negative x.
class SchoolBusEditorView : public Vantor::Cloneable<SchoolBusEditorView, CarEditorViewOf<SchoolBusData>> {
public:
    // One arm's parts: the object hidden at size zero, the bar scaled along x and the sign moved
    // along x.
    struct Arm {
        Vantor::Ref<Vantor::SceneObject> object;
        Vantor::Ref<Vantor::Renderer> bar;
        Vantor::Ref<Vantor::Transform> sign;
    };

    int32_t leftArmSize = 0;
    int32_t rightArmSize = 0;
    Arm leftArmView;
    Arm rightArmView;

protected:
    void Pull(SchoolBusData& record) override {
        leftArmSize = record.LeftArmSize();
        rightArmSize = record.RightArmSize();
    }
    // One call for both sizes, so an edit raises one notice.
    void Push(SchoolBusData& record) override { record.SetArmSizes(leftArmSize, rightArmSize); }
    void UpdateVisuals() override;

private:
    static void UpdateArm(const Arm& arm, int32_t signedSize);
};
