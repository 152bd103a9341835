#pragma once

#include <map>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/ElementType.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/Vector3.h"

// The element templates of the board, registered as template builders. A plain car is its body,
// model parent, collision and explosion effects, pass hint, drive sound source and a touch
// collider over its footprint; other kinds bring their own builder in the table.
class VehicleTemplates {
public:
    struct Kind;
    using Builder = Vantor::SceneObject* (*)(const Kind& kind);
    struct Kind {
        ElementType type;
        // The resource path a pool asset names it by ("Assets/Resources/<path>.prefab").
        const char* path;
        int32_t templateIndex;
        // Builds a fresh tree of the kind; the plain car's builder when empty.
        Builder build = nullptr;
    };
    static const std::vector<Kind>& Kinds();

    // Registers every kind's template builder (again after the templates were reset).
    static void Register();
    // A fresh tree of the kind, from its own builder.
    static Vantor::SceneObject* Build(const Kind& kind);
    // A fresh plain car tree of the kind: the base other car kinds add to.
    static Vantor::SceneObject* BuildCar(const Kind& kind);

    // Parts the element and model templates share.
    // A box over the footprint the kind takes from its head cell backwards, in the head cell's
    // space, `span` of a cell wide around each cell.
    static void FootprintBox(ElementType type, float span, Vantor::Vector3& center, Vantor::Vector3& size);
    static Quorvik::Engine::EffectParticleSystem* Effect(const char* name, Vantor::Transform* parent);
    // A floating text hint with one text preset.
    static Quorvik::Engine::EffectHintSystem* HintSystem(const char* name, Vantor::Transform* parent);

    // A pool over the registered element and model templates: idle instances are reused,
    // others built on demand. The level scene's element pool until the pool service lists the
    // board's templates; it stands in for that service while it lives.
    class Pool : public Quorvik::Engine::IPool {
    public:
        // Level codes find their car templates here while the pool lives (until the pool
        // service lists the board's templates).
        Pool();
        ~Pool() override;
        Pool(const Pool&) = delete;
        Pool& operator=(const Pool&) = delete;

        bool CreateObject(const Match& match, Vantor::SceneObject*& instance) override;
        bool DestroyObject(Vantor::SceneObject* instance) override;
        bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) override;
        // Idle instances of every kind up to the count.
        void Prewarm(int32_t count);
        int32_t Idle() const;

    private:
        // The path of the first template that fits, or null.
        const char* Find(const Match& match) const;
        Vantor::SceneObject* Make(const char* path);
        bool standIn = false;

        Vantor::Ref<Vantor::SceneObject> parent;
        std::map<std::string, std::vector<Vantor::Ref<Vantor::SceneObject>>> idle;
        std::map<const Vantor::SceneObject*, std::string> leased;
    };
};
