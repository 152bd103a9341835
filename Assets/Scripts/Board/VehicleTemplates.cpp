/*
 * Builds the board's element templates and pools their instances. Kinds() maps an element type to
 * its resource path, template index and builder, and Register makes every row loadable by path,
 * along with the environment and the vehicle models. The pool finds a template by running the
 * caller's match on the loaded templates, then hands out an idle instance of it or a new one.
 * Objects that are out are tracked in leased, and returned ones wait asleep in the idle list of
 * their path. Registration has to come before any lookup, so the pool's constructor does it.
 */
#include "Assets/Scripts/Board/VehicleTemplates.h"

#include <algorithm>
#include <cmath>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementFireTruck.h"
#include "Assets/Scripts/Board/ElementStageDestinationTarget.h"
#include "Assets/Scripts/Board/ElementStageExitPoint.h"
#include "Assets/Scripts/Board/ElementStageTarget.h"
#include "Assets/Scripts/Board/ElementStageVehicle.h"
#include "Assets/Scripts/Board/ElementDecor.h"
#include "Assets/Scripts/Board/ElementLight.h"
#include "Assets/Scripts/Board/ElementPedestrian.h"
#include "Assets/Scripts/Board/ElementSchoolBus.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/ElementVehicleAmbulance.h"
#include "Assets/Scripts/Board/ElementVehicleCashVan.h"
#include "Assets/Scripts/Board/ElementVehicleMixer.h"
#include "Assets/Scripts/Board/ElementVehicleRetro.h"
#include "Assets/Scripts/Board/EnvironmentTemplate.h"
#include "Assets/Scripts/Board/VehicleModelTemplates.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ObstacleTemplates.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Components/TargetAnimation.h"
#include "Runtime/Engine/Curves/HintCurve.h"
#include "Runtime/Engine/Effects/EffectHintSystem.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Audio/AudioSource.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/Render/ParticleSystem.h"
#include "Vantor/UI/RichText.h"

using Vantor::SceneObject;
using Vantor::Vector3;

