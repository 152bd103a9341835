#pragma once

#include "Vantor/Math/Vector3.h"

class GUICashVanBubble;
class GUICoinCountingEffect;
class GUIFireTruckBubble;
class GUIStageExitPointBubble;
class GUIStageVehicleBubble;
class GUITimerBubble;

// The level GUI's pools as the board's models borrow their bubbles and coin effects from them,
// and give them back; the level layer implements it.
class IBubbleLayer {
public:
    // The level layer now registered, or none (defined with the level layer).
    static IBubbleLayer* Find();

    virtual ~IBubbleLayer() = default;

    virtual GUICashVanBubble* GetBubble() = 0;
    virtual void ReleaseBubble(GUICashVanBubble* bubble) = 0;
    virtual GUIFireTruckBubble* GetFireTruckBubble() = 0;
    virtual void ReleaseFireTruckBubble(GUIFireTruckBubble* bubble) = 0;
    virtual GUIStageVehicleBubble* GetStageVehicleBubble() = 0;
    virtual void ReleaseStageVehicleBubble(GUIStageVehicleBubble* bubble) = 0;
    virtual GUIStageExitPointBubble* GetStageExitPointBubble() = 0;
    virtual void ReleaseStageExitPointBubble(GUIStageExitPointBubble* bubble) = 0;
    virtual GUICoinCountingEffect* GetCoinDecreasingEffect() = 0;
    virtual void ReleaseCoinDecreasingEffect(GUICoinCountingEffect* effect) = 0;
    virtual void SetBubblePosition(GUITimerBubble* bubble, Vantor::Vector3 worldPosition) = 0;
    virtual void SetCoinDecreasingEffectPosition(GUICoinCountingEffect* effect, Vantor::Vector3 worldPosition) = 0;
};
