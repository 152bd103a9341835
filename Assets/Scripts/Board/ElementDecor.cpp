/*
 * Registers the decor models as templates and shows one model from an element's own list. Runtime
 * finds the holder, gives back the model of the previous run and then, if a record is attached and
 * decor is enabled, draws a random entry of allModels and asks the global pool for an object made
 * from it. The model field keeps what is shown, for ReleaseModel to return later.
 */
#include "Assets/Scripts/Board/ElementDecor.h"

#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Collections/ListExtension.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::IPool;

const std::vector<const char*>& ElementDecor::ModelPaths() {
    static const std::vector<const char*> paths = {"Board/DecorBench", "Board/DecorHydrant", "Board/DecorTrash",
                                                   "Board/DecorRock",  "Board/DecorBush",    "Board/DecorTree",
                                                   "Board/DecorBillboard"};
    return paths;
}

void ElementDecor::RegisterModels() {
    for (const char* path : ModelPaths()) {
        // Registered once: a factory registered again would build its template anew.
        if (Vantor::Templates::Has(path)) continue;
        // The factory outlives this call but captures just a pointer; ModelPaths holds string
        // literals, so it stays valid.
        Vantor::Templates::Register(path, [path] {
            std::string name(path);
            // Board/DecorBench becomes DecorBench; a path without a slash would be used whole, as
            // npos + 1 is 0.
            return Vantor::SceneObject::Create(name.substr(name.find('/') + 1));
        });
    }
}

void ElementDecor::Awake() {
    if (Vantor::Transform* own = Transform()) {
        if (Vantor::Transform* found = own->Find(RootModelName)) rootModel = found;
    }
}

void ElementDecor::LogicRotation(Quorvik::Engine::Direction2D) { Element::LogicRotation(Quorvik::Engine::Direction2D::Up); }

void ElementDecor::ReleaseModel() {
    Vantor::Transform* shown = model.get();
    model = nullptr;
    if (shown == nullptr) return;
    // An object the pool does not take back is destroyed outright.
    if (!IPool::Global().Destroy(shown->sceneObject())) Vantor::Object::Destroy(shown->sceneObject());
}

void ElementDecor::Runtime(Level* level, ProfileElement* profile) {
    // A copy may be attached before it wakes: its parts are found again first.
    Awake();
    Element::Runtime(level, profile);
    // Released before the checks below, so a detach or a switched-off configuration leaves no old
    // model behind.
    ReleaseModel();
    Vantor::Transform* parent = rootModel.get();
    if (profile == nullptr || parent == nullptr || !MigrateSetting::DecorConfig().enable || allModels.empty()) return;
    Vantor::Ref<Vantor::Transform> chosen;
    if (!Quorvik::Engine::ListExtension::ExtTryRandom(allModels, chosen) || !chosen) return;
    const Vantor::SceneObject* wanted = chosen->sceneObject();
    Vantor::SceneObject* made = nullptr;
    // The pool is asked for the chosen template itself, matched by address.
    if (!IPool::Global().CreateObject([wanted](Vantor::SceneObject* candidate) { return candidate == wanted; }, made) ||
        made == nullptr)
        return;
    model = made->transform();
    made->transform()->SetParent(parent, false);
}
