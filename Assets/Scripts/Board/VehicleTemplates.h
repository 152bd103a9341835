#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Math/Vector3.h"

class ElementVehicle;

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
    // A plain car tree whose car is of a class derived from the plain car (built from it).
    template <typename Car>
    static Vantor::SceneObject* BuildCarAs(const Kind& kind) {
        return ReplaceCar(BuildCar(kind), [](const ElementVehicle& plain) -> std::unique_ptr<ElementVehicle> {
            return std::make_unique<Car>(plain);
        });
    }
    static Vantor::SceneObject* ReplaceCar(Vantor::SceneObject* object,
                                           std::unique_ptr<ElementVehicle> (*make)(const ElementVehicle& plain));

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
        // The template a key named once is found again by the key.
        bool CreateKeyed(const std::string& key, const Match& match, Vantor::Transform* parent,
                         Vantor::SceneObject*& instance) override;
        bool DestroyObject(Vantor::SceneObject* instance) override;
        bool TryTemplateObject(const Match& match, Vantor::SceneObject*& templateObject) override;
        // Idle instances of every kind up to the count.
        void Prewarm(int32_t count);
        int32_t Idle() const;

    private:
        using IdleList = std::vector<Vantor::Ref<Vantor::SceneObject>>;
        // The path of the first template that fits, or null. Paths live as long as the kinds.
        const char* Find(const Match& match) const;
        // An idle instance of the path, else a new one.
        bool Take(const char* path, IdleList& free, Vantor::Transform* parent, Vantor::SceneObject*& instance);
        Vantor::SceneObject* Make(const char* path);
        bool standIn = false;

        Vantor::Ref<Vantor::SceneObject> parent;
        std::map<std::string, IdleList> idle;
        std::map<const Vantor::SceneObject*, const char*> leased;
        // A key's template path and its idle list (map nodes stay put); a null path: no template.
        std::unordered_map<std::string, std::pair<const char*, IdleList*>> keyed;
    };
};
