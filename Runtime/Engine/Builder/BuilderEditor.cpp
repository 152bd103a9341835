/*
 * Creates, loads, saves and destroys the builder elements that sit as children under one parent
 * transform. RuntimeLoad first creates elements from the records, then pairs children with records
 * by uid and loads them; RuntimeUnload destroys the children. Each sequence looks for an
 * IBuilderEditor component, which supplies the parent and is called at set points of the work;
 * without one, the builder's own transform is the parent. RuntimeBuilderUnload finds the builder
 * through the stored instance and unloads it once the profile has delivered its settings.
 */
#include "Runtime/Engine/Builder/BuilderEditor.h"

#include <vector>

#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Engine {

namespace {

// The children of the element parent from the last to the first.
std::vector<Vantor::Transform*> ChildrenBackward(Vantor::Transform* parent) {
    // The children are copied into a list of their own, so callers may destroy them while walking
    // it.
    std::vector<Vantor::Transform*> children;
    if (parent == nullptr) return children;
    for (int32_t i = parent->childCount() - 1; i >= 0; --i) children.push_back(parent->GetChild(i));
    return children;
}

BuilderElement* BuilderOf(Vantor::Transform* child) {
    return child != nullptr && child->sceneObject() != nullptr ? child->sceneObject()->GetComponent<BuilderElement>()
                                                               : nullptr;
}

}  // namespace

// RuntimeBuilder reads this reference, so it cannot find this builder before Awake has run.
void BuilderEditor::Awake() { instance = Vantor::Ref<BuilderEditor>(this); }

// builder can be non-null even when this returns false, namely when it has no scene object, so
// callers must go by the result.
bool BuilderEditor::RuntimeBuilder(BuilderEditor*& builder) {
    builder = instance.get();
    return builder != nullptr && builder->sceneObject() != nullptr;
}

void BuilderEditor::RuntimeBuilderUnload(IPool& pool, IBuilderProfile* profile, std::function<void()> callback) {
    BuilderEditor* builder = nullptr;
    if (!RuntimeBuilder(builder)) {
        // The callback runs even without a builder, so a caller waiting for it can go on.
        if (callback) callback();
        return;
    }
    // The profile may call back later, so the builder is held by a reference that is tested before
    // use. pool is captured by reference and must live until then.
    Vantor::Ref<BuilderEditor> alive(builder);
    auto unload = [alive, &pool, callback](BuilderSettingsEditor* records) {
        if (alive) alive->RuntimeUnload(pool, records);
        if (callback) callback();
    };
    if (profile != nullptr)
        profile->Settings(unload);
    else
        unload(nullptr);
}

void BuilderEditor::Log(const char* text) {
    if (auto* log = Dev::Log()) log->Message(*this, text);
}

// The two passes cannot be swapped: loading looks for elements that already hang under the parent.
void BuilderEditor::RuntimeLoad(IPool& pool, BuilderSettingsEditor* builder) {
    SequenceCreate(pool, builder, [this](IPool& p, const BuilderSettingsElement& record) {
        return ElementDefaultCreate(p, record);
    });
    SequenceLoad(pool, builder, nullptr, nullptr);
}

void BuilderEditor::RuntimeUnload(IPool& pool, BuilderSettingsEditor*) {
    SequenceDestroy(pool, [this](IPool& p, Vantor::Transform* transform) { ElementDefaultDestroy(p, transform); });
}

void BuilderEditor::SequenceCreate(IPool& pool, BuilderSettingsEditor* builder, const Creator& creator) {
    Log("SequenceCreate - begin");
    IBuilderEditor* hooks = nullptr;
    // The hook runs even when there turns out to be nothing to create.
    if (TryGetBuilderEditor(hooks)) hooks->PreCreate(pool);
    Vantor::Transform* parent = nullptr;
    // Settings that are null or do not implement IElements give a null list, and no element is
    // created.
    auto* list = dynamic_cast<BuilderSettingsEditor::IElements*>(builder);
    if (list != nullptr && TryGetTransformEditor(parent) && creator) {
        for (BuilderSettingsElement* record : list->Elements()) {
            if (record == nullptr) continue;
            BuilderElement* element = creator(pool, *record);
            if (element == nullptr) continue;
            Vantor::Transform* transform = element->Transform();
            transform->SetParent(parent, false);
            // Appending each element in turn keeps the new children in record order.
            transform->SetAsLastSibling();
            transform->SetLocalPosition(Vantor::Vector3::zero);
            transform->SetLocalRotation(Vantor::Quaternion::identity);
            transform->SetLocalScale(Vantor::Vector3::one);
            element->PreLoad(pool);
            element->Settings(*record);
        }
    }
    Log("SequenceCreate - end");
}

