/*
 * Builds the bus's two stop arms and stretches, folds and unfolds them. SetupArms stores the sizes
 * and poses the arms at once; HideArms and ShowArms move between zero and those stored sizes
 * through Animate, which leaves the sizes alone, so a fold can be undone. An arm's length lives in
 * its bar's x scale, and the texture tiling is derived from that scale, so the scale has to be
 * written before the material is updated. Created must have recorded the materials and sign
 * rotations before an arm is posed.
 */
#include "Assets/Scripts/Board/ElementVehicleModelSchoolBus.h"

#include <cmath>

#include "Assets/Scripts/Board/Level.h"
#include "Vantor/Core/Retarget.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Vantor::Vector3;

namespace {

// Changes x alone, keeping the bar's thickness in y and z; a missing bar is skipped.
void ScaleX(Vantor::MeshRenderer* bar, float x) {
    if (bar == nullptr) return;
    Vantor::Transform* t = bar->transform();
    const Vector3 s = t->localScale();
    t->SetLocalScale(Vector3(x, s.y, s.z));
}

void MoveX(Vantor::Transform* sign, float x) {
    if (sign == nullptr) return;
    const Vector3 p = sign->localPosition();
    sign->SetLocalPosition(Vector3(x, p.y, p.z));
}

// The bar's current signed length in cells, negative on the left; zero when the bar is gone.
float BarX(const Vantor::Ref<Vantor::MeshRenderer>& bar) {
    return bar ? bar->transform()->localScale().x : 0.0f;
}

void Retile(int32_t size, Vantor::Material* material, const Vantor::Ref<Vantor::MeshRenderer>& bar) {
    // The tiling follows the bar's present length, not its final size: a left bar at -3 gets 3
    // repeats, and halfway through its fold, at -1.5, it gets 1.5. The absolute value keeps the
    // left texture from running mirrored. An arm of size zero keeps its old tiling.
    if (size > 0 && material != nullptr) material->SetMainTextureScale(Vantor::Vector2(std::fabs(BarX(bar)), 1.0f));
}

}  // namespace

namespace {

// One arm: a bar one cell long at scale 1 along x and its sign at the bar's end.
void Arm(const char* name, Vantor::Transform* parent, Vantor::Ref<Vantor::SceneObject>& arm,
         Vantor::Ref<Vantor::MeshRenderer>& bar, Vantor::Ref<Vantor::Transform>& sign) {
    Vantor::SceneObject* root = Vantor::SceneObject::Create(name, parent);
    arm = root;
    Vantor::SceneObject* body = Vantor::SceneObject::Create("Bar", root->transform());
    auto* renderer = body->AddComponent<Vantor::MeshRenderer>();
    // A new material per call, so the two arms of a template do not share one.
    renderer->SetSharedMaterial(std::make_shared<Vantor::Material>("SchoolBusArm", nullptr));
    bar = renderer;
    sign = Vantor::SceneObject::Create("Sign", root->transform())->transform();
}

}  // namespace

Vantor::SceneObject* ElementVehicleModelSchoolBus::BuildTemplate(const VehicleModelTemplates::Kind& kind) {
    Vantor::SceneObject* object = VehicleModelTemplates::BuildModel<ElementVehicleModelSchoolBus>(kind);
    auto* model = object->GetComponent<ElementVehicleModelSchoolBus>();
    // The arms stand at the bus's middle cell, one cell behind its head.
    Vantor::SceneObject* arms = Vantor::SceneObject::Create(ArmsName, object->transform());
    const auto& plane = Level::Plane();
    // The difference of two cell positions is a pure offset, so it holds wherever the plane puts
    // cell zero.
    arms->transform()->SetLocalPosition(
        plane.PhysicalPosition(plane.DirectionPosition({0, 0}, {Quorvik::Engine::Direction2D::Down})) -
        plane.PhysicalPosition({0, 0}));
    Arm("LeftArm", arms->transform(), model->leftArm, model->leftArmBar, model->leftArmSign);
    Arm("RightArm", arms->transform(), model->rightArm, model->rightArmBar, model->rightArmSign);
    return object;
}

