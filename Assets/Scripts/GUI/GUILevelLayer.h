#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/Board/IBubbleLayer.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/GUI/GUIBubblePool.h"
#include "Assets/Scripts/GUI/GUICoinCountingEffectPool.h"
#include "Assets/Scripts/GUI/GUIFireTruckBubblePool.h"
#include "Assets/Scripts/GUI/GUIStageExitPointBubblePool.h"
#include "Assets/Scripts/GUI/GUIStageVehicleBubblePool.h"
#include "Assets/Scripts/GUI/GUIWarning.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Math/Vector3.h"

// The layer over a running board: shows its short warnings while a level is loaded, and lends
// the board's elements the bubbles and coin effects they pin over themselves.
class GUILevelLayer : public Quorvik::Engine::GUILayer, public IBubbleLayer {
public:
    Vantor::Ref<GUI::GUIWarning> warning;
    Vantor::Ref<GUIBubblePool> bubblePool;
    Vantor::Ref<GUIFireTruckBubblePool> fireTruckBubblePool;
    Vantor::Ref<GUIStageVehicleBubblePool> stageVehicleBubblePool;
    Vantor::Ref<GUIStageExitPointBubblePool> stageExitPointBubblePool;
    Vantor::Ref<GUICoinCountingEffectPool> coinCountingEffectPool;

    GUILevelLayer() = default;
    GUILevelLayer(const GUILevelLayer& other);
    ~GUILevelLayer() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUILevelLayer>(*this); }

    static std::string TrainMoveWarning();
    static std::string SirenOnRailwayWarning();
    static std::string TrainHint();
    static std::string StageVehicleTouchedWarning();

    void ShowWarning(GUILevelWarningReason reason);
    void ShowWarning(const std::string& text);

    GUICashVanBubble* GetBubble() override;
    void ReleaseBubble(GUICashVanBubble* bubble) override;
    GUIFireTruckBubble* GetFireTruckBubble() override;
    void ReleaseFireTruckBubble(GUIFireTruckBubble* bubble) override;
    GUIStageVehicleBubble* GetStageVehicleBubble() override;
    void ReleaseStageVehicleBubble(GUIStageVehicleBubble* bubble) override;
    GUIStageExitPointBubble* GetStageExitPointBubble() override;
    void ReleaseStageExitPointBubble(GUIStageExitPointBubble* bubble) override;
    GUICoinCountingEffect* GetCoinDecreasingEffect() override;
    void ReleaseCoinDecreasingEffect(GUICoinCountingEffect* effect) override;

    // Over the board's world point: through the game camera to the screen, then onto the plane of
    // the bubble's parent rectangle. A failed projection leaves the bubble where it is.
    void SetBubblePosition(GUITimerBubble* bubble, Vantor::Vector3 worldPosition) override;
    // The effect goes to the point as given.
    void SetCoinDecreasingEffectPosition(GUICoinCountingEffect* effect, Vantor::Vector3 worldPosition) override;

protected:
    void OnLifecycleStart() override;
    void OnLifecycleDestroy() override;

private:
    void HideWarning();

    Vantor::EventHandle destroyLevelHandle;
};