// Works in two passes: all matches are collected and prepared first, then each is loaded. The
// support object therefore knows every matched element when the first Load runs, including those
// not loaded yet.
void BuilderEditor::SequenceLoad(IPool& pool, BuilderSettingsEditor* builder, const Action& prepare,
                                 const Action& finalize) {
    Log("SequenceLoad - begin");
    IBuilderEditor* hooks = nullptr;
    const bool hasHooks = TryGetBuilderEditor(hooks);
    if (hasHooks) hooks->WillLoad(pool, builder);
    Vantor::Transform* parent = nullptr;
    auto* list = dynamic_cast<BuilderSettingsEditor::IElements*>(builder);
    if (list != nullptr && TryGetTransformEditor(parent)) {
        const std::vector<BuilderSettingsElement*> records = list->Elements();
        std::vector<std::pair<BuilderElement*, BuilderSettingsElement*>> pairs;
        for (Vantor::Transform* child : ChildrenBackward(parent)) {
            BuilderElement* element = BuilderOf(child);
            if (element == nullptr) continue;
            for (BuilderSettingsElement* record : records) {
                // The first record with the element's uid wins, and a child without a matching
                // record is not loaded.
                if (record == nullptr || record->uid != element->Uid()) continue;
                if (prepare) prepare(element);
                pairs.emplace_back(element, record);
                break;
            }
        }
        std::vector<BuilderElement*> elements;
        for (const auto& pair : pairs) elements.push_back(pair.first);
        const BuilderSupport support(std::move(elements));
        for (const auto& [element, record] : pairs) {
            element->Load(pool, record, support);
            if (finalize) finalize(element);
        }
    }
    // Called even when no parent or list was found, so each WillLoad is followed by a DidLoad.
    if (hasHooks) hooks->DidLoad(pool, builder);
    Log("SequenceLoad - end");
}

// Asks every element for its record before saving any, so the support object covers all of them.
// The settings object receives the records in one call at the end.
void BuilderEditor::SequenceSave(IPool& pool, BuilderSettingsEditor* builder, const Action& prepare,
                                 const Action& finalize) {
    Log("SequenceSave - begin");
    IBuilderEditor* hooks = nullptr;
    const bool hasHooks = TryGetBuilderEditor(hooks);
    if (hasHooks) hooks->WillSave(pool, builder);
    Vantor::Transform* parent = nullptr;
    if (TryGetTransformEditor(parent)) {
        std::vector<std::pair<BuilderElement*, std::shared_ptr<BuilderSettingsElement>>> pairs;
        for (Vantor::Transform* child : ChildrenBackward(parent)) {
            BuilderElement* element = BuilderOf(child);
            if (element == nullptr) continue;
            if (prepare) prepare(element);
            std::shared_ptr<BuilderSettingsElement> record;
            element->Settings(record);
            pairs.emplace_back(element, std::move(record));
        }
        std::vector<BuilderElement*> elements;
        for (const auto& pair : pairs) elements.push_back(pair.first);
        const BuilderSupport support(std::move(elements));
        std::vector<std::shared_ptr<BuilderSettingsElement>> records;
        for (const auto& [element, record] : pairs) {
            element->Save(pool, record.get(), support);
            if (finalize) finalize(element);
            // The records follow the backward walk: children A, B, C are handed over as C, B, A.
            records.push_back(record);
        }
        // By now the elements have been saved and finalized; if builder does not implement
        // IElements, the records are simply dropped.
        if (auto* list = dynamic_cast<BuilderSettingsEditor::IElements*>(builder)) list->Elements(records);
    }
    if (hasHooks) hooks->DidSave(pool, builder);
    Log("SequenceSave - end");
}

void BuilderEditor::SequenceDestroy(IPool& pool, const Destroyer& destroyer) {
    Log("SequenceDestroy - begin");
    Vantor::Transform* parent = nullptr;
    if (TryGetTransformEditor(parent)) {
        for (Vantor::Transform* child : ChildrenBackward(parent)) {
            // Only children with a BuilderElement get PreDestroy, but every child goes to the
            // destroyer.
            if (BuilderElement* element = BuilderOf(child)) element->PreDestroy(pool);
            if (destroyer) destroyer(pool, child);
        }
    }
    IBuilderEditor* hooks = nullptr;
    // Comes after the loop, once the destroyer has been given each child.
    if (TryGetBuilderEditor(hooks)) hooks->PostDestroy(pool);
    Log("SequenceDestroy - end");
}

BuilderElement* BuilderEditor::ElementDefaultCreate(IPool& pool, const BuilderSettingsElement& record) {
    BuilderElement* element = nullptr;
    const int32_t index = record.templateIndex;
    // For a templateIndex of 3 the pool is asked for "element 3", with a test that accepts only
    // elements whose TemplateIndex is 3. A null result makes SequenceCreate skip the record.
    if (!pool.Create<BuilderElement>("element " + std::to_string(index),
                                     [index](BuilderElement* t) { return t->TemplateIndex() == index; }, element))
        return nullptr;
    return element;
}

void BuilderEditor::ElementDefaultDestroy(IPool& pool, Vantor::Transform* transform) {
    if (transform == nullptr) return;
    Vantor::SceneObject* object = transform->sceneObject();
    // An object the pool does not take back is destroyed directly.
    if (!pool.DestroyObject(object)) Vantor::Object::Destroy(object);
}

bool BuilderEditor::TryGetBuilderEditor(IBuilderEditor*& hooks) const {
    // An assigned editor object takes the place of the builder's own scene object in the search
    // for hooks.
    const Vantor::SceneObject* owner = editor ? editor.get() : sceneObject();
    hooks = owner != nullptr ? owner->GetComponent<IBuilderEditor>() : nullptr;
    return hooks != nullptr;
}

bool BuilderEditor::TryGetTransformEditor(Vantor::Transform*& transform) {
    IBuilderEditor* hooks = nullptr;
    // With hooks present their answer is final: if they give no parent, the builder's own
    // transform is not used instead, and the sequences touch no children.
    if (TryGetBuilderEditor(hooks)) return hooks->Parent(transform) && transform != nullptr;
    transform = Transform();
    return transform != nullptr;
}

}  // namespace Quorvik::Engine
