/*
 * Builds the scene object trees of the board's trains, carriages, stones, lucky boxes, arrow
 * boards, decor and billboards, and stores the created parts in the fields of the element
 * component. Base() makes the object with its builder record; Rail() and Scenery() extend it for
 * the kinds that share a structure, and Box() adds a collider on a child. The public functions
 * then add what is particular to their kind and return the root object. Child names come mostly
 * from constants of the element classes, so they have to change together with those.
 */
#include "Assets/Scripts/Board/ObstacleTemplates.h"

#include <string>

#include "Assets/Packages/Gadsme/GadsmePlacement.h"
#include "Assets/Scripts/Board/ElementArrowBoard.h"
#include "Assets/Scripts/Board/ElementBillboard.h"
#include "Assets/Scripts/Board/TrainSounds.h"
#include "Assets/Scripts/Board/ElementCarriage.h"
#include "Assets/Scripts/Board/ElementLuckyBox.h"
#include "Assets/Scripts/Board/ElementStone.h"
#include "Assets/Scripts/Board/ElementTrain.h"
#include "Assets/Scripts/Board/Level.h"
#include "Runtime/Engine/Builder/BuilderElement.h"
#include "Runtime/Engine/Components/ColliderProxy.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Runtime/Engine/Types/LayerType.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/UI/RichText.h"

using Quorvik::Engine::LayerType;
using Vantor::SceneObject;
using Vantor::Transform;
using Vantor::Vector3;

namespace {

// Passed to FootprintBox() for each box built here, so one change reaches the colliders of rail
// vehicles, stones, lucky boxes and billboards alike.
constexpr float Span = 0.98f;

// The kind's object on the default layer with its builder record and element component.
template <typename T>
T* Base(const VehicleTemplates::Kind& kind, SceneObject*& object) {
    object = SceneObject::Create(std::string(ElementTypeExtension::ExtToCode(kind.type)));
    object->SetLayer(LayerType::Default().Index());
    // Records which template the object was built from, taken from the kind and not from the
    // element type.
    object->AddComponent<Quorvik::Engine::BuilderElement>()->templateIndex = kind.templateIndex;
    return object->AddComponent<T>();
}

Transform* Child(const char* name, Transform* parent) { return SceneObject::Create(name, parent)->transform(); }

// A box over the footprint the kind covers from its cell backwards, reporting to the element.
void Box(const char* name, SceneObject* element, ElementType type, int32_t layer, bool trigger) {
    Vector3 center, size;
    VehicleTemplates::FootprintBox(type, Span, center, size);
    // The collider sits on a child of its own so that its layer can differ from the element's. A
    // hit therefore lands on the child, and the proxy set below leads from there back to the
    // element.
    SceneObject* holder = SceneObject::Create(name, element->transform());
    holder->SetLayer(layer);
    auto* box = holder->AddComponent<Vantor::BoxCollider>();
    box->SetIsTrigger(trigger);
    box->SetCenter(center);
    box->SetSize(size);
    holder->AddComponent<Quorvik::Engine::ColliderProxy>()->SetProxy(element);
}

template <typename T>
SceneObject* Rail(const VehicleTemplates::Kind& kind, T*& rail) {
    SceneObject* object = nullptr;
    rail = Base<T>(kind, object);
    rail->root = Child(ElementTrainBase::RootName, object->transform());
    // Made anew on each call, so two templates never share one settings object.
    rail->settings = std::make_shared<TrainSettings>();
    // Solid and on the touch layer, unlike the stone and lucky box colliders, which are triggers
    // on the default layer.
    Box(ElementVehicle::TouchName, object, kind.type, LayerType::Touch().Index(), false);
    return object;
}

}  // namespace

SceneObject* ObstacleTemplates::Train(const VehicleTemplates::Kind& kind) {
    ElementTrain* train = nullptr;
    SceneObject* object = Rail(kind, train);
    // Sounds and effects hang below the root and not the element object, so they follow the root
    // when it moves relative to the element.
    Transform* model = train->root.get();
    auto* audio = SceneObject::Create("Audio", model);
    // The running sounds loop until braking or off the board; start and brake play once.
    const std::pair<const char*, std::shared_ptr<Pelvane::Sound::SoundEffect>> sounds[] = {
        {TrainAudio::StartName, TrainSounds::Start()}, {TrainAudio::MoveUntilBrakeName, TrainSounds::MoveUntilBrake()},
        {TrainAudio::MoveAwayName, TrainSounds::MoveAway()}, {TrainAudio::BrakeName, TrainSounds::Brake()}};
    for (const auto& [name, effect] : sounds) {
        auto* player = SceneObject::Create(name, audio->transform())->AddComponent<TrainAudio::Player>();
        player->soundEffects = {effect};
        // Looping is decided by comparing shared pointers, so it depends on TrainSounds handing
        // out the same object on repeated calls. A function that made a new effect each time would
        // leave the running sounds playing once.
        player->loop = effect == TrainSounds::MoveUntilBrake() || effect == TrainSounds::MoveAway();
    }
    train->audio = audio->AddComponent<TrainAudio>();
    auto* effects = SceneObject::Create("Effects", model)->AddComponent<TrainEffects>();
    effects->startMoveEffect = VehicleTemplates::Effect(TrainEffects::StartMoveName, effects->transform());
    effects->chimneyEffect = VehicleTemplates::Effect(TrainEffects::ChimneyName, effects->transform());
    train->trainEffects = effects;
    return object;
}