// Sizes, materials, sign rotations and the created flag are left out, so the copy's own Created
// call can record its own and SetupArms has to be called on it again.
ElementVehicleModelSchoolBus::ElementVehicleModelSchoolBus(const ElementVehicleModelSchoolBus& other)
    : ElementVehicleModel(other),
      leftArm(other.leftArm),
      rightArm(other.rightArm),
      leftArmBar(other.leftArmBar),
      rightArmBar(other.rightArmBar),
      leftArmSign(other.leftArmSign),
      rightArmSign(other.rightArmSign),
      hideAnimationDuration(other.hideAnimationDuration),
      hideAnimationEase(other.hideAnimationEase),
      showAnimationDuration(other.showAnimationDuration),
      showAnimationEase(other.showAnimationEase) {}

// The arm references still point into the tree copied from until this swaps them for the matching
// parts of this one.
void ElementVehicleModelSchoolBus::BindParts(const Vantor::SceneObject* from) {
    Vantor::SceneObject* to = sceneObject();
    leftArm = Vantor::Retarget::Of(leftArm, from, to);
    rightArm = Vantor::Retarget::Of(rightArm, from, to);
    leftArmBar = Vantor::Retarget::Of(leftArmBar, from, to);
    rightArmBar = Vantor::Retarget::Of(rightArmBar, from, to);
    leftArmSign = Vantor::Retarget::Of(leftArmSign, from, to);
    rightArmSign = Vantor::Retarget::Of(rightArmSign, from, to);
}

void ElementVehicleModelSchoolBus::Created() {
    // Runs once only: a later call could record a sign's rotation after it had been changed and
    // take that for the initial one.
    if (created) return;
    created = true;
    if (auto* bar = leftArmBar.get()) leftArmMaterial = bar->material();
    if (auto* bar = rightArmBar.get()) rightArmMaterial = bar->material();
    if (Vantor::Transform* sign = leftArmSign.get()) leftArmSignInitialRotation = sign->localRotation();
    if (Vantor::Transform* sign = rightArmSign.get()) rightArmSignInitialRotation = sign->localRotation();
}

// Poses both arms without animation. With sizes 2 and 0 the left bar gets x scale -2, two texture
// repeats and its sign at x -2, while the right arm is switched off with a bar of length zero.
void ElementVehicleModelSchoolBus::SetupArms(int32_t leftSize, int32_t rightSize) {
    // Needed when this comes before Awake: the signs would otherwise be turned to the identity
    // rotation and the materials would be null.
    Created();
    // Stored before the material updates below, which read the sizes.
    leftArmSize = leftSize;
    rightArmSize = rightSize;
    if (auto* arm = leftArm.get()) arm->SetActive(leftSize > 0);
    ScaleX(leftArmBar.get(), -static_cast<float>(leftSize));
    UpdateLeftArmMaterial();
    MoveX(leftArmSign.get(), -static_cast<float>(leftSize));
    if (Vantor::Transform* sign = leftArmSign.get()) sign->SetLocalRotation(leftArmSignInitialRotation);
    if (auto* arm = rightArm.get()) arm->SetActive(rightSize > 0);
    ScaleX(rightArmBar.get(), static_cast<float>(rightSize));
    UpdateRightArmMaterial();
    MoveX(rightArmSign.get(), static_cast<float>(rightSize));
    if (Vantor::Transform* sign = rightArmSign.get()) sign->SetLocalRotation(rightArmSignInitialRotation);
}

void ElementVehicleModelSchoolBus::UpdateLeftArmMaterial() { Retile(leftArmSize, leftArmMaterial, leftArmBar); }
void ElementVehicleModelSchoolBus::UpdateRightArmMaterial() { Retile(rightArmSize, rightArmMaterial, rightArmBar); }

