#pragma once

#include <functional>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Builder/IBuilder.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"

namespace Quorvik::Engine {

// The level scene's builder: creates one pooled element per record of a builder document under
// the board's element parent, loads each with its record, writes them back and takes them down.
// The children of the element parent are its state.
class BuilderEditor : public Vantor::Cloneable<BuilderEditor, GameBehaviour> {
public:
    using Creator = std::function<BuilderElement*(IPool&, const BuilderSettingsElement&)>;
    using Destroyer = std::function<void(IPool&, Vantor::Transform*)>;
    using Action = std::function<void(BuilderElement*)>;

    Vantor::Ref<Vantor::SceneObject> editor;

    static bool RuntimeBuilder(BuilderEditor*& builder);
    template <typename T>
    static bool RuntimeBuilder(BuilderEditor*& builder, T*& component) {
        component = nullptr;
        if (!RuntimeBuilder(builder)) return false;
        component = builder->GetComponent<T>();
        return component != nullptr;
    }
    template <typename T>
    static void RuntimeBuilderLoad(IPool& pool, IBuilderProfile* profile, std::function<void(T*)> callback) {
        BuilderEditor* builder = nullptr;
        T* board = nullptr;
        if (!RuntimeBuilder(builder, board)) {
            if (callback) callback(nullptr);
            return;
        }
        Vantor::Ref<BuilderEditor> alive(builder);
        Vantor::Ref<T> target(board);
        auto load = [alive, target, &pool, callback](BuilderSettingsEditor* records) {
            if (alive) alive->RuntimeLoad(pool, records);
            if (callback) callback(target.get());
        };
        if (profile != nullptr)
            profile->Settings(load);
        else
            load(nullptr);
    }
    static void RuntimeBuilderUnload(IPool& pool, IBuilderProfile* profile, std::function<void()> callback);

    virtual void RuntimeLoad(IPool& pool, BuilderSettingsEditor* builder);
    virtual void RuntimeUnload(IPool& pool, BuilderSettingsEditor* builder);
    virtual void SequenceCreate(IPool& pool, BuilderSettingsEditor* builder, const Creator& creator);
    virtual void SequenceLoad(IPool& pool, BuilderSettingsEditor* builder, const Action& prepare, const Action& finalize);
    virtual void SequenceSave(IPool& pool, BuilderSettingsEditor* builder, const Action& prepare, const Action& finalize);
    virtual void SequenceDestroy(IPool& pool, const Destroyer& destroyer);
    // An element from the pool whose template carries the record's template index.
    virtual BuilderElement* ElementDefaultCreate(IPool& pool, const BuilderSettingsElement& record);
    // Back to the pool; destroyed when the pool does not take it.
    virtual void ElementDefaultDestroy(IPool& pool, Vantor::Transform* transform);

    bool TryGetBuilderEditor(IBuilderEditor*& hooks) const;
    bool TryGetTransformEditor(Vantor::Transform*& transform);

    void Awake() override;

private:
    static inline Vantor::Ref<BuilderEditor> instance;
    void Log(const char* text);
};

}  // namespace Quorvik::Engine
