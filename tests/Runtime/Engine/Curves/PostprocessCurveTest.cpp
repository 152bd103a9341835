#include "Runtime/Engine/Curves/Render/PostprocessCurve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Camera/CameraPostprocess.h"
#include "Runtime/Engine/Curves/Render/CurveAssets.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Vantor/Render/MeshRenderer.h"
#include "Vantor/Render/RenderRecorder.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/UI/Graphic.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/Curves/CurveProbe.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;

// Every value an effect hears, with the camera it sits on.
struct Heard {
    std::string camera;
    float value;
};

struct HeardEffect : CameraEffect {
    HeardEffect(std::string camera, std::vector<Heard>& log) : camera(std::move(camera)), log(log) {}
    std::string Identity() const override { return "blur"; }
    void Lerp(float t) override { log.push_back({camera, t}); }
    std::string camera;
    std::vector<Heard>& log;
};

// A target that names its own material for the picture.
struct OwnMaterial : Vantor::Behaviour, PostprocessCurve::IEffect {
    Vantor::Material* Material() const override { return material.get(); }
    std::shared_ptr<Vantor::Material> material = std::make_shared<Vantor::Material>();
};

class PostprocessCurveTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        Vantor::RenderTexture::ResetAll();
        MakeController();
        main = AddEffect(camera, "main");
        curve = std::make_shared<PostprocessCurve>();
        curve->effectKey = "blur";
        target = Make("Popup")->AddComponent<FrameProbe>();
    }
    void TearDown() override {
        CameraScene::TearDown();
        Vantor::RenderRecorder::Clear();
        Vantor::RenderTexture::ResetAll();
    }

    // A post-process set up on the camera's object (it wakes with its effect).
    CameraPostprocess* AddEffect(Vantor::Camera* on, const std::string& name) {
        Vantor::SceneObject* object = on->sceneObject();
        object->SetActive(false);
        auto* postprocess = object->AddComponent<CameraPostprocess>();
        postprocess->effect = std::make_shared<HeardEffect>(name, heard);
        object->SetActive(true);
        return postprocess;
    }
    // A whole play in steps of a quarter second: the player's samples at 0, 0.25, ... 1 (1 down
    // to 0 backward), then its rest sample at the end value in the other direction.
    void Play(Direction direction) {
        auto core = direction == Direction::Forward ? curve->NewCoreForward(target, nullptr)
                                                    : curve->NewCoreBackward(target, nullptr);
        for (int i = 0; i < 4; ++i) core->Append(0.25f);
    }
    std::vector<float> Values(const std::string& name = "main") const {
        std::vector<float> values;
        for (const auto& h : heard)
            if (h.camera == name) values.push_back(h.value);
        return values;
    }

    std::vector<Heard> heard;
    CameraPostprocess* main = nullptr;
    std::shared_ptr<PostprocessCurve> curve;
    FrameProbe* target = nullptr;
};