// Returns a sequence that moves both bars and both signs from where they are now to the given
// sizes. It writes neither leftArmSize nor rightArmSize and switches no arm on or off; that is
// left to HideArms and ShowArms.
std::shared_ptr<Vantor::Sequence> ElementVehicleModelSchoolBus::Animate(int32_t leftSize, int32_t rightSize,
                                                                        float duration, Vantor::Ease ease) {
    Vantor::Ref<ElementVehicleModelSchoolBus> self(this);
    // Each part reads and writes through the model, so a part gone with its tree does nothing.
    auto bar = [self](bool left) -> Vantor::MeshRenderer* {
        ElementVehicleModelSchoolBus* model = self.get();
        return model == nullptr ? nullptr : (left ? model->leftArmBar.get() : model->rightArmBar.get());
    };
    auto sign = [self](bool left) -> Vantor::Transform* {
        ElementVehicleModelSchoolBus* model = self.get();
        return model == nullptr ? nullptr : (left ? model->leftArmSign.get() : model->rightArmSign.get());
    };
    // Capturing by reference is fine for this helper, as it runs only before Animate returns. The
    // callbacks inside outlive the call and therefore copy what they use.
    auto barTween = [&](bool left, float end) {
        auto tween = Vantor::Tweens::Float(
            [bar, left] {
                Vantor::MeshRenderer* r = bar(left);
                return r != nullptr ? r->transform()->localScale().x : 0.0f;
            },
            [self, bar, left](float x) {
                // Scale first, then tiling, since the material update reads the scale just
                // written.
                ScaleX(bar(left), x);
                if (ElementVehicleModelSchoolBus* model = self.get())
                    left ? model->UpdateLeftArmMaterial() : model->UpdateRightArmMaterial();
            },
            end, duration);
        tween->SetEase(ease);
        return tween;
    };
    auto signTween = [&](bool left, float end) {
        auto tween = Vantor::Tweens::Float(
            [sign, left] {
                Vantor::Transform* t = sign(left);
                return t != nullptr ? t->localPosition().x : 0.0f;
            },
            [sign, left](float x) { MoveX(sign(left), x); }, end, duration);
        tween->SetEase(ease);
        return tween;
    };
    auto sequence = Vantor::Tweens::NewSequence();
    // Joined, all four parts run side by side with the same duration and ease, which keeps each
    // sign at the end of its bar.
    sequence->Join(barTween(true, -static_cast<float>(leftSize)));
    sequence->Join(signTween(true, -static_cast<float>(leftSize)));
    sequence->Join(barTween(false, static_cast<float>(rightSize)));
    sequence->Join(signTween(false, static_cast<float>(rightSize)));
    sequence->SetLink(sceneObject());
    return sequence;
}

// Waits frame by frame until the sequence is no longer active, whether it finished or was ended
// early; a null sequence returns at once.
Vantor::Routine ElementVehicleModelSchoolBus::Play(std::shared_ptr<Vantor::Sequence> sequence) {
    while (sequence && sequence->IsActive()) co_await Vantor::NextFrame{};
}

Vantor::Routine ElementVehicleModelSchoolBus::HideArms() {
    if (leftArmSize == 0 && rightArmSize == 0) co_return;
    co_await Play(Animate(0, 0, hideAnimationDuration, hideAnimationEase));
    // Only after the fold has played, or the arms would vanish before it could be seen.
    if (auto* arm = leftArm.get()) arm->SetActive(false);
    if (auto* arm = rightArm.get()) arm->SetActive(false);
}

Vantor::Routine ElementVehicleModelSchoolBus::ShowArms() {
    if (leftArmSize == 0 && rightArmSize == 0) co_return;
    // Switched on before the animation so the unfolding shows. An arm of size zero stays off even
    // when the other one unfolds.
    if (auto* arm = leftArm.get()) arm->SetActive(leftArmSize > 0);
    if (auto* arm = rightArm.get()) arm->SetActive(rightArmSize > 0);
    co_await Play(Animate(leftArmSize, rightArmSize, showAnimationDuration, showAnimationEase));
}
