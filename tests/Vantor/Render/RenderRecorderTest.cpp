#include "Vantor/Render/RenderRecorder.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Render/Camera.h"
#include "Vantor/Render/CommandBuffer.h"
#include "Vantor/Render/ComputeShader.h"
#include "Vantor/Render/Graphics.h"
#include "Vantor/Render/RenderTexture.h"
#include "tests/Vantor/Core/PlayerFixture.h"

namespace Vantor {
namespace {

class RenderRecorderTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Reset();
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the render state goes first, while the base fixture is still
        // up.
        Reset();
        PlayerFixture::TearDown();
    }
    static void Reset() {
        Graphics::Reset();
        RenderRecorder::Clear();
        RenderTexture::ResetAll();
    }
};

TEST_F(RenderRecorderTest, RenderTexturesKeepSizeFormatAndRandomWriteAndCreateOnlyWhenSupported) {
    RenderTexture texture(540, 960, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(texture.width(), 540);
    EXPECT_EQ(texture.height(), 960);
    EXPECT_EQ(texture.format(), RenderTextureFormat::ARGB32);
    EXPECT_FALSE(texture.enableRandomWrite());
    // Random write is chosen before Create, since support is judged for the format and this flag
    // together.
    texture.SetEnableRandomWrite(true);
    EXPECT_TRUE(texture.Create());
    EXPECT_TRUE(texture.IsCreated());
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());

    // A refused Create is reported by its false result. Here the format alone is enough to refuse.
    RenderTexture unsupported(4, 4, 0, RenderTextureFormat::ARGBFloat);
    EXPECT_FALSE(unsupported.Create());
    RenderTexture noRandom(4, 4, 0, RenderTextureFormat::RGB565);
    noRandom.SetEnableRandomWrite(true);
    EXPECT_FALSE(noRandom.Create());  // random write is not supported for that format
    // A zero width is refused even though the format is one that was created above.
    RenderTexture empty(0, 4, 0, RenderTextureFormat::ARGB32);
    EXPECT_FALSE(empty.Create());
}

TEST_F(RenderRecorderTest, TemporaryTexturesComeBackToThePool) {
    RenderTextureDescriptor descriptor{8, 8, RenderTextureFormat::ARGB32, 0, false};
    RenderTexture* a = RenderTexture::GetTemporary(descriptor);
    RenderTexture* b = RenderTexture::GetTemporary(descriptor);
    EXPECT_NE(a, b);
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 2);
    RenderTexture::ReleaseTemporary(a);
    // Releasing null is allowed and does not lower the count, which drops from 2 to 1 for texture
    // a alone.
    RenderTexture::ReleaseTemporary(nullptr);
    EXPECT_EQ(RenderTexture::TemporaryInUse(), 1);
    // An equal descriptor gets the released texture back, so a pointer kept after ReleaseTemporary
    // may come to refer to somebody else's texture.
    EXPECT_EQ(RenderTexture::GetTemporary(descriptor), a);  // reused
    // The pool goes by descriptor: b is 8 wide and still handed out, so a request for 16 gets a
    // different texture.
    descriptor.width = 16;
    EXPECT_NE(RenderTexture::GetTemporary(descriptor), b);
}

TEST_F(RenderRecorderTest, CopiesKeepTheMaterialAsItWasAndThePass) {
    RenderTexture pre(4, 4, 0, RenderTextureFormat::ARGB32);
    RenderTexture post(4, 4, 0, RenderTextureFormat::ARGB32);
    Material material("Blur", nullptr);
    const int32_t grade = Shader::PropertyToID("_Grade");
    material.SetInt(grade, 1);
    Graphics::Blit(&pre, &post, &material, 0);
    // Changed after the first blit to show that the operation holds a copy of the material's
    // values. Its entry still reads 1, while materialObject points at the live material, which now
    // reads 2.
    material.SetInt(grade, 2);
    Graphics::Blit(&pre, &post);
    Graphics::ClearRenderTarget(&post, Color::black);
    const auto& ops = RenderRecorder::Operations();
    ASSERT_EQ(ops.size(), 3u);
    EXPECT_EQ(ops[0].source.texture, &pre);
    EXPECT_EQ(ops[0].destination.texture, &post);
    EXPECT_EQ(ops[0].materialObject, &material);
    ASSERT_TRUE(ops[0].material.has_value());
    EXPECT_EQ(ops[0].material->GetInt(grade), 1);
    EXPECT_EQ(ops[0].pass, 0);
    // A blit without a material leaves the optional empty, so check has_value before reading it.
    EXPECT_FALSE(ops[1].material.has_value());
    EXPECT_EQ(ops[2].kind, RenderOperation::Kind::Clear);
    EXPECT_EQ(ops[2].color, Color::black);
}

