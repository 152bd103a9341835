/*
 * Moves one board element between its record and its scene object, and forwards each stage to the
 * element's hooks when there are any. Load and Save share one shape: check the uid against the
 * pass, call the Will hook, copy the placement, call the Did hook. The check reads the uid held by
 * the components, not the one in the records, so the matching Settings should have run on the
 * elements of the pass beforehand.
 */
#include "Runtime/Engine/Builder/BuilderElement.h"

#include <cmath>
#include <random>

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

namespace {

// Placements are kept in degrees in [0, 360).

// A fresh, non-zero random uid.
int32_t NewUid() {
    // Seeded once per thread, so calls on different threads share no generator state.
    static thread_local std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int32_t> draw(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    int32_t uid = 0;
    while (uid == 0) uid = draw(engine);
    return uid;
}

void WarnUid(const BuilderElement& element, int32_t uid) {
    if (auto* log = Dev::Log()) log->Warning(element, "Incorrect uid:<" + std::to_string(uid) + ">");
}

// Wraps an angle into the kept range: 725 gives 5, and -90 gives -90 + 360 = 270. A tiny negative
// such as -0.000001 rounds to exactly 360 when 360 is added, which the last line turns into 0.
float Degrees360(float degrees) {
    float angle = std::fmod(degrees, 360.0f);
    if (angle < 0.0f) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

}  // namespace

// Counts the uids as they are now, so a repair made earlier in the pass is seen. If two elements
// hold 7, the first one loaded counts two and draws a new uid; the second then counts one and
// keeps 7.
bool BuilderSupport::CorrectUid(int32_t uid) const {
    if (uid == 0) return false;
    int32_t count = 0;
    for (const BuilderElement* element : elements) {
        if (element != nullptr && element->Uid() == uid) ++count;
    }
    return count == 1;
}

void BuilderElement::PreLoad(IPool& pool) {
    IBuilderElement* hooks = nullptr;
    if (TryGetBuilderElement(hooks)) hooks->PreCreate(pool);
}

void BuilderElement::Settings(const BuilderSettingsElement& record) {
    templateIndex = record.templateIndex;
    uid = record.uid;
}

void BuilderElement::Load(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support) {
    if (!support.CorrectUid(uid)) {
        WarnUid(*this, uid);
        uid = NewUid();
    }
    IBuilderElement* hooks = nullptr;
    const bool hasHooks = TryGetBuilderElement(hooks);
    if (hasHooks) hooks->WillLoad(pool, record);
    Vantor::Transform* target = nullptr;
    // The cast gives null for a null record and for one without a placement; the element then
    // keeps its name and transform, but the hooks still run.
    if (auto* placed = dynamic_cast<BuilderSettingsElement::ITransform*>(record); placed && TryGetTransformElement(target)) {
        sceneObject()->SetName(placed->Name());
        target->SetLocalPosition(placed->Position());
        target->SetLocalRotation(Vantor::Quaternion::Euler(placed->Rotation()));
        target->SetSiblingIndex(placed->Index());
    }
    if (hasHooks) hooks->DidLoad(pool, record, support);
}

// A non-zero value in the record wins over the component, and a zero is filled from it. With 3 and
// 5 here as template index and uid, a record holding 0 and 12 leaves both sides at 3 and 12.
void BuilderElement::Settings(std::shared_ptr<BuilderSettingsElement>& record) {
    IBuilderElement* hooks = nullptr;
    if (!TryGetBuilderElement(hooks) || !hooks->Settings(record) || !record) {
        record = std::make_shared<BuilderSettingsElement>();
    }
    if (record->templateIndex != 0) templateIndex = record->templateIndex;
    if (record->uid != 0)
        uid = record->uid;
    else
        record->uid = uid;
    record->templateIndex = templateIndex;
}

void BuilderElement::Save(IPool& pool, BuilderSettingsElement* record, const BuilderSupport& support) {
    if (!support.CorrectUid(uid)) {
        WarnUid(*this, uid);
        uid = NewUid();
        // The record got its uid before this check, so the new one has to be written to it as
        // well.
        if (record != nullptr) record->uid = uid;
    }
    IBuilderElement* hooks = nullptr;
    const bool hasHooks = TryGetBuilderElement(hooks);
    if (hasHooks) hooks->WillSave(pool, record);
    Vantor::Transform* target = nullptr;
    if (auto* placed = dynamic_cast<BuilderSettingsElement::ITransform*>(record); placed && TryGetTransformElement(target)) {
        placed->Name(sceneObject()->name());
        placed->Position(target->localPosition());
        const Vantor::Vector3 euler = target->localEulerAngles();
        placed->Rotation({Degrees360(euler.x), Degrees360(euler.y), Degrees360(euler.z)});
        placed->Index(target->GetSiblingIndex());
    }
    if (hasHooks) hooks->DidSave(pool, record, support);
}

void BuilderElement::PreDestroy(IPool& pool) {
    IBuilderElement* hooks = nullptr;
    if (TryGetBuilderElement(hooks)) hooks->PreDestroy(pool);
}

bool BuilderElement::TryGetBuilderElement(IBuilderElement*& hooks) const {
    // Hooks are looked up on the referenced object if one is set, otherwise on this component's
    // own object.
    const Vantor::SceneObject* owner = element ? element.get() : sceneObject();
    hooks = owner != nullptr ? owner->GetComponent<IBuilderElement>() : nullptr;
    return hooks != nullptr;
}

bool BuilderElement::TryGetTransformElement(Vantor::Transform*& transform) {
    IBuilderElement* hooks = nullptr;
    // When hooks exist their answer is final: a refusal means no target, not a fallback to the own
    // transform.
    if (TryGetBuilderElement(hooks)) return hooks->Target(transform) && transform != nullptr;
    transform = Transform();
    return transform != nullptr;
}

bool BuilderElement::TryGetBuilderComponent(Vantor::Component*& component) const {
    IBuilderElement* hooks = nullptr;
    component = TryGetBuilderElement(hooks) ? dynamic_cast<Vantor::Component*>(hooks) : nullptr;
    return component != nullptr;
}

}  // namespace Quorvik::Engine