SceneObject* ObstacleTemplates::Carriage(const VehicleTemplates::Kind& kind) {
    ElementCarriage* carriage = nullptr;
    return Rail(kind, carriage);
}

SceneObject* ObstacleTemplates::Stone(const VehicleTemplates::Kind& kind) {
    SceneObject* object = nullptr;
    auto* stone = Base<ElementStone>(kind, object);
    stone->root = Child(ElementStone::RootName, object->transform());
    // The model is a child of the root, so it can be moved or turned without disturbing the root's
    // own transform.
    stone->model = Child(ElementStone::ModelName, stone->root.get());
    Box(ElementStone::ColliderName, object, kind.type, LayerType::Default().Index(), true);
    return object;
}

SceneObject* ObstacleTemplates::LuckyBox(const VehicleTemplates::Kind& kind) {
    SceneObject* object = nullptr;
    auto* box = Base<ElementLuckyBox>(kind, object);
    Transform* root = Child(ElementLuckyBox::RootName, object->transform());
    box->root = root->sceneObject();
    box->animator = root->sceneObject()->AddComponent<Vantor::Animator>();
    // Runs with the root and animator in place. The assignments after it have the last word on
    // idleSystem, receivedSystem and timerBubble.
    box->OnEditorSerialize();
    box->idleSystem = VehicleTemplates::Effect(ElementLuckyBox::IdleName, object->transform());
    box->receivedSystem = VehicleTemplates::Effect(ElementLuckyBox::ReceivedName, object->transform());
    auto* bubble = SceneObject::Create(ElementLuckyBox::BubbleName, object->transform())
                       ->AddComponent<ElementLuckyBoxTimerBubble>();
    bubble->timerText = SceneObject::Create(ElementLuckyBoxTimerBubble::TextName, bubble->transform())
                            ->AddComponent<Vantor::RichText>();
    box->timerBubble = bubble;
    Box(ElementLuckyBox::ColliderName, object, kind.type, LayerType::Default().Index(), true);
    return object;
}

// Base and arrow are siblings, so one can turn without the other. No Box() is added, so this tree
// brings no collider of its own.
SceneObject* ObstacleTemplates::ArrowBoard(const VehicleTemplates::Kind& kind) {
    SceneObject* object = nullptr;
    auto* board = Base<ElementArrowBoard>(kind, object);
    board->baseRoot = Child(ElementArrowBoard::BaseName, object->transform());
    board->arrowBoardRoot = Child(ElementArrowBoard::ArrowName, object->transform());
    return object;
}

// Maps element codes to entries of ModelPaths(), which needs at least seven of them. Code 104
// gives one candidate, paths[1], while code 125 gives two, paths[4] and then paths[3]. A code
// outside the ranges gives an empty list, and Scenery() then builds an element without models.
std::vector<const char*> ObstacleTemplates::DecorModels(ElementType type) {
    const auto& paths = ElementDecor::ModelPaths();
    const int32_t code = static_cast<int32_t>(type);
    if (code >= 21 && code <= 23) return {paths[6]};
    if (code >= 101 && code <= 103) return {paths[0]};
    if (code == 104) return {paths[1]};
    if (code == 105) return {paths[2]};
    if (code >= 111 && code <= 113) return {paths[3]};
    if (code >= 121 && code <= 128) return {paths[4], paths[3]};
    if (code >= 131 && code <= 139) return {paths[5], paths[4]};
    return {};
}

namespace {

template <typename T>
SceneObject* Scenery(const VehicleTemplates::Kind& kind, T*& decor) {
    SceneObject* object = nullptr;
    decor = Base<T>(kind, object);
    decor->type = kind.type;
    decor->rootModel = Child(ElementDecor::RootModelName, object->transform());
    // Has to come before the loop, which loads the models by their paths.
    ElementDecor::RegisterModels();
    for (const char* path : ObstacleTemplates::DecorModels(kind.type)) {
        // A path that does not load is skipped, so allModels can be shorter than the candidate
        // list or empty. The models are only recorded here, not placed below rootModel.
        if (SceneObject* made = Vantor::Templates::Load(path)) decor->allModels.emplace_back(made->transform());
    }
    return object;
}

}  // namespace

SceneObject* ObstacleTemplates::Decor(const VehicleTemplates::Kind& kind) {
    ElementDecor* decor = nullptr;
    return Scenery(kind, decor);
}

// A billboard is built as decor first, so its models come from the same code table. It then gets a
// surface holding the ad placement and a solid box on the touch layer, which plain decor lacks.
SceneObject* ObstacleTemplates::Billboard(const VehicleTemplates::Kind& kind) {
    ElementBillboard* board = nullptr;
    SceneObject* object = Scenery(kind, board);
    Transform* surface = Child(ElementBillboard::SurfaceName, object->transform());
    SceneObject::Create("Placement", surface)->AddComponent<GadsmePlacement>();
    board->root = surface;
    Box(ElementVehicle::TouchName, object, kind.type, LayerType::Touch().Index(), false);
    return object;
}
