#pragma once

#include <memory>
#include <vector>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Dev/Facade/DevValue.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"

// Marks where the audio-ad icon appears: follows the showing screen, popup and layers, moves
// onto the icon position of the one that wins and hands its rectangle to the ad SDK manager.
// The enabled anchor is the current one; a later one replaces it.
class GUIAudioAdsAnchor : public Quorvik::Engine::GameBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIAudioAdsAnchor>(*this); }

    // Shown while the developer switch is on; may be absent.
    Vantor::Ref<Vantor::Image> preview;

    static bool DebugPreview();
    // Stores the switch, then refreshes the current anchor.
    static void DebugPreview(bool value);
    static void Refresh();
    static void RefreshAfterLayout();
    // A live element becomes the position that wins over every view.
    static void SetPosition(Vantor::RectTransform* element);
    static void ClearPosition(Vantor::RectTransform* element);
    static GUIAudioAdsAnchor* Current();
    // The rectangle last handed to the manager; none before the first.
    static std::optional<Vantor::Rect> LastPublished();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // An anchor torn down without its disable step leaves no handler behind.
    ~GUIAudioAdsAnchor() override;

    // The nine interface handlers.
    void OnScreenWillShow(Quorvik::Engine::GUIScreen* screen);
    void OnScreenDidShow(Quorvik::Engine::GUIScreen* screen);
    void OnScreenDidHide(Quorvik::Engine::GUIScreen* screen);
    void OnPopupWillShow(Quorvik::Engine::GUIPopup* popup);
    void OnPopupDidShow(Quorvik::Engine::GUIPopup* popup);
    void OnPopupDidHide(Quorvik::Engine::GUIPopup* popup);
    void OnLayerWillShow(Quorvik::Engine::GUILayer* layer);
    void OnLayerDidShow(Quorvik::Engine::GUILayer* layer);
    void OnLayerDidHide(Quorvik::Engine::GUILayer* layer);
    void SeedActiveLayers();

private:
    static const Quorvik::Engine::DevValue& debugValuePreview();
    static bool IsTracked(Quorvik::Engine::GUILayer* layer);
    Vantor::RectTransform* Rect();
    void CaptureDefaults();
    Vantor::RectTransform* TryResolveAudioIconPosition();
    void ApplyPosition(Vantor::RectTransform* position);
    void MoveTo(Vantor::RectTransform* position);
    void Publish();
    void RefreshPreview();
    void RefreshSelf();
    void ScheduleLayoutRefresh();
    void ForceLayout();
    Vantor::Routine LayoutRefresh();
    void Subscribe();
    void Unsubscribe();
    void RemoveHandlers();

    Vantor::Ref<Quorvik::Engine::GUIScreen> activeScreen;
    Vantor::Ref<Quorvik::Engine::GUIPopup> activePopup;
    std::vector<Vantor::Ref<Quorvik::Engine::GUILayer>> activeLayers;
    Vantor::Ref<Vantor::RectTransform> rect;
    // The layout the anchor returns to: this model places an element by its local position, so
    // that is kept beside the rectangle's own fields.
    Vantor::Vector2 defaultAnchorMin, defaultAnchorMax, defaultPivot, defaultAnchoredPosition, defaultSizeDelta;
    Vantor::Vector3 defaultLocalPosition;
    bool hasDefaults = false;
    Vantor::RoutineHandle layoutRefreshRoutine;
    bool refreshing = false;
    std::vector<Vantor::EventHandle> handles;
};
