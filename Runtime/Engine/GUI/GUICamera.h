#pragma once

#include <memory>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/Values/CornersValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Bounds.h"
#include "Vantor/Math/Vector2.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/UI/GraphicRaycaster.h"

namespace Quorvik::Engine {

// The camera that renders the interface canvas, registered as the one UI camera. Converts
// between a rectangle's local space, the canvas world, the screen and the game world (the
// camera controller's view). Every conversion writes zero and answers false when a camera it
// needs is missing.
class GUICamera : public GUIBehaviour {
public:
    GUICamera() = default;
    GUICamera(const GUICamera& other) : GUIBehaviour(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUICamera>(*this); }

    Vantor::Camera* Main() const { return thisMain.get(); }
    Vantor::GraphicRaycaster* Raycaster() const { return thisRaycaster.get(); }

    static bool TryCamera(GUICamera*& camera);
    static bool TryWorldToLocal(const Vantor::RectTransform* rect, Vantor::Vector3 world, Vantor::Vector2& local);
    static bool TryWorldToScreen(Vantor::Vector3 world, Vantor::Vector2& screen);
    static bool TryWorldToGame(Vantor::Vector3 world, Vantor::Vector3& game);
    static bool TryScreenToLocal(const Vantor::RectTransform* rect, Vantor::Vector2 screen, Vantor::Vector2& local);
    static bool TryScreenToWorld(const Vantor::RectTransform* rect, Vantor::Vector2 screen, Vantor::Vector3& world);
    static bool TryScreenToGame(Vantor::Vector2 screen, Vantor::Vector3& game);
    static bool TryLocalToScreen(const Vantor::RectTransform* rect, Vantor::Vector2 local, Vantor::Vector2& screen);
    static bool TryLocalToWorld(const Vantor::RectTransform* rect, Vantor::Vector2 local, Vantor::Vector3& world);
    static bool TryLocalToGame(const Vantor::RectTransform* rect, Vantor::Vector2 local, Vantor::Vector3& game);
    static bool TryGameToLocal(const Vantor::RectTransform* rect, Vantor::Vector3 game, Vantor::Vector2& local);
    static bool TryGameToWorld(const Vantor::RectTransform* rect, Vantor::Vector3 game, Vantor::Vector3& world);
    static bool TryGameToScreen(Vantor::Vector3 game, Vantor::Vector2& screen);
    static bool TryScreenCorners(const Vantor::RectTransform* rect, CornersValue& corners);
    // The bounds' depth is not used.
    static bool TryScreenCorners(const Vantor::Bounds& bounds, CornersValue& corners);

    // Place a child at a point, in its parent rectangle; a failed conversion leaves it.
    static void SetScreen(Vantor::RectTransform* child, Vantor::Vector2 screen);
    static void SetWorld(Vantor::RectTransform* child, Vantor::Vector3 world);
    static void SetLocal(Vantor::RectTransform* child, Vantor::Vector2 local);
    static void SetGame(Vantor::RectTransform* child, Vantor::Vector3 game);

protected:
    Event OnLifecycleAwake() override;

private:
    static inline Vantor::Ref<GUICamera> instanceCamera;

    Vantor::Ref<Vantor::Camera> thisMain;
    Vantor::Ref<Vantor::GraphicRaycaster> thisRaycaster;
};

}  // namespace Quorvik::Engine