// One row per element kind; a kind's template index is its place in the builder settings.
const std::vector<VehicleTemplates::Kind>& VehicleTemplates::Kinds() {
    // Row order matters to the pool, which takes the first template that matches. The template
    // index is independent of it: StageVehicle is the tenth row but has index 18. Rows without a
    // builder become plain cars through BuildCar. The table is static because registered builders
    // refer to its rows and the pool passes its path pointers around.
    static const std::vector<Kind> kinds = {
        {ElementType::Vehicle, "Board/ElementVehicle", 1},
        {ElementType::Truck, "Board/ElementTruck", 2},
        {ElementType::Bulldozer, "Board/ElementBulldozer", 3},
        {ElementType::GasTruck, "Board/ElementGasTruck", 4},
        {ElementType::Mixer, "Board/ElementMixer", 5, &ElementVehicleMixer::Build},
        {ElementType::Ambulance, "Board/ElementAmbulance", 6, &ElementVehicleAmbulance::Build},
        {ElementType::CashVan, "Board/ElementCashVan", 7, &ElementVehicleCashVan::Build},
        {ElementType::FireTruck, "Board/ElementFireTruck", 8, &ElementFireTruck::Build},
        {ElementType::RetroCar, "Board/ElementRetroCar", 9, &ElementVehicleRetro::Build},
        {ElementType::StageVehicle, "Board/ElementStageVehicle", 18, &ElementStageVehicle::Build},
        {ElementType::StageTarget, "Board/ElementStageTarget", 19, &ElementStageTarget::Build},
        {ElementType::StageDestinationTarget, "Board/ElementStageDestinationTarget", 20,
         &ElementStageDestinationTarget::Build},
        {ElementType::StageExitPoint, "Board/ElementStageExitPoint", 24, &ElementStageExitPoint::Build},
        {ElementType::Stone, "Board/ElementStone", 12, ObstacleTemplates::Stone},
        {ElementType::Train, "Board/ElementTrain", 13, ObstacleTemplates::Train},
        {ElementType::Carriage, "Board/ElementCarriage", 14, ObstacleTemplates::Carriage},
        {ElementType::LuckyBox, "Board/ElementLuckyBox", 15, ObstacleTemplates::LuckyBox},
        {ElementType::ArrowBoard, "Board/ElementArrowBoard", 17, ObstacleTemplates::ArrowBoard},
        {ElementType::Billboard1, "Board/ElementBillboard1", 21, ObstacleTemplates::Billboard},
        {ElementType::Billboard2, "Board/ElementBillboard2", 22, ObstacleTemplates::Billboard},
        {ElementType::Billboard3, "Board/ElementBillboard3", 23, ObstacleTemplates::Billboard},
        {ElementType::DecorBenchH, "Board/ElementDecorBenchH", 101, ObstacleTemplates::Decor},
        {ElementType::DecorBenchVl, "Board/ElementDecorBenchVl", 102, ObstacleTemplates::Decor},
        {ElementType::DecorBenchVr, "Board/ElementDecorBenchVr", 103, ObstacleTemplates::Decor},
        {ElementType::DecorHydrant, "Board/ElementDecorHydrant", 104, ObstacleTemplates::Decor},
        {ElementType::DecorTrash, "Board/ElementDecorTrash", 105, ObstacleTemplates::Decor},
        {ElementType::DecorStone1, "Board/ElementDecorStone1", 111, ObstacleTemplates::Decor},
        {ElementType::DecorStone2, "Board/ElementDecorStone2", 112, ObstacleTemplates::Decor},
        {ElementType::DecorStone3, "Board/ElementDecorStone3", 113, ObstacleTemplates::Decor},
        {ElementType::DecorBush1, "Board/ElementDecorBush1", 121, ObstacleTemplates::Decor},
        {ElementType::DecorBush2, "Board/ElementDecorBush2", 122, ObstacleTemplates::Decor},
        {ElementType::DecorBush2Vu, "Board/ElementDecorBush2Vu", 125, ObstacleTemplates::Decor},
        {ElementType::DecorBush2Vd, "Board/ElementDecorBush2Vd", 126, ObstacleTemplates::Decor},
        {ElementType::DecorBush2Hl, "Board/ElementDecorBush2Hl", 127, ObstacleTemplates::Decor},
        {ElementType::DecorBush2Hr, "Board/ElementDecorBush2Hr", 128, ObstacleTemplates::Decor},
        {ElementType::DecorTree1Ul, "Board/ElementDecorTree1Ul", 131, ObstacleTemplates::Decor},
        {ElementType::DecorTree1Ur, "Board/ElementDecorTree1Ur", 132, ObstacleTemplates::Decor},
        {ElementType::DecorTree1Dl, "Board/ElementDecorTree1Dl", 133, ObstacleTemplates::Decor},
        {ElementType::DecorTree1Dr, "Board/ElementDecorTree1Dr", 134, ObstacleTemplates::Decor},
        {ElementType::DecorTree2Ul, "Board/ElementDecorTree2Ul", 135, ObstacleTemplates::Decor},
        {ElementType::DecorTree2Ur, "Board/ElementDecorTree2Ur", 136, ObstacleTemplates::Decor},
        {ElementType::DecorTree2Dl, "Board/ElementDecorTree2Dl", 137, ObstacleTemplates::Decor},
        {ElementType::DecorTree2Dr, "Board/ElementDecorTree2Dr", 138, ObstacleTemplates::Decor},
        {ElementType::DecorTree3, "Board/ElementDecorTree3", 139, ObstacleTemplates::Decor},
        {ElementType::Light, "Board/ElementLight", 10, &ElementLight::BuildTemplate},
        {ElementType::Pedestrian, "Board/ElementPedestrian", 11, &ElementPedestrian::BuildTemplate},
        {ElementType::SchoolBus, "Board/ElementSchoolBus", 16, &ElementSchoolBus::BuildTemplate},
    };
    return kinds;
}

void VehicleTemplates::Register() {
    ElementDecor::RegisterModels();
    // The builder refers to the row in the static table, which outlives it. Nothing is built here;
    // Build runs when the registered builder is called.
    for (const Kind& kind : Kinds()) Vantor::Templates::Register(kind.path, [&kind] { return Build(kind); });
    EnvironmentTemplate::Register();
    VehicleModelTemplates::Register();
}

namespace {

// With cells one unit apart, two neighbouring boxes end 0.01 inside their cells, which leaves a
// gap of 0.02 between them.
constexpr float TouchSpan = 0.98f;

SceneObject* Child(const char* name, Vantor::Transform* parent) { return SceneObject::Create(name, parent); }

}  // namespace

Quorvik::Engine::EffectParticleSystem* VehicleTemplates::Effect(const char* name, Vantor::Transform* parent) {
    SceneObject* object = Child(name, parent);
    // The particle system is added first, so it is already on the object when the effect collects
    // its references below.
    object->AddComponent<Vantor::ParticleSystem>();
    auto* effect = object->AddComponent<Quorvik::Engine::EffectParticleSystem>();
    effect->OnEditorSerialize();
    return effect;
}

