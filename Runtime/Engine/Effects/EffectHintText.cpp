/*
 * Plays one hint by driving its curve and its text. Show and Hide put the curve in a starting
 * state, play it, and settle it before calling back; the immediate variants jump straight to the
 * result. In this class ExtBegin with Forward is the hidden state and ExtEnd with Backward the
 * shown one. Awake makes the component its curve's target, and Constraint pins the object to a
 * world position that Update or LateUpdate reapplies.
 */
#include "Runtime/Engine/Effects/EffectHintText.h"

#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Runtime/Engine/Extensions/RichTextExtension.h"
#include "Runtime/Engine/Extensions/TransformPath.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;

template <typename T>
std::vector<int32_t> PlaceOf(const Vantor::Transform* root, const T* component) {
    std::vector<int32_t> path;
    const Vantor::Transform* at = component != nullptr ? component->transform() : nullptr;
    if (!TransformPath::PathOf(root, at, path)) return {-1};
    return path;
}

template <typename T>
T* FindAt(Vantor::Transform* root, const std::vector<int32_t>& path) {
    if (!path.empty() && path[0] < 0) return nullptr;
    Vantor::Transform* at = TransformPath::AtPath(root, path);
    // A transform is the place itself; other types are looked up on it as a component.
    if constexpr (std::is_same_v<T, Vantor::Transform>) {
        return at;
    } else {
        return at != nullptr ? at->GetComponent<T>() : nullptr;
    }
}

}  // namespace

EffectHintText::EffectHintText(const EffectHintText& other)
    : GameBehaviour(other), HintCurve::IInterface(other), constraintMode(other.constraintMode), copied(true) {
    // A copy not yet awake still holds its places, not its references: pass them on.
    if (other.copied) {
        copiedPaths = other.copiedPaths;
        return;
    }
    const Vantor::Transform* root = other.Own();
    // The order curve, text, root is the one Awake reads back as 0, 1 and 2. The text value and
    // the pinned position start fresh in a copy; of the constraint, just the mode is carried over.
    copiedPaths = {PlaceOf(root, other.hintCurve.get()), PlaceOf(root, other.hintText.get()),
                   PlaceOf(root, other.hintRoot.get())};
}

std::unique_ptr<Vantor::Component> EffectHintText::Clone() const { return std::make_unique<EffectHintText>(*this); }

void EffectHintText::Awake() {
    if (copied) {
        copied = false;
        hintCurve = FindAt<TargetAnimation>(Own(), copiedPaths[0]);
        hintText = FindAt<Vantor::RichText>(Own(), copiedPaths[1]);
        hintRoot = FindAt<Vantor::Transform>(Own(), copiedPaths[2]);
        copiedPaths.clear();
    }
    // Comes after the lookups so that a copy hooks its own curve; a component that is not a copy
    // needs the hook as well.
    if (TargetAnimation* curve = hintCurve.get()) curve->target = this;
}

void EffectHintText::OnEnable() { Reset(); }

void EffectHintText::OnDisable() { Reset(); }

// Runs on enable and on disable, so a reused hint starts without its last pin. With hasConstraint
// left set, the per-frame updates would keep pulling it to the old position.
void EffectHintText::Reset() {
    HideImmediate();
    positionConstraint = Vantor::Vector3();
    value.clear();
    hasConstraint = false;
}

void EffectHintText::Update() {
    // In mode None neither update moves the hint, so Constraint places it just once.
    if (hasConstraint && constraintMode == ConstraintMode::Update && Own() != nullptr)
        Own()->SetPosition(positionConstraint);
}

void EffectHintText::LateUpdate() {
    if (hasConstraint && constraintMode == ConstraintMode::LateUpdate && Own() != nullptr)
        Own()->SetPosition(positionConstraint);
}

void EffectHintText::Hint(Vantor::Vector3 position, Vantor::Color color, Vantor::Vector3 scale) {
    Vantor::RichText* text = hintText.get();
    RichTextExtension::ExtVertexColor(text, color);
    if (text != nullptr) text->transform()->SetLocalScale(scale);
    // Local, so the offset adds to the pinned position when hintRoot lies below this object:
    // pinned at height 10 under an unscaled, unrotated parent, an offset of 2 shows at 12.
    if (Vantor::Transform* root = hintRoot.get()) root->SetLocalPosition(position);
}

void EffectHintText::SetText(const std::string& text) {
    // Kept apart from the component, so Text() answers even without a hintText.
    value = text;
    if (Vantor::RichText* shown = hintText.get()) shown->SetText(text);
}

void EffectHintText::Show(const std::string& text, Callback callback) {
    SetText(text);
    CurveExtension::ExtBegin(hintCurve.get(), Direction::Forward);
    // The curve may finish after the hint is destroyed; the Ref then reads null and callback is
    // not called.
    Vantor::Ref<EffectHintText> self(this);
    CurveExtension::ExtForward(hintCurve.get(), [self, callback = std::move(callback)] {
        EffectHintText* hint = self.get();
        if (hint == nullptr) return;
        // Settled before callback, which may give the hint back to a pool or start it again.
        CurveExtension::ExtEnd(hint->hintCurve.get(), Direction::Backward);
        if (callback) callback(hint);
    });
}

void EffectHintText::Show(Vantor::Vector3 world, const std::string& text, Callback callback) {
    // Pinned before playing, so the hint starts out in place.
    Constraint(world);
    Show(text, std::move(callback));
}

void EffectHintText::ShowImmediate(const std::string& text) {
    SetText(text);
    CurveExtension::ExtEnd(hintCurve.get(), Direction::Backward);
}

void EffectHintText::ShowImmediate(Vantor::Vector3 world, const std::string& text) {
    Constraint(world);
    ShowImmediate(text);
}

void EffectHintText::Hide(Callback callback) {
    SetText("");
    CurveExtension::ExtEnd(hintCurve.get(), Direction::Backward);
    Vantor::Ref<EffectHintText> self(this);
    CurveExtension::ExtBackward(hintCurve.get(), [self, callback = std::move(callback)] {
        EffectHintText* hint = self.get();
        if (hint == nullptr) return;
        CurveExtension::ExtBegin(hint->hintCurve.get(), Direction::Forward);
        if (callback) callback(hint);
    });
}

void EffectHintText::Hide(Vantor::Vector3 world, Callback callback) {
    Constraint(world);
    Hide(std::move(callback));
}

// Leaves the constraint as it is; Reset clears that separately.
void EffectHintText::HideImmediate() {
    SetText("");
    CurveExtension::ExtBegin(hintCurve.get(), Direction::Forward);
}

void EffectHintText::HideImmediate(Vantor::Vector3 world) {
    Constraint(world);
    HideImmediate();
}

void EffectHintText::Constraint(Vantor::Vector3 world) {
    hasConstraint = true;
    positionConstraint = world;
    if (Vantor::Transform* own = Own()) own->SetPosition(world);
}

bool EffectHintText::IsPlaying() const { return CurveExtension::ExtIsPlaying(hintCurve.get()); }

}  // namespace Quorvik::Engine
