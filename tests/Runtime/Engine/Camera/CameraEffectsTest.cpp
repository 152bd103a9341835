/*
 * Tests camera post-processing and the mesh screen that spans a camera's view, using a recorder
 * that logs draw operations instead of looking at pixels. A test builds a camera on an inactive
 * object, adds effects and then activates it, which creates a pre texture, a post texture and a
 * command buffer. Effects read the pre texture and write the post texture, either at the end of a
 * frame or after their camera renders. The screen tests compare the quad's vertices with the
 * view's corners in world space.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Camera/CameraEffect.h"
#include "Runtime/Engine/Camera/CameraEffectCompute.h"
#include "Runtime/Engine/Camera/CameraEffectDualBlur.h"
#include "Runtime/Engine/Camera/CameraEffectKawaseBlur.h"
#include "Runtime/Engine/Camera/CameraEffectMaterial.h"
#include "Runtime/Engine/Camera/CameraMeshScreen.h"
#include "Runtime/Engine/Camera/CameraPostprocess.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/RenderRecorder.h"
#include "tests/Runtime/Engine/Camera/CameraScene.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Graphics;
using Vantor::Player;
using Vantor::RenderOperation;
using Vantor::RenderRecorder;
using Vantor::RenderTexture;
using Vantor::RenderTextureFormat;
using Vantor::Vector2;
using Vantor::Vector3;

// The post-process steps the component's protected hooks take, for the tests.
class TestPostprocess : public CameraPostprocess {
public:
    using CameraPostprocess::EffectProcess;
};

class CameraEffectsTest : public CameraScene {
protected:
    void SetUp() override {
        CameraScene::SetUp();
        Reset();
    }
    // Static state is reset both before and after a test, so nothing carries over from another
    // suite or into the next one.
    void TearDown() override {
        CameraScene::TearDown();
        Reset();
    }
    // Clears the state that lives outside the scene: device abilities, recorded operations,
    // textures, the app's graphics flags and the component list that TryEffect fills. A test may
    // change these freely as long as this covers them.
    static void Reset() {
        Graphics::Reset();
        RenderRecorder::Clear();
        RenderTexture::ResetAll();
        App::SetGraphics(App::AppGraphics(false, false));
        CameraPostprocess::TempComponents().clear();
    }

    // A camera of that size whose object wakes with the post-processes the test adds.
    Vantor::Camera* MakeCamera(int32_t width, int32_t height) {
        Vantor::SceneObject* object = Make("EffectCamera");
        // Waking does the setup, so it is held back until size and effects are in place. The
        // caller has to activate the object.
        object->SetActive(false);
        auto* made = object->AddComponent<Vantor::Camera>();
        made->SetPixelSize(width, height);
        return made;
    }
    // The effect is assigned after the component is added, which is early enough only because the
    // object is still inactive. A null effect is allowed.
    TestPostprocess* AddEffect(Vantor::Camera* on, std::shared_ptr<CameraEffect> effect) {
        auto* postprocess = on->sceneObject()->AddComponent<TestPostprocess>();
        postprocess->effect = std::move(effect);
        return postprocess;
    }
    // The short way for a single effect: when it returns, the component has woken and its textures
    // exist, unless the device refuses their format.
    TestPostprocess* Awake(std::shared_ptr<CameraEffect> effect, int32_t width = 1080, int32_t height = 1920) {
        Vantor::Camera* made = MakeCamera(width, height);
        TestPostprocess* postprocess = AddEffect(made, std::move(effect));
        made->sceneObject()->SetActive(true);
        return postprocess;
    }
    // Returns copies by value, so a test can keep them after the recorder is cleared. Clears and
    // dispatches are left out and need a look at the full operation list.
    static std::vector<RenderOperation> Copies() {
        std::vector<RenderOperation> copies;
        for (const auto& op : RenderRecorder::Operations())
            if (op.kind == RenderOperation::Kind::Copy) copies.push_back(op);
        return copies;
    }
    // Declares both properties the effects write, the blur grade and the lerp value, so one helper
    // serves the plain material and the blur tests.
    static std::shared_ptr<Vantor::Material> BlurMaterial() {
        return std::make_shared<Vantor::Material>("Blur", Vantor::Shader::Register("Test/Blur", {"_Grade", "_Lerp"}));
    }
};

TEST_F(CameraEffectsTest, TexturesAreMadeAtTheReducedSize) {
    struct Case {
        int32_t width, height;
        float downscale;
        int32_t textureWidth, textureHeight;
    };
    // Halving 1080 by 1920 gives 540 by 960, and a factor of 0.5 does not enlarge. For 1081 by 7
    // the halves are cut, giving 540 by 3. For 3 by 3 the result is 2 by 2, not the 1 by 1 that
    // cutting alone would give.
    for (const Case& c : {Case{1080, 1920, 2.0f, 540, 960}, Case{1080, 1920, 0.5f, 1080, 1920},
                          Case{3, 3, 2.0f, 2, 2}, Case{1081, 7, 2.0f, 540, 3}}) {
        auto effect = std::make_shared<CameraEffect>();
        effect->renderDownscale = c.downscale;
        TestPostprocess* postprocess = Awake(effect, c.width, c.height);
        ASSERT_NE(postprocess->tempPreTexture, nullptr);
        ASSERT_NE(postprocess->Texture(), nullptr);
        // Both textures are held to the same size and format, since effects copy from one to the
        // other.
        for (RenderTexture* texture : {postprocess->tempPreTexture.get(), postprocess->Texture()}) {
            EXPECT_EQ(texture->width(), c.textureWidth);
            EXPECT_EQ(texture->height(), c.textureHeight);
            EXPECT_EQ(texture->format(), RenderTextureFormat::ARGB32);
            EXPECT_EQ(texture->depth(), 0);
            EXPECT_TRUE(texture->enableRandomWrite());
            EXPECT_TRUE(texture->IsCreated());
        }
    }
}

TEST_F(CameraEffectsTest, TheGrabBufferCopiesTheCameraIntoThePreTextureFlippedAsTheGraphicsSay) {
    // The first flag is what asks for the flipped copy checked further down; Reset leaves it off.
    App::SetGraphics(App::AppGraphics(true, false));
    auto effect = std::make_shared<CameraEffectMaterial>();
    effect->effectIdentity = "blur";
    effect->effectCamera = Vantor::CameraEvent::BeforeImageEffects;
    Vantor::Camera* made = MakeCamera(1080, 1920);
    TestPostprocess* postprocess = AddEffect(made, effect);
    // Two separate materials, so the test can tell which one receives the pre texture and which
    // the post texture.
    postprocess->grab = std::make_shared<Vantor::Material>();
    postprocess->draw = std::make_shared<Vantor::Material>();
    made->sceneObject()->SetActive(true);

    Vantor::CommandBuffer* buffer = postprocess->tempBuffer.get();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->name, "blur");
    EXPECT_EQ(made->GetCommandBuffers(Vantor::CameraEvent::BeforeImageEffects),
              std::vector<Vantor::CommandBuffer*>{buffer});
    using Kind = Vantor::CommandBuffer::Command::Kind;
    const auto& commands = buffer->Commands();
    // The buffer borrows a temporary texture, copies the current target into it, copies that into
    // the pre texture and gives the temporary back. The step in between is needed because the
    // second copy also flips the picture.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, Kind::GetTemporary);
    // The temporary has the camera's full size, while its depth and filter follow the pre texture.
    EXPECT_EQ(commands[0].width, 1080);
    EXPECT_EQ(commands[0].height, 1920);
    EXPECT_EQ(commands[0].depthBuffer, postprocess->tempPreTexture->depth());
    EXPECT_EQ(commands[0].filter, postprocess->tempPreTexture->filterMode());
    // The id is chosen when the buffer is built, so it is read from the first command and then
    // looked for in the others.
    const auto temp = Vantor::RenderTargetIdentifier::Temporary(commands[0].id);
    EXPECT_EQ(commands[1].kind, Kind::Copy);
    EXPECT_EQ(commands[1].source, Vantor::RenderTargetIdentifier(Vantor::BuiltinRenderTextureType::CurrentActive));
    EXPECT_EQ(commands[1].destination, temp);
    EXPECT_EQ(commands[2].source, temp);
    EXPECT_EQ(commands[2].destination.texture, postprocess->tempPreTexture.get());
    // With scale -1 and offset 1 a vertical coordinate v reads from 1 - v: the bottom at 0 takes
    // the top at 1. The horizontal axis is unchanged.
    EXPECT_EQ(commands[2].scale, Vector2(1.0f, -1.0f));
    EXPECT_EQ(commands[2].offset, Vector2(0.0f, 1.0f));
    EXPECT_EQ(commands[3].kind, Kind::ReleaseTemporary);
    // Releasing the same id ends the loan. Another id would leave the temporary in use after the
    // buffer has run.
    EXPECT_EQ(commands[3].id, commands[0].id);

    // The grab material shows what the effect reads and the draw material what it has written.
    EXPECT_EQ(postprocess->grab->mainTexture(), postprocess->tempPreTexture.get());
    EXPECT_EQ(postprocess->draw->mainTexture(), postprocess->Texture());
    // Enabling filled the post texture with black.
    ASSERT_FALSE(RenderRecorder::Operations().empty());
    EXPECT_EQ(RenderRecorder::Operations().back().kind, RenderOperation::Kind::Clear);
    EXPECT_EQ(RenderRecorder::Operations().back().destination.texture, postprocess->Texture());

    // Disabling detaches the buffer and blackens the pre texture; enabling attaches it again.
    postprocess->Enable(false);
    EXPECT_FALSE(postprocess->Enable());
    EXPECT_EQ(made->commandBufferCount(), 0);
    EXPECT_EQ(RenderRecorder::Operations().back().destination.texture, postprocess->tempPreTexture.get());
    postprocess->Enable(true);
    // The count is one and not two, so enabling again attaches the existing buffer once.
    EXPECT_EQ(made->commandBufferCount(), 1);

    // Destroying drops the buffer and both textures, and the active target that was one.
    RenderTexture::SetActive(postprocess->Texture());
    // From here postprocess and buffer point to destroyed objects, so the checks use just the
    // camera and the static active target.
    Vantor::Object::DestroyImmediate(postprocess);
    EXPECT_EQ(RenderTexture::active(), nullptr);
    EXPECT_EQ(made->commandBufferCount(), 0);
}

TEST_F(CameraEffectsTest, AnUnsupportedFormatLeavesNoTexturesAndNoBuffer) {
    // The effects ask for ARGB32, as the size test shows, and this device offers another format
    // alone, so setup has to give up.
    Graphics::SetRenderTextureFormats({RenderTextureFormat::ARGBHalf});
    auto effect = std::make_shared<CameraEffectMaterial>();
    effect->effectIdentity = "blur";
    effect->effectMaterial = BlurMaterial();
    effect->effectMaterialLerp = "_Lerp";
    TestPostprocess* postprocess = Awake(effect);
    EXPECT_EQ(postprocess->tempPreTexture, nullptr);
    EXPECT_EQ(postprocess->Texture(), nullptr);
    EXPECT_EQ(postprocess->tempBuffer, nullptr);
    EXPECT_EQ(postprocess->tempCamera->commandBufferCount(), 0);
    postprocess->Lerp(0.5f);  // never set up: the effect hears nothing
    EXPECT_FLOAT_EQ(effect->effectMaterial->GetFloat(Vantor::Shader::PropertyToID("_Lerp")), 0.0f);
    // A whole frame passes, in which an effect of this type would normally run, and nothing may be
    // copied without textures.
    Player::Step();
    EXPECT_TRUE(Copies().empty());
    // The identity comes from the effect and doesn't depend on the textures, so the component can
    // still be found by it.
    EXPECT_EQ(postprocess->Identity(), "blur");
}

TEST_F(CameraEffectsTest, AComponentThatWakesDisabledIsNeverSetUp) {
    Vantor::Camera* made = MakeCamera(100, 100);
    TestPostprocess* postprocess = AddEffect(made, std::make_shared<CameraEffect>());
    // Disabled before the object becomes active, so the component is already off at the moment
    // when setup would happen.
    postprocess->SetEnabled(false);
    made->sceneObject()->SetActive(true);
    // Enabling later doesn't make up for the missed setup: there is still no buffer, and the
    // camera has none attached.
    postprocess->Enable(true);
    EXPECT_EQ(postprocess->tempBuffer, nullptr);
    EXPECT_EQ(made->commandBufferCount(), 0);
}

TEST_F(CameraEffectsTest, EffectsRunAtTheirOwnStepOnly) {
    auto endFrame = std::make_shared<CameraEffect>();
    auto postRender = std::make_shared<CameraEffect>();
    // The other effect keeps the default type, which runs at the end of a frame.
    postRender->effectProcess = CameraEffect::Type::PostRender;
    Vantor::Camera* made = MakeCamera(100, 100);
    TestPostprocess* first = AddEffect(made, endFrame);
    TestPostprocess* second = AddEffect(made, postRender);
    made->sceneObject()->SetActive(true);
    RenderRecorder::Clear();
    Player::Step();
    auto copies = Copies();
    // One copy, although two effects sit on the camera: the step ran the frame-end effect and left
    // the post-render one alone.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].destination.texture, first->Texture());
    RenderRecorder::Clear();
    // Rendering the camera directly is what triggers the second effect, and the first must stay
    // quiet here.
    made->Render();
    copies = Copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].destination.texture, second->Texture());
    // The second camera has no effects. Its render shows that a post-render effect checks which
    // camera was rendered and ignores others.
    Vantor::Camera* other = MakeCamera(100, 100);
    other->sceneObject()->SetActive(true);
    RenderRecorder::Clear();
    other->Render();  // another camera's render
    second->Enable(false);
    made->Render();  // switched off
    EXPECT_TRUE(Copies().empty());
}

TEST_F(CameraEffectsTest, TheMaterialEffectCopiesThroughItsMaterialAndLerpsItsProperty) {
    auto effect = std::make_shared<CameraEffectMaterial>();
    const Vantor::Shader* replaced = Vantor::Shader::Register("Test/Replaced", {"_Lerp"});
    effect->effectMaterial = BlurMaterial();
    // A shader set beside the material replaces the material's own one, and it does so on the
    // authored object, as the next checks show.
    effect->effectMaterialShader = replaced;
    effect->effectMaterialLerp = "_Lerp";
    TestPostprocess* postprocess = Awake(effect, 100, 100);
    Vantor::Material* material = effect->EffectMaterial();
    EXPECT_EQ(material, effect->effectMaterial.get());  // the authored one, not a copy
    EXPECT_EQ(material->shader(), replaced);
    postprocess->Lerp(0.25f);
    EXPECT_FLOAT_EQ(material->GetFloat(Vantor::Shader::PropertyToID("_Lerp")), 0.25f);
    postprocess->Enable(false);
    postprocess->Lerp(0.75f);  // off: nothing
    EXPECT_FLOAT_EQ(material->GetFloat(Vantor::Shader::PropertyToID("_Lerp")), 0.25f);
    postprocess->Enable(true);
    RenderRecorder::Clear();
    // Runs the step directly, so the operations recorded are those of the effect and not of a
    // whole frame.
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0].materialObject, material);
    EXPECT_EQ(Copies()[0].pass, -1);

    // Only a shader: a new material on it; nothing: a plain copy.
    auto shaderOnly = std::make_shared<CameraEffectMaterial>();
    shaderOnly->effectMaterialShader = replaced;
    ASSERT_NE(shaderOnly->EffectMaterial(), nullptr);
    EXPECT_EQ(shaderOnly->EffectMaterial()->shader(), replaced);
    // Asking twice gives the same pointer, so the material is made once and kept. A new one for
    // each request would lose values set by Lerp.
    EXPECT_EQ(shaderOnly->EffectMaterial(), shaderOnly->EffectMaterial());
    auto none = std::make_shared<CameraEffectMaterial>();
    EXPECT_EQ(none->EffectMaterial(), nullptr);
    // There is no material to write to, so this call has to pass without effect.
    none->Lerp(1.0f);
    // Process needs just two textures, so the effect can be tested without a camera or component.
    RenderTexture pre(4, 4, 0, RenderTextureFormat::ARGB32), post(4, 4, 0, RenderTextureFormat::ARGB32);
    RenderRecorder::Clear();
    none->Process(&pre, &post);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0].materialObject, nullptr);
}

TEST_F(CameraEffectsTest, DualBlurGoesDownAndUpAtOneResolution) {
    auto effect = std::make_shared<CameraEffectDualBlur>();
    effect->effectMaterial = BlurMaterial();
    TestPostprocess* postprocess = Awake(effect);
    RenderTexture* pre = postprocess->tempPreTexture.get();
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    const auto copies = Copies();
    // Four blur copies and a final one. Going down uses pass 0 with grades 0 and 1, going up uses
    // pass 1 with grades 1 and 0, and the last copy writes the post texture without a material.
    ASSERT_EQ(copies.size(), 5u);
    const int32_t grade = CameraEffectDualBlur::MaterialGrade;
    const std::vector<std::pair<int32_t, int32_t>> expected = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Follows the chain: the first copy reads the pre texture, and each later one must read what
    // the copy before it wrote. A break would mean that a blur step was lost.
    const Vantor::Texture* source = pre;
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copies[i].pass, expected[i].first);
        ASSERT_TRUE(copies[i].material.has_value());
        // The grade is read from the material as recorded with the copy. One material object
        // serves all four steps, so its present value would show just the last grade.
        EXPECT_EQ(copies[i].material->GetInt(grade), expected[i].second);
        EXPECT_EQ(copies[i].source.texture, source);
        const auto* target = static_cast<const RenderTexture*>(copies[i].destination.texture);
        // The same descriptor as the pre texture means that no step changes the size, although the
        // passes are called down and up.
        EXPECT_EQ(target->descriptor(), pre->descriptor());
        source = target;
    }
    EXPECT_FALSE(copies[4].material.has_value());
    EXPECT_EQ(copies[4].source.texture, source);
    EXPECT_EQ(copies[4].destination.texture, postprocess->Texture());
    // Both checks are about cleaning up: the temporaries go back to the pool and the effect keeps
    // no pointers to them.
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 0);
    EXPECT_TRUE(effect->tempTextures.empty());

    effect->iterations = 0;
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    // Without iterations the chain is empty and the pre texture is copied straight to the post
    // texture, so the picture still gets through.
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0].source.texture, pre);
    EXPECT_EQ(Copies()[0].destination.texture, postprocess->Texture());
}

TEST_F(CameraEffectsTest, KawaseBlurEndsThroughItsPostMaterialOrAPlainCopy) {
    auto effect = std::make_shared<CameraEffectKawaseBlur>();
    effect->effectMaterial = BlurMaterial();
    TestPostprocess* postprocess = Awake(effect);
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    auto copies = Copies();
    // Two blur copies with grades 0 and 1, then the last one into the post texture.
    ASSERT_EQ(copies.size(), 3u);
    const int32_t grade = CameraEffectKawaseBlur::MaterialGrade;
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_EQ(copies[i].pass, -1);
        EXPECT_EQ(copies[i].material->GetInt(grade), i);
    }
    EXPECT_EQ(copies[2].materialObject, nullptr);
    // The last copy has to read the result of the second blur step, not the pre texture.
    EXPECT_EQ(copies[2].source.texture, copies[1].destination.texture);
    EXPECT_EQ(copies[2].destination.texture, postprocess->Texture());
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 0);

    effect->postMaterial = std::make_shared<Vantor::Material>();
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    copies = Copies();
    ASSERT_EQ(copies.size(), 3u);
    // With a post material the number of copies stays at three. It takes the place of the plain
    // last copy and adds no step.
    EXPECT_EQ(copies[2].materialObject, effect->postMaterial.get());

    effect->effectMaterial.reset();
    // The effect can hold a material in two places. Clearing just the first could leave it one to
    // blur with.
    effect->runtimeMaterial.reset();
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    copies = Copies();
    ASSERT_EQ(copies.size(), 1u);  // no blur material: only the last copy
    EXPECT_EQ(copies[0].source.texture, postprocess->tempPreTexture.get());
}

TEST_F(CameraEffectsTest, ComputeEffectsDispatchOverThePreTextureOrCopy) {
    auto shader = std::make_shared<Vantor::ComputeShader>();
    // The numbers are a kernel's group size in x, y and z, and the flag says whether the device
    // supports it. Flat has no group size in x and y, and Old is unsupported.
    shader->kernels.push_back({"Blur", 8, 8, 1, true, {}});
    shader->kernels.push_back({"Flat", 0, 0, 1, true, {}});
    shader->kernels.push_back({"Old", 8, 8, 1, false, {}});
    auto effect = std::make_shared<CameraEffectCompute>();
    effect->effectShader = shader;
    effect->effectShaderKernel = "Blur";
    effect->effectShaderPre = "_Input";
    effect->effectShaderPost = "_Output";
    effect->effectShaderLerp = "_Lerp";
    TestPostprocess* postprocess = Awake(effect);
    EXPECT_EQ(postprocess->Identity(), "Compute");
    RenderTexture* pre = postprocess->tempPreTexture.get();
    RenderTexture* post = postprocess->Texture();
    // Switched off on purpose: a compute shader can write only to a texture that allows random
    // writes, so the effect must switch it on before it dispatches.
    post->SetEnableRandomWrite(false);

    struct Case {
        const char* kernel;
        int32_t groupsX, groupsY;
    };
    // The textures are 540 by 960. Groups of 8 give 540 / 8 = 67.5, cut to 67, and 960 / 8 = 120.
    // A group size of 0 counts as 1, which gives 540 by 960 and avoids a division by zero.
    for (const Case& c : {Case{"Blur", 67, 120}, Case{"Flat", 540, 960}}) {
        SCOPED_TRACE(c.kernel);
        effect->effectShaderKernel = c.kernel;
        RenderRecorder::Clear();
        postprocess->EffectProcess(CameraEffect::Type::EndFrame);
        const auto& ops = RenderRecorder::Operations();
        // The dispatch is the single operation: the shader writes the post texture itself, so no
        // copy may follow.
        ASSERT_EQ(ops.size(), 1u);
        EXPECT_EQ(ops[0].kind, RenderOperation::Kind::Dispatch);
        EXPECT_EQ(ops[0].kernel, c.kernel);
        EXPECT_EQ(ops[0].groupsX, c.groupsX);
        EXPECT_EQ(ops[0].groupsY, c.groupsY);
        EXPECT_EQ(ops[0].groupsZ, 1);
        const int32_t kernel = shader->FindKernel(c.kernel);
        EXPECT_EQ(shader->GetTexture(kernel, "_Input"), pre);
        EXPECT_EQ(shader->GetTexture(kernel, "_Output"), post);
        EXPECT_TRUE(post->enableRandomWrite());
    }
    // The kernel is looked up again only when its name changes.
    const int32_t finds = shader->FindKernelCount();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    EXPECT_EQ(shader->FindKernelCount(), finds);

    postprocess->Lerp(0.5f);
    EXPECT_FLOAT_EQ(shader->GetFloat("_Lerp"), 0.5f);

    // An unsupported kernel, a missing one and a device without compute shaders copy.
    for (const char* kernel : {"Old", "Missing"}) {
        effect->effectShaderKernel = kernel;
        RenderRecorder::Clear();
        postprocess->EffectProcess(CameraEffect::Type::EndFrame);
        ASSERT_EQ(Copies().size(), 1u);
        // One operation in total, and it is a copy, so no dispatch was tried before falling back.
        EXPECT_EQ(RenderRecorder::Operations().size(), 1u);
    }
    effect->effectShaderKernel = "Blur";
    // The kernel is a good one again, so the copy that follows is due to the device alone.
    Graphics::SetComputeShaders(false);
    RenderRecorder::Clear();
    postprocess->EffectProcess(CameraEffect::Type::EndFrame);
    ASSERT_EQ(RenderRecorder::Operations().size(), 1u);
    EXPECT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0].source.texture, pre);
    EXPECT_EQ(Copies()[0].destination.texture, post);
    postprocess->Lerp(0.9f);  // without compute shaders the value is not set
    EXPECT_FLOAT_EQ(shader->GetFloat("_Lerp"), 0.5f);
}

TEST_F(CameraEffectsTest, TryEffectGivesTheFirstOfAnIdentity) {
    // One effect object is shared by two components, so both have the same identity and the order
    // of adding has to decide.
    auto blur = std::make_shared<CameraEffectMaterial>();
    blur->effectIdentity = "blur";
    Vantor::Camera* made = MakeCamera(100, 100);
    TestPostprocess* first = AddEffect(made, blur);
    TestPostprocess* second = AddEffect(made, blur);
    TestPostprocess* plain = AddEffect(made, nullptr);
    made->sceneObject()->SetActive(true);
    CameraPostprocess* found = nullptr;
    ASSERT_TRUE(CameraPostprocess::TryEffect(made, "blur", found));
    EXPECT_EQ(found, first);
    // The search leaves the components of the camera in a static list, in the order they were
    // added. The list is scratch space that the next search fills anew.
    EXPECT_EQ(CameraPostprocess::TempComponents(),
              (std::vector<CameraPostprocess*>{first, second, plain}));
    // A component without an effect answers to the identity "Effect", so it can be found although
    // nothing was assigned.
    ASSERT_TRUE(CameraPostprocess::TryEffect(made, "Effect", found));
    EXPECT_EQ(found, plain);
    // Identities are compared with regard to case, so "Blur" does not find "blur". The miss also
    // resets the pointer left from the search before.
    EXPECT_FALSE(CameraPostprocess::TryEffect(made, "Blur", found));
    EXPECT_EQ(found, nullptr);
    // A null camera counts as a miss, and the list is emptied so that it holds no components of
    // the last camera.
    EXPECT_FALSE(CameraPostprocess::TryEffect(nullptr, "blur", found));
    EXPECT_TRUE(CameraPostprocess::TempComponents().empty());
}

class CameraMeshScreenTest : public CameraEffectsTest {
protected:
    // The object stays inactive until position, mesh filter and facing are set, because the screen
    // may need them when it wakes.
    CameraMeshScreen* MakeScreen(bool facing, Vector3 position) {
        Vantor::SceneObject* object = Make("Screen");
        object->SetActive(false);
        object->transform()->SetPosition(position);
        object->AddComponent<Vantor::MeshFilter>();
        auto* screen = object->AddComponent<CameraMeshScreen>();
        screen->facing = facing;
        object->SetActive(true);
        return screen;
    }
};

TEST_F(CameraMeshScreenTest, TheQuadSpansTheViewOnceTheFrameEnds) {
    MakeController();  // 4 × 4 units seen from 10 above the ground
    for (bool facing : {true, false}) {
        SCOPED_TRACE(facing);
        CameraMeshScreen* screen = MakeScreen(facing, {0, 0, 0});
        // With facing off the screen doesn't turn itself, so the test lays it flat towards the
        // camera by hand.
        if (!facing) screen->transform()->SetRotation(Vantor::Quaternion::Euler(-90, 0, 0));  // faces the camera
        // The quad is shaped at the end of a frame, so its vertices are read after a step.
        Player::Step();
        EXPECT_EQ(screen->GetComponent<Vantor::MeshFilter>()->sharedMesh(), screen->quadMesh);
        const auto& vertices = screen->quadMesh->vertices();
        ASSERT_EQ(vertices.size(), 4u);
        // Left-bottom, right-bottom, left-top, right-top of the view on the ground, in local space.
        const std::vector<Vector3> world = {{-2, 0, -2}, {2, 0, -2}, {-2, 0, 2}, {2, 0, 2}};
        // The vertices are in local space and the two rounds differ in rotation, so they are
        // compared in world space, where the corners have to be the same.
        for (size_t i = 0; i < 4; ++i) ExpectNear(screen->transform()->TransformPoint(vertices[i]), world[i]);
        // Bounds as wide as a float can hold keep the mesh from being culled when its vertices
        // move with the view.
        EXPECT_EQ(screen->quadMesh->bounds().size().x, std::numeric_limits<float>::max());
        // Removes this round's screen so that the next one is alone with the camera.
        Vantor::Object::DestroyImmediate(screen->sceneObject());
    }
}

TEST_F(CameraMeshScreenTest, APlaneBehindTheCameraKeepsThePreviousVertices) {
    MakeController();
    CameraMeshScreen* screen = MakeScreen(false, {0, 0, 0});
    screen->transform()->SetRotation(Vantor::Quaternion::Euler(-90, 0, 0));
    Player::Step();
    // Kept by value, because the mesh would change this list along with its own if the quad were
    // reshaped.
    const std::vector<Vector3> spanned = screen->quadMesh->vertices();
    // Above the camera looking down: the corner rays never reach the object's plane.
    screen->transform()->SetPosition({0, 20, 0});
    Player::Step();
    EXPECT_EQ(screen->quadMesh->vertices(), spanned);
    // The move counts as dealt with even though no vertices changed, so it doesn't ask for a new
    // attempt on each later frame.
    EXPECT_FALSE(screen->transform()->hasChanged());
}

TEST_F(CameraMeshScreenTest, AQuadNotOfFourVerticesIsLeftAsItIsWithAWarning) {
    DevCapture capture;
    MakeController();
    CameraMeshScreen* screen = MakeScreen(true, {0, 0, 0});
    // The screen first gets a regular quad, which the triangle then replaces.
    Player::Step();
    auto triangle = std::make_shared<Vantor::Mesh>("Triangle");
    triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    screen->quadMesh = triangle;
    // Called directly, so that the test makes one attempt and can expect exactly one warning.
    screen->Reshape(controller);
    EXPECT_EQ(triangle->vertices(), (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}));
    // The warning may still be waiting on the main thread, and the capture would miss it without
    // this.
    Vantor::MainThread::Drain();
    int warnings = 0;
    for (const auto& text : capture.Texts())
        if (text.find("Check sprite:<Triangle>") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
}

TEST_F(CameraMeshScreenTest, OneSubscriptionWhateverTheEnableCountAndOnlyWhileEnabled) {
    MakeController();
    // The controller or others may have subscribed already, so the test compares with this number
    // and not with zero.
    const size_t before = CameraVantor::OnChange.Count();
    CameraMeshScreen* screen = MakeScreen(true, {0, 0, 0});
    // Switches the screen off and on three times. If disabling did not unsubscribe, these rounds
    // and the first enabling would add up to four subscriptions.
    for (int i = 0; i < 3; ++i) {
        screen->SetEnabled(false);
        screen->SetEnabled(true);
    }
    EXPECT_EQ(CameraVantor::OnChange.Count(), before + 1);
    Player::Step();
    screen->SetEnabled(false);
    EXPECT_EQ(CameraVantor::OnChange.Count(), before);
    // A camera change reshapes an enabled screen at once.
    screen->SetEnabled(true);
    Player::Step();
    // The height goes from 4 to 8, so the half height goes from 2 to 4 and the right-top corner
    // moves from (2, 0, 2) to (4, 0, 4). No step follows, which shows that the change event
    // reshapes the quad without waiting for the end of the frame.
    controller->OrthographicHeight(8.0f);  // the view doubles
    ExpectNear(screen->transform()->TransformPoint(screen->quadMesh->vertices()[3]), {4, 0, 4});
}

}  // namespace
}  // namespace Quorvik::Engine
