#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Camera/CameraActivity.h"
#include "Runtime/Engine/Camera/ICameraPreset.h"
#include "Runtime/Engine/Curves/AbstractCurve.h"
#include "Runtime/Engine/Values/PercentValue.h"
#include "Vantor/Math/Quaternion.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A named camera state: its far, middle and near presets and the curve that blends them
// (CameraAsset::CameraState).
struct CameraAssetState {
    std::string identity;
    std::shared_ptr<Vantor::Asset> far;
    std::shared_ptr<Vantor::Asset> middle;
    std::shared_ptr<Vantor::Asset> near;
    std::shared_ptr<AbstractCurve> curve;

    const std::string& Identity() const { return identity; }
    // The preset, or none when the asset is missing or is not a preset.
    std::shared_ptr<ICameraPreset> Far() const { return std::dynamic_pointer_cast<ICameraPreset>(far); }
    std::shared_ptr<ICameraPreset> Middle() const { return std::dynamic_pointer_cast<ICameraPreset>(middle); }
    std::shared_ptr<ICameraPreset> Near() const { return std::dynamic_pointer_cast<ICameraPreset>(near); }
    const std::shared_ptr<AbstractCurve>& Curve() const { return curve; }
};

// The touch tuning, position limit and states of a scene's camera (CameraAsset::CameraSetup).
struct CameraAssetSetup {
    float inertiaTouch = 0.2f;
    float gestureTouch = 0.1f;
    float pinchScale = 0.2f;
    float scrollScale = 0.1f;
    CameraPositionLimit positionLimit = CameraPositionLimit::InsideGround;
    float thresholdLimit = 0.0f;
    CameraTouchActivity activityTouch = CameraTouchActivity::All;
    std::vector<CameraAssetState> listStates;
    std::string awakeState;
    Vantor::Vector3 awakePosition;
    Vantor::Quaternion awakeRotation{0.0f, 0.0f, 0.0f, 0.0f};

    float InertiaTouch() const { return inertiaTouch; }
    float GestureTouch() const { return gestureTouch; }
    float ScrollScale() const { return scrollScale; }
    CameraTouchActivity ActivityTouch() const { return activityTouch; }
    CameraPositionLimit PositionLimit() const { return positionLimit; }
    const std::string& AwakeState() const { return awakeState; }
    PercentValue ThresholdLimit() const { return PercentValue(thresholdLimit); }
    Vantor::Vector3 AwakePosition() const { return awakePosition; }
    void AwakePosition(Vantor::Vector3 value) { awakePosition = value; }
    Vantor::Quaternion AwakeRotation() const { return awakeRotation; }
    void AwakeRotation(Vantor::Quaternion value) { awakeRotation = value; }
    // 1 / (pinchScale × the smaller screen side in pixels), never dividing by zero.
    float PinchFov() const;
    // The first state of that identity (ordinal).
    bool TryState(const std::string& identity, const CameraAssetState*& state) const;
};

// The contract of a camera setup asset.
class ICameraAsset {
public:
    virtual ~ICameraAsset() = default;
    virtual CameraAssetSetup& Setup() = 0;
};

}  // namespace Quorvik::Engine