TEST_F(PostprocessCurveTest, AForwardPlaySwitchesTheEffectOnFirstAndThenFollowsTheValue) {
    main->Enable(false);
    Play(Direction::Forward);
    EXPECT_TRUE(main->Enable());
    EXPECT_EQ(Values(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(target->frames.size(), 6u);  // the base curve's application goes on
}

TEST_F(PostprocessCurveTest, ABackwardPlayGivesZeroThenSwitchesTheEffectOff) {
    auto core = curve->NewCoreBackward(target, nullptr);
    for (int i = 0; i < 3; ++i) core->Append(0.25f);
    EXPECT_TRUE(main->Enable());
    EXPECT_EQ(Values(), (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f}));
    // The last backward frame: the effect hears 0, then goes off.
    curve->Lerp(curve->Playback(Direction::Backward, PercentValue::Zero), target);
    EXPECT_FALSE(main->Enable());
    EXPECT_EQ(Values().back(), 0.0f);
    EXPECT_EQ(Values().size(), 5u);

    // A whole play ends with the player's rest sample at 0 forward: the play has ended, so the
    // effect stays off and does not hear it.
    heard.clear();
    main->Enable(true);
    Play(Direction::Backward);
    EXPECT_EQ(Values(), (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
    EXPECT_FALSE(main->Enable());

    // The next forward play still switches it on at its first frame.
    heard.clear();
    Play(Direction::Forward);
    EXPECT_TRUE(main->Enable());
    EXPECT_EQ(Values(), (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));
}

TEST_F(PostprocessCurveTest, BeginAndEndBehavioursChooseTheSwitch) {
    curve->onBegin = PostprocessCurve::Behaviour::Disable;
    Play(Direction::Forward);
    EXPECT_FALSE(main->Enable());
    EXPECT_TRUE(Values().empty());  // switched off first: the play's values are not heard

    curve->onEnd = PostprocessCurve::Behaviour::Enable;
    main->Enable(false);
    curve->Lerp(curve->Playback(Direction::Backward, PercentValue(0.5f)), target);
    EXPECT_FALSE(main->Enable());
    curve->Lerp(curve->Playback(Direction::Backward, PercentValue::Zero), target);
    EXPECT_TRUE(main->Enable());
    EXPECT_TRUE(Values().empty());  // off until the end switched it on, after the value
}

TEST_F(PostprocessCurveTest, BothCamerasStepMainFirstAndOnlyTheChosenOnes) {
    Vantor::SceneObject* overlayObject = Make("Overlay");
    auto* overlayCamera = overlayObject->AddComponent<Vantor::Camera>();
    controller->cameraOverlay = overlayCamera;
    CameraPostprocess* overlay = AddEffect(overlayCamera, "overlay");
    curve->cameraOverlay = true;
    Play(Direction::Forward);
    ASSERT_EQ(heard.size(), 12u);
    for (size_t i = 0; i < heard.size(); i += 2) {
        EXPECT_EQ(heard[i].camera, "main");
        EXPECT_EQ(heard[i + 1].camera, "overlay");
        EXPECT_EQ(heard[i].value, heard[i + 1].value);
    }
    EXPECT_TRUE(overlay->Enable());

    heard.clear();
    curve->cameraMain = false;
    Play(Direction::Backward);
    EXPECT_TRUE(Values("main").empty());
    EXPECT_EQ(Values("overlay").size(), 5u);
    EXPECT_FALSE(overlay->Enable());
    EXPECT_TRUE(main->Enable());
}

TEST_F(PostprocessCurveTest, TheTargetsMaterialShowsThePicture) {
    // A UI graphic wins over a renderer; a target's own choice wins over both.
    Vantor::SceneObject* object = target->sceneObject();
    auto* renderer = object->AddComponent<Vantor::MeshRenderer>();
    auto rendererMaterial = std::make_shared<Vantor::Material>();
    renderer->SetSharedMaterial(rendererMaterial);
    auto* graphic = object->AddComponent<Vantor::Graphic>();
    graphic->SetMaterial(std::make_shared<Vantor::Material>());
    Play(Direction::Forward);
    ASSERT_NE(main->Texture(), nullptr);
    EXPECT_EQ(graphic->material()->mainTexture(), main->Texture());
    EXPECT_EQ(renderer->material()->mainTexture(), nullptr);

    auto* own = object->AddComponent<OwnMaterial>();
    Play(Direction::Forward);
    EXPECT_EQ(own->material->mainTexture(), main->Texture());

    // No material anywhere: the effect still hears the value.
    heard.clear();
    target = Make("Bare")->AddComponent<FrameProbe>();
    Play(Direction::Forward);
    EXPECT_EQ(Values().size(), 6u);
}

TEST_F(PostprocessCurveTest, WithoutAControllerOrAnEffectOnlyTheBaseCurveApplies) {
    curve->effectKey = "other";
    Play(Direction::Forward);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(target->frames.size(), 6u);
    curve->effectKey = "blur";
    Vantor::Object::DestroyImmediate(controller);
    Play(Direction::Forward);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(target->frames.size(), 12u);
}

TEST_F(PostprocessCurveTest, TheAssetReadsItsFields) {
    ASSERT_TRUE(CurveAssets::Register());
    std::string error;
    auto asset = Vantor::AssetRegistry::Create(
        "Quorvik.Engine.PostprocessCurve",
        nlohmann::ordered_json::parse(R"({"forwardTime": 2, "effectKey": "blur", "cameraMain": false,
                                          "cameraOverlay": true, "onBegin": "Disable", "onEnd": 0})"),
        error);
    auto parsed = std::dynamic_pointer_cast<PostprocessCurve>(asset);
    ASSERT_NE(parsed, nullptr) << error;
    const PostprocessCurve& read = *parsed;
    EXPECT_EQ(read.forwardTime, 2.0f);
    EXPECT_EQ(read.effectKey, "blur");
    EXPECT_FALSE(read.cameraMain);
    EXPECT_TRUE(read.cameraOverlay);
    EXPECT_EQ(read.onBegin, PostprocessCurve::Behaviour::Disable);
    EXPECT_EQ(read.onEnd, PostprocessCurve::Behaviour::Enable);
}

}  // namespace
}  // namespace Quorvik::Engine