TEST_F(RenderRecorderTest, ComputeKernelsByNameWithGroupSizesAndDispatches) {
    ComputeShader shader;
    // A kernel's index is its place in this list. The three numbers are its thread group sizes,
    // and the flag after them says whether it is supported.
    shader.kernels.push_back({"Blur", 16, 8, 1, true, {}});
    shader.kernels.push_back({"Old", 8, 8, 1, false, {}});
    EXPECT_EQ(shader.FindKernel("Blur"), 0);
    EXPECT_EQ(shader.FindKernel("None"), -1);
    EXPECT_TRUE(shader.IsSupported(0));
    EXPECT_FALSE(shader.IsSupported(1));
    // FindKernel gives -1 for an unknown name, and IsSupported takes that value and answers false,
    // so the two can be chained.
    EXPECT_FALSE(shader.IsSupported(-1));
    uint32_t x = 0, y = 0, z = 0;
    shader.GetKernelThreadGroupSizes(0, x, y, z);
    EXPECT_EQ(x, 16u);
    EXPECT_EQ(y, 8u);
    EXPECT_EQ(z, 1u);
    RenderTexture input(4, 4, 0, RenderTextureFormat::ARGB32);
    shader.SetTexture(0, "_Input", &input);
    EXPECT_EQ(shader.GetTexture(0, "_Input"), &input);
    // A name that was never bound reads as null.
    EXPECT_EQ(shader.GetTexture(0, "_Output"), nullptr);
    shader.SetFloat("_Lerp", 0.5f);
    EXPECT_FLOAT_EQ(shader.GetFloat("_Lerp"), 0.5f);
    shader.Dispatch(0, 3, 4, 1);
    // An index past the two kernels is ignored and records nothing, so the list below holds one
    // operation.
    shader.Dispatch(5, 1, 1, 1);  // no such kernel
    ASSERT_EQ(RenderRecorder::Operations().size(), 1u);
    const auto& dispatch = RenderRecorder::Operations()[0];
    EXPECT_EQ(dispatch.kind, RenderOperation::Kind::Dispatch);
    EXPECT_EQ(dispatch.kernel, "Blur");
    EXPECT_EQ(dispatch.groupsX, 3);
    EXPECT_EQ(dispatch.groupsY, 4);
    EXPECT_EQ(dispatch.groupsZ, 1);
    EXPECT_TRUE(Graphics::SupportsComputeShaders());
    // The switch is static and outlasts this test, so the fixture's Graphics::Reset matters to
    // those that follow.
    Graphics::SetComputeShaders(false);
    EXPECT_FALSE(Graphics::SupportsComputeShaders());
}

TEST_F(RenderRecorderTest, CamerasRunTheirBuffersAndTellAfterRender) {
    SceneObject* object = SceneObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    CommandBuffer grab;
    grab.name = "Blur";
    // Commands are only stored in the buffer at this point. The number 7 is the caller's own id,
    // which ties the request, the blit and the release together.
    grab.GetTemporaryRT(7, 10, 20, 0, FilterMode::Bilinear);
    grab.Blit(BuiltinRenderTextureType::CurrentActive, RenderTargetIdentifier::Temporary(7));
    grab.ReleaseTemporaryRT(7);
    ASSERT_EQ(grab.Commands().size(), 3u);
    EXPECT_EQ(grab.Commands()[0].kind, CommandBuffer::Command::Kind::GetTemporary);
    EXPECT_EQ(grab.Commands()[0].width, 10);
    EXPECT_EQ(grab.Commands()[1].destination, RenderTargetIdentifier::Temporary(7));
    camera->AddCommandBuffer(CameraEvent::AfterImageEffects, &grab);
    EXPECT_EQ(camera->commandBufferCount(), 1);
    std::vector<Camera*> rendered;
    // The event is static and the handler captures a local by reference, so it has to be removed
    // before the test returns.
    auto handle = Camera::onPostRender.Add([&](Camera* which) { rendered.push_back(which); });
    camera->Render();
    // The second render runs without the buffer, yet still raises the event. That is why two
    // cameras are noted below but just one operation is recorded.
    camera->RemoveCommandBuffer(CameraEvent::AfterImageEffects, &grab);
    camera->Render();
    Camera::onPostRender.Remove(handle);
    EXPECT_EQ(rendered, (std::vector<Camera*>{camera, camera}));
    ASSERT_EQ(RenderRecorder::Operations().size(), 1u);
    // Running a buffer is recorded as a single Execute entry under the buffer's name, not as one
    // entry for each of its three commands.
    EXPECT_EQ(RenderRecorder::Operations()[0].kind, RenderOperation::Kind::Execute);
    EXPECT_EQ(RenderRecorder::Operations()[0].buffer, "Blur");
    EXPECT_EQ(camera->commandBufferCount(), 0);
    grab.Dispose();
    // A disposed buffer ignores further commands, so its list stays empty.
    grab.ReleaseTemporaryRT(7);
    EXPECT_TRUE(grab.Commands().empty());
    Object::DestroyImmediate(object);
}

}  // namespace
}  // namespace Vantor