Quorvik::Engine::EffectHintSystem* VehicleTemplates::HintSystem(const char* name, Vantor::Transform* parent) {
    SceneObject* hints = Child(name, parent);
    auto* system = hints->AddComponent<Quorvik::Engine::EffectHintSystem>();
    // The preset is the one hint that the system refers to. It carries the movement and the hint
    // component, while the visible text sits on a child, so that the text can move without moving
    // the preset.
    SceneObject* preset = Child("Hint", hints->transform());
    // The text rises half a cell over half a second, then fades back as long.
    auto curve = std::make_shared<Quorvik::Engine::HintCurve>();
    curve->forwardTime = 0.5f;
    curve->backwardTime = 0.5f;
    curve->endPosition = Vector3(0.0f, 0.5f, 0.0f);
    auto* animation = preset->AddComponent<Quorvik::Engine::TargetAnimation>();
    animation->curve = curve;
    auto* hint = preset->AddComponent<Quorvik::Engine::EffectHintText>();
    hint->hintCurve = animation;
    SceneObject* text = Child("Text", preset->transform());
    hint->hintText = text->AddComponent<Vantor::RichText>();
    // The text's own transform is the hint's root, so the curve offset applies to the text alone.
    hint->hintRoot = text->transform();
    system->preset = hint;
    return system;
}

// Computes a box around the cells the type covers when it faces up from cell (0, 0), in
// coordinates relative to that cell. The span says how much of a single cell the box fills;
// callers use 0.9 and 0.98 for their different colliders.
void VehicleTemplates::FootprintBox(ElementType type, float span, Vector3& center, Vector3& size) {
    const auto& plane = Level::Plane();
    std::vector<Vantor::Vector2Int> cells;
    Level::Footprint({0, 0}, Quorvik::Engine::Direction2D::Up, ElementTypeExtension::SizeTiles(type), cells);
    // Subtracting the origin removes the board's own offset, so the result can be used as a local
    // position on the car.
    const Vector3 origin = plane.PhysicalPosition({0, 0});
    // Zero is the offset of cell (0, 0) itself, so starting the limits there counts that cell from
    // the outset.
    Vector3 lo = Vector3::zero, hi = Vector3::zero, sum = Vector3::zero;
    for (const auto cell : cells) {
        const Vector3 p = plane.PhysicalPosition(cell) - origin;
        lo = Vector3(std::min(lo.x, p.x), 0.0f, std::min(lo.z, p.z));
        hi = Vector3(std::max(hi.x, p.x), 0.0f, std::max(hi.z, p.z));
        sum = sum + p;
    }
    // Avoids dividing by zero when there are no cells. The box is then one span wide and long,
    // centred on the origin cell.
    const float n = cells.empty() ? 1.0f : static_cast<float>(cells.size());
    // The mean of the cell centres is the middle of a filled rectangle. Two cells at z 0 and -1
    // sum to -1, which gives a centre of -0.5. The fixed height of 1 is centred at 0.5, so the box
    // stands on the ground.
    center = Vector3(sum.x / n, 0.5f, sum.z / n);
    // The limits run between cell centres, so the span adds about half a cell at each end. For the
    // same two cells with a span of 0.98 the box is 0.98 wide and 1 + 0.98 = 1.98 long.
    size = Vector3(hi.x - lo.x + span, 1.0f, hi.z - lo.z + span);
}

SceneObject* VehicleTemplates::Build(const Kind& kind) { return kind.build != nullptr ? kind.build(kind) : BuildCar(kind); }

// Makes the plain car: a root object with the builder and car components, and child objects for
// body, effects, hint and touch box. The children carry the name constants of ElementVehicle,
// which a derived car relies on to find them after ReplaceCar, so names and hierarchy have to stay
// in step with that class.
SceneObject* VehicleTemplates::BuildCar(const Kind& kind) {
    SceneObject* object = SceneObject::Create(std::string(ElementTypeExtension::ExtToCode(kind.type)));
    object->SetLayer(Quorvik::Engine::LayerType::Default().Index());
    Vantor::Transform* own = object->transform();
    auto* builder = object->AddComponent<Quorvik::Engine::BuilderElement>();
    builder->templateIndex = kind.templateIndex;
    auto* car = object->AddComponent<ElementVehicle>();
    car->templateKind = kind.type;
    object->AddComponent<Vantor::AudioSource>();

    SceneObject* body = Child(ElementVehicle::RootName, own);
    car->root = body->transform();
    // The model's mount is a child of the body, so it follows whatever moves the root.
    car->rootModel = Child(ElementVehicle::ModelName, body->transform())->transform();
    car->collisionHit = Effect(ElementVehicle::HitName, own);
    car->collisionExplosion = Effect(ElementVehicle::ExplosionName, own);

    car->passHint = HintSystem(ElementVehicle::HintName, own);

    // The touch collider covers the footprint the kind takes from the car's cell backwards,
    // a hair inside the cell edges, so the touch boxes of neighbouring cars never touch.
    Vector3 center, size;
    FootprintBox(kind.type, TouchSpan, center, size);
    SceneObject* touch = Child(ElementVehicle::TouchName, own);
    // A layer of its own lets touch queries pick out these boxes from the colliders on the default
    // layer.
    touch->SetLayer(Quorvik::Engine::LayerType::Touch().Index());
    auto* box = touch->AddComponent<Vantor::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    // The collider is on a child, so the proxy is pointed at the car's top object to tie a touch
    // back to the car.
    touch->AddComponent<Quorvik::Engine::ColliderProxy>()->SetProxy(object);
    return object;
}

