/*
 * Builds the Environment object in code: three empty output renderers and a hidden subtree of flat
 * unit quads that serve as the ground pieces. Each piece carries the type, shape and mask, or the
 * direction, by which Environment later finds it. Creation order matters, because lookup takes the
 * first fit, and the closing OnEditorSerialize call collects whatever exists by then. Small height
 * steps stack the layers: grass at 0, road at 0.01, arrows at 0.015 and rail at 0.02.
 */
#include "Assets/Scripts/Board/EnvironmentTemplate.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "Assets/Scripts/Board/Environment.h"
#include "Assets/Scripts/Board/EnvironmentMultipleMeshModel.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::Direction2D;
using Quorvik::Engine::TileMask;
using Quorvik::Engine::TileType;
using Vantor::SceneObject;

namespace {

// The four neighbours in the plane's coordinates: up is +y.
constexpr TileType Up = TileType::Xo0Yp1;
constexpr TileType Down = TileType::Xo0Yn1;
constexpr TileType Left = TileType::Xn1Yo0;
constexpr TileType Right = TileType::Xp1Yo0;

// A flat unit quad in the board's plane, a hair above the ground so pieces cover the grass.
std::shared_ptr<Vantor::Mesh> Quad(const std::string& name, float height) {
    auto mesh = std::make_shared<Vantor::Mesh>(name);
    // Centred on the origin, so a quarter turn maps the quad onto itself and the piece stays
    // within its cell.
    mesh->SetVertices({{-0.5f, height, -0.5f}, {0.5f, height, -0.5f}, {-0.5f, height, 0.5f}, {0.5f, height, 0.5f}});
    mesh->SetNormals({Vantor::Vector3::up, Vantor::Vector3::up, Vantor::Vector3::up, Vantor::Vector3::up});
    mesh->SetUv({{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}});
    // Both triangles are wound so that their face normal points to +y, matching the normals above;
    // swapping two indices would turn a face downward.
    mesh->SetTriangles({0, 2, 1, 2, 3, 1});
    mesh->RecalculateBounds();
    return mesh;
}

// Each call makes a new material, so pieces meant to share one are passed the same pointer instead
// of the same name.
std::shared_ptr<Vantor::Material> Material(const char* name) { return std::make_shared<Vantor::Material>(name, nullptr); }

// A child drawing one mesh, turned a quarter for the horizontal pieces.
SceneObject* Part(const char* name, Vantor::Transform* parent, std::shared_ptr<Vantor::Mesh> mesh,
                  std::shared_ptr<Vantor::Material> material, bool across) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(std::move(mesh));
    object->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::move(material));
    if (across) object->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    return object;
}

// Adds piece models under `root` in the order its methods are called. The two materials are made
// once with the struct, so the road pieces share them.
struct Pieces {
    Vantor::Transform* root;
    std::shared_ptr<Vantor::Material> road = Material("road");
    std::shared_ptr<Vantor::Material> marking = Material("road_marking");

    void Road(const std::string& name, ShapeType shape, TileMask mask, const std::shared_ptr<Vantor::Material>& material,
              bool across) {
        SceneObject* object = SceneObject::Create(name, root);
        auto* model = object->AddComponent<EnvironmentModel>();
        model->type = EnvironmentType::Road;
        model->shape = shape;
        model->mask = mask;
        // A road piece is placed by its model's own turn.
        if (across) object->transform()->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        // The child is left unturned because Environment reads only the model's transform for a
        // road piece. For the same reason the height is part of the vertices: an offset on the
        // child or the holder would not reach the merged mesh.
        Part("Mesh", object->transform(), Quad("mesh_" + name, 0.01f), material, false);
        // Must follow Part, since it looks for the renderer and filter among the children. Run
        // earlier, it would leave both empty and the piece would add no mesh.
        model->OnEditorSerialize();
    }
    // A junction drawn with a crossing piece: the open sides filled, the others clear.
    void Junction(const std::string& name, std::initializer_list<TileType> open, std::initializer_list<TileType> closed) {
        // RoadTurnUpRight, for example, gets up and right in the fill bits and down and left in
        // the clear bits. Each call in Build names every side once, in one list or the other.
        TileMask mask;
        for (TileType side : open) mask.fillType = mask.fillType | side;
        for (TileType side : closed) mask.clearType = mask.clearType | side;
        // The shape is X for turns and joins too, because ExtIsModel looks up legacy shapes among
        // the X models.
        Road(name, ShapeType::X, mask, road, false);
    }
    void Rail(const char* name, ShapeType shape, const std::shared_ptr<Vantor::Material>& sleepers,
              const std::shared_ptr<Vantor::Material>& rails) {
        SceneObject* object = SceneObject::Create(name, root);
        auto* model = object->AddComponent<EnvironmentMultipleMeshModel>();
        model->type = EnvironmentType::Rail;
        model->shape = shape;
        const bool across = shape == ShapeType::H;
        for (auto [part, material] : {std::pair{"Sleepers", sleepers}, std::pair{"Rails", rails}}) {
            // The turn goes on the part, as GetBatchCombine takes rotation from the part's own
            // renderer; a turn on the holder as well would be added to it.
            SceneObject* mesh = Part(part, object->transform(), Quad(std::string("mesh_") + name + part, 0.02f), material, across);
            // The parts are listed by hand and the model's OnEditorSerialize is not called, so its
            // single render and filter stay empty. ExtendRail reads only this list.
            model->mesh.push_back({Vantor::Ref<Vantor::MeshRenderer>(mesh->GetComponent<Vantor::MeshRenderer>()),
                                   Vantor::Ref<Vantor::MeshFilter>(mesh->GetComponent<Vantor::MeshFilter>())});
        }
    }
};

