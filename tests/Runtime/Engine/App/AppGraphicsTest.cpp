#include "Runtime/Engine/App/AppGraphics.h"

#include <gtest/gtest.h>

namespace Quorvik::Engine {
namespace {

using Vantor::GraphicsFormat;
using Vantor::RenderTextureFormat;

TEST(AppGraphicsTest, FormatQueriesAskTheGraphicsSystemEachTime) {
    App::AppGraphics graphics(false, false);
    Vantor::Graphics::SetRenderTextureFormats({RenderTextureFormat::ARGB32});
    Vantor::Graphics::SetRandomWriteFormats({});
    Vantor::Graphics::SetRenderFormats({GraphicsFormat::R8G8B8A8_UNorm});
    EXPECT_TRUE(graphics.SupportRenderTexture(RenderTextureFormat::ARGB32));
    EXPECT_FALSE(graphics.SupportRenderTexture(RenderTextureFormat::ARGBFloat));
    EXPECT_FALSE(graphics.SupportRenderRandom(RenderTextureFormat::ARGB32));
    EXPECT_TRUE(graphics.SupportFormatRender(GraphicsFormat::R8G8B8A8_UNorm));
    EXPECT_FALSE(graphics.SupportFormatRender(GraphicsFormat::R32G32B32A32_SFloat));

    // A device change is seen by the same facts object.
    Vantor::Graphics::SetRenderTextureFormats({RenderTextureFormat::ARGBFloat});
    Vantor::Graphics::SetRandomWriteFormats({RenderTextureFormat::ARGB32});
    EXPECT_FALSE(graphics.SupportRenderTexture(RenderTextureFormat::ARGB32));
    EXPECT_TRUE(graphics.SupportRenderTexture(RenderTextureFormat::ARGBFloat));
    EXPECT_TRUE(graphics.SupportRenderRandom(RenderTextureFormat::ARGB32));
    Vantor::Graphics::Reset();
    EXPECT_TRUE(graphics.SupportRenderTexture(RenderTextureFormat::ARGB32));
}

}  // namespace
}  // namespace Quorvik::Engine