// The derived car takes the plain car's place and finds its parts again by name.
SceneObject* VehicleTemplates::ReplaceCar(SceneObject* object,
                                          std::unique_ptr<ElementVehicle> (*make)(const ElementVehicle& plain)) {
    // A null object comes back as null, and an object without a car comes back unchanged.
    auto* plain = object != nullptr ? object->GetComponent<ElementVehicle>() : nullptr;
    if (plain == nullptr) return object;
    // The new car is made while the plain one still exists, since make reads from it. Destroying
    // the plain one first would leave the reference dangling.
    std::unique_ptr<ElementVehicle> car = make(*plain);
    // Removal is immediate so that the object never holds two cars, between which a lookup for
    // ElementVehicle would have to choose.
    Vantor::Object::DestroyImmediate(plain);
    object->AddComponent(std::move(car));
    return object;
}

// The pool.

VehicleTemplates::Pool::Pool() {
    SceneObject* holder = SceneObject::Create("VehicleTemplates.Pool");
    // The holder is asleep, so objects parked under it stay inactive in the scene.
    holder->SetActive(false);
    parent = holder;
    // Must precede the loads below, which find the templates by their registered paths.
    Register();
    for (const Kind& kind : Kinds()) {
        SceneObject* made = Vantor::Templates::Load(kind.path);
        auto* builder = made != nullptr ? made->GetComponent<Quorvik::Engine::BuilderElement>() : nullptr;
        // Publishes the templates by element type for code that reads the builder settings. A
        // template that fails to load or has no BuilderElement gets no entry.
        if (builder != nullptr) BuilderSettings::TemplateElements[kind.type] = Vantor::Ref<Quorvik::Engine::BuilderElement>(builder);
    }
    if (Quorvik::Engine::IPool::standInPool == nullptr) {
        Quorvik::Engine::IPool::standInPool = this;
        standIn = true;
    }
}

VehicleTemplates::Pool::~Pool() {
    if (standIn && Quorvik::Engine::IPool::standInPool == this) Quorvik::Engine::IPool::standInPool = nullptr;
    // Entries are removed by type, so this also drops one that other code has set for the same
    // type since.
    for (const Kind& kind : Kinds()) BuilderSettings::TemplateElements.erase(kind.type);
    // The holder may already be gone, in which case the Ref yields null.
    if (SceneObject* holder = parent.get()) Vantor::Object::Destroy(holder);
}

// Runs the match on the templates, not on instances, and returns the path of the first hit:
// element kinds first, vehicle models second. The pointer refers to one of the static tables, so
// callers may keep it.
const char* VehicleTemplates::Pool::Find(const Match& match) const {
    if (!match) return nullptr;
    for (const Kind& kind : Kinds()) {
        // Every search loads templates row by row until one matches. CreateKeyed exists to avoid
        // repeating this walk.
        SceneObject* made = Vantor::Templates::Load(kind.path);
        if (made != nullptr && match(made)) return kind.path;
    }
    for (const auto& model : VehicleModelTemplates::Kinds()) {
        SceneObject* made = Vantor::Templates::Load(model.path);
        if (made != nullptr && match(made)) return model.path.c_str();
    }
    return nullptr;
}

bool VehicleTemplates::Pool::TryTemplateObject(const Match& match, SceneObject*& templateObject) {
    const char* path = Find(match);
    templateObject = path != nullptr ? Vantor::Templates::Load(path) : nullptr;
    // The board's ground template is listed beside the element kinds.
    if (templateObject == nullptr) {
        // The ground is offered as a template only. Find does not know it, so CreateObject and
        // CreateKeyed fail for a match that fits nothing else.
        SceneObject* ground = Vantor::Templates::Load(EnvironmentTemplate::Path);
        if (ground != nullptr && match && match(ground)) templateObject = ground;
    }
    return templateObject != nullptr;
}