EnvironmentRender* Output(const char* name, Vantor::Transform* parent) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->AddComponent<Vantor::MeshFilter>();
    object->AddComponent<Vantor::MeshRenderer>();
    auto* render = object->AddComponent<EnvironmentRender>();
    // Both components have to be on the object before this call, which picks them up from there.
    // Their mesh and materials stay unset until a board is loaded.
    render->OnEditorSerialize();
    return render;
}

}  // namespace

void EnvironmentTemplate::Register() { Vantor::Templates::Register(Path, [] { return Build(); }); }

SceneObject* EnvironmentTemplate::Build() {
    SceneObject* object = SceneObject::Create("Environment");
    auto* environment = object->AddComponent<Environment>();
    Vantor::Transform* own = object->transform();
    environment->grass = Output("Grass", own);
    environment->road = Output("Road", own);
    environment->rail = Output("Rail", own);
    SceneObject* models = SceneObject::Create("Models", own);
    // Keeps the authored pieces from being drawn themselves; they are only sources for the merged
    // meshes. Environment's search includes inactive objects and still finds them.
    models->SetActive(false);
    environment->rootModel = models->transform();

    Pieces pieces{models->transform()};
    // The specific pieces first: the first fitting one wins.
    pieces.Junction("RoadCross", {Up, Down, Left, Right}, {});
    pieces.Junction("RoadJoinUpLeftRight", {Up, Left, Right}, {Down});
    pieces.Junction("RoadJoinDownLeftRight", {Down, Left, Right}, {Up});
    pieces.Junction("RoadJoinUpDownRight", {Up, Down, Right}, {Left});
    pieces.Junction("RoadJoinUpDownLeft", {Up, Down, Left}, {Right});
    pieces.Junction("RoadTurnUpRight", {Up, Right}, {Down, Left});
    pieces.Junction("RoadTurnUpLeft", {Up, Left}, {Down, Right});
    pieces.Junction("RoadTurnDownRight", {Down, Right}, {Up, Left});
    pieces.Junction("RoadTurnDownLeft", {Down, Left}, {Up, Right});
    // Has the junctions' shape but names no side, so it has to come after them; listed first, it
    // could take their cells.
    pieces.Road("RoadX", ShapeType::X, TileMask::None, pieces.road, false);
    pieces.Road("RoadV", ShapeType::V, TileMask::None, pieces.road, false);
    pieces.Road("RoadH", ShapeType::H, TileMask::None, pieces.road, true);
    pieces.Road("RoadCrosswalkV", ShapeType::CV, TileMask::None, pieces.marking, false);
    pieces.Road("RoadCrosswalkH", ShapeType::CH, TileMask::None, pieces.marking, true);
    const auto sleepers = Material("rail_sleepers");
    const auto rails = Material("rail_steel");
    pieces.Rail("RailV", ShapeType::V, sleepers, rails);
    pieces.Rail("RailH", ShapeType::H, sleepers, rails);

    SceneObject* grass = SceneObject::Create("Grass", models->transform());
    // Shape and mask keep their defaults, which is what Environment::Grass asks for. Only this
    // model's material reaches the board, not its quad.
    auto* ground = grass->AddComponent<EnvironmentModel>();
    ground->type = EnvironmentType::Grass;
    Part("Mesh", grass->transform(), Quad("mesh_Grass", 0.0f), Material("grass"), false);
    ground->OnEditorSerialize();

    const auto arrow = Material("road_arrow");
    for (Direction2D direction : {Direction2D::Up, Direction2D::Right, Direction2D::Down, Direction2D::Left}) {
        const std::string name = "Arrow" + Quorvik::Engine::EnumUtils::Name(direction);
        SceneObject* holder = SceneObject::Create(name, models->transform());
        auto* model = holder->AddComponent<OneWayRoadArrowEnvironmentModel>();
        model->direction = direction;
        // Height and turn sit on the holder because Environment::Road reads the arrow model's own
        // transform, not that of the mesh child.
        holder->transform()->SetLocalPosition({0.0f, 0.015f, 0.0f});
        // The angle follows the enum's numeric value: 1 gives 90 degrees and 3 gives 270.
        // Renumbering Direction2D would therefore turn the arrows.
        holder->transform()->SetLocalEulerAngles({0.0f, 90.0f * static_cast<float>(direction), 0.0f});
        Part("Mesh", holder->transform(), Quad("mesh_" + name, 0.0f), arrow, false);
        model->OnEditorSerialize();
    }
    // Has to come last, because a piece created after this call would be missing from the lookup
    // lists.
    environment->OnEditorSerialize();
    return object;
}