SceneObject* VehicleTemplates::Pool::Make(const char* path) {
    // Leases destroyed with their holders are forgotten, so a new object at a freed address
    // is never taken for one.
    std::erase_if(leased, [](const auto& entry) { return !Vantor::Object::IsAlive(entry.first); });
    // The path is stored with the new object because DestroyObject needs it to choose the idle
    // list. A failed instantiation leaves no entry.
    SceneObject* made = Vantor::Templates::Instantiate(path);
    if (made != nullptr) leased[made] = path;
    return made;
}

bool VehicleTemplates::Pool::CreateObject(const Match& match, SceneObject*& instance) {
    instance = nullptr;
    const char* path = Find(match);
    if (path == nullptr) return false;
    // The index operator creates an empty idle list on the first use of a path, and Take then
    // works on that list directly.
    return Take(path, idle[path], nullptr, instance);
}

bool VehicleTemplates::Pool::CreateKeyed(const std::string& key, const Match& match, Vantor::Transform* parent,
                                         SceneObject*& instance) {
    instance = nullptr;
    auto found = keyed.find(key);
    // The match is consulted only the first time a key is seen, so a key must always stand for the
    // same template. A failed search is remembered too: the key is stored with null pointers, and
    // later calls return false without searching again.
    if (found == keyed.end()) {
        const char* path = Find(match);
        // The address of the idle list is kept for later calls. This relies on idle being a map
        // that leaves its elements in place as others are added, and on no entry being erased from
        // it.
        found = keyed.emplace(key, std::pair<const char*, IdleList*>(path, path != nullptr ? &idle[path] : nullptr)).first;
    }
    const auto [path, free] = found->second;
    return path != nullptr && Take(path, *free, parent, instance);
}

bool VehicleTemplates::Pool::Take(const char* path, IdleList& free, Vantor::Transform* parent, SceneObject*& instance) {
    instance = nullptr;
    // Takes the most recently returned object first. An entry whose object has died reads as null
    // and is dropped: with a live A followed by a dead B, B is popped and discarded, then A is
    // popped and ends the loop.
    while (!free.empty() && instance == nullptr) {
        instance = free.back().get();
        free.pop_back();
    }
    if (instance != nullptr) {
        // Recorded before the object wakes, so code that runs during SetActive can already give it
        // back.
        leased[instance] = path;
        // Moved while asleep, it wakes once in its place.
        instance->transform()->SetParent(parent, false);
        instance->SetActive(true);
        return true;
    }
    // Nothing usable was idle, so a new object is made; Make records its lease.
    instance = Make(path);
    // With no parent a new object stays where it was instantiated, while a reused one above is
    // always moved, since it has to leave the holder.
    if (instance != nullptr && parent != nullptr) instance->transform()->SetParent(parent, false);
    return instance != nullptr;
}

bool VehicleTemplates::Pool::DestroyObject(SceneObject* instance) {
    // The lookup uses only the pointer's value, so it comes before anything touches the object.
    // Objects from elsewhere, null and objects already returned have no lease and yield false.
    auto it = leased.find(instance);
    if (it == leased.end() || !Vantor::Object::IsAlive(instance)) return false;
    // Put to sleep before it moves, so it is never awake under the holder.
    instance->SetActive(false);
    instance->transform()->SetParent(parent ? parent->transform() : nullptr, false);
    // The path is read from the lease, so the lease can be erased only after this line.
    idle[it->second].emplace_back(instance);
    leased.erase(it);
    return true;
}

// Fills the idle list of each element kind up to count. With one object idle and a count of 3, two
// more are made; a count of zero or less makes none. Vehicle models are not included.
void VehicleTemplates::Pool::Prewarm(int32_t count) {
    for (const Kind& kind : Kinds()) {
        while (static_cast<int32_t>(idle[kind.path].size()) < count) {
            SceneObject* made = Make(kind.path);
            // Without this exit, a template that cannot be instantiated would keep the loop
            // running forever.
            if (made == nullptr) break;
            // Returning the fresh object moves it from leased to idle, which raises the size that
            // the loop tests.
            DestroyObject(made);
        }
    }
}

int32_t VehicleTemplates::Pool::Idle() const {
    int32_t count = 0;
    // Sums the lists of all paths, including vehicle models that were returned; objects still on
    // lease are not counted.
    for (const auto& [path, list] : idle) count += static_cast<int32_t>(list.size());
    return count;
}
