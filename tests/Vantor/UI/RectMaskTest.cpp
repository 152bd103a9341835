/*
 * Checks how masks reach the objects below them and how a canvas renderer keeps its mesh and
 * material slots. A rectangle mask holds the clippables added to it, and the global clipping pass
 * then gives each of them the clip rectangle, the softness and the cull call. Switching a mask on
 * or off tells the objects below to look for their mask again. Stencil masks are not listed
 * anywhere here but counted along the parents.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "Vantor/UI/Mask.h"
#include "Vantor/UI/MaskUtilities.h"
#include "Vantor/UI/RectMask2D.h"
#include "Vantor/UI/RectTransform.h"

namespace Vantor {
namespace {

// A clippable that writes down what its mask tells it.
class Note : public Cloneable<Note, Behaviour>, public IClippable, public IMaskable {
public:
    std::vector<std::string> heard;
    SceneObject* clippableObject() override { return sceneObject(); }
    // Null when the object has a plain transform instead of a rectangle.
    RectTransform* clippableRect() override { return dynamic_cast<RectTransform*>(transform()); }
    void RecalculateClipping() override { heard.push_back("reclip"); }
    void Cull(Rect rect, bool valid) override { heard.push_back("cull " + std::to_string(rect.width) + (valid ? " valid" : "")); }
    void SetClipRect(Rect, bool valid) override { heard.push_back(valid ? "clip" : "unclip"); }
    void SetClipSoftness(Vector2 softness) override { heard.push_back("soft " + std::to_string(softness.x)); }
    void RecalculateMasking() override { heard.push_back("remask"); }
};

class RectMaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        SceneManager::SetActiveScene(SceneManager::CreateScene("UI"));
    }
    void TearDown() override { Player::Reset(); }

    // Makes an object with a rectangle of the given size; a null parent puts it at the root.
    // Inside the tests this name hides the type Rect, which is why they write Vantor::Rect.
    SceneObject* Rect(const char* name, SceneObject* parent, Vector2 size) {
        auto* object = SceneObject::Create<RectTransform>(name, parent != nullptr ? parent->transform() : nullptr);
        static_cast<RectTransform*>(object->transform())->SetSizeDelta(size);
        return object;
    }
};

TEST_F(RectMaskTest, TheClippingPassTellsEachClippableTheMasksCanvasRectangle) {
    auto* canvas = Rect("Canvas", nullptr, {1000, 1000});
    canvas->AddComponent<Canvas>();
    canvas->transform()->SetLocalScale({2, 2, 1});
    auto* viewport = Rect("Viewport", canvas, {100, 50});
    auto* mask = viewport->AddComponent<RectMask2D>();
    mask->softness = {3, 0};
    auto* child = Rect("Child", viewport, {10, 10});
    auto* note = child->AddComponent<Note>();
    EXPECT_EQ(MaskUtilities::GetRectMaskForClippable(note), mask);
    // The canvas's scale of 2 does not show: in world units the rectangle would be 200 by 100, in
    // canvas space it stays 100 by 50 around the centre.
    EXPECT_EQ(mask->canvasRect(), Vantor::Rect(-50, -25, 100, 50));  // in the canvas's own space
    mask->AddClippable(note);
    mask->AddClippable(note);  // once
    ClipperRegistry::Cull();
    // Each message appears once although the note was added twice. The order is clip, softness,
    // cull, and the numbers have six decimals because of std::to_string.
    EXPECT_EQ(note->heard, (std::vector<std::string>{"clip", "soft 3.000000", "cull 100.000000 valid"}));
    mask->RemoveClippable(note);
    note->heard.clear();
    ClipperRegistry::Cull();
    // Once removed, the clippable is left out of the next pass.
    EXPECT_TRUE(note->heard.empty());
}

TEST_F(RectMaskTest, SwitchingMasksTellsTheObjectsBelow) {
    auto* viewport = Rect("Viewport", nullptr, {100, 50});
    auto* child = Rect("Child", viewport, {10, 10});
    auto* note = child->AddComponent<Note>();
    auto* mask = viewport->AddComponent<RectMask2D>();  // enabling tells the clippables below
    // The child existed before the mask, so it learns of the mask only through this message.
    EXPECT_EQ(note->heard, std::vector<std::string>{"reclip"});
    mask->AddClippable(note);
    mask->SetEnabled(false);
    // A disabled mask is no longer found and has let go of its clippables, which must then find
    // another mask or none.
    EXPECT_EQ(MaskUtilities::GetRectMaskForClippable(note), nullptr);
    EXPECT_TRUE(mask->clippables().empty());
    EXPECT_EQ(note->heard.back(), "reclip");
    note->heard.clear();
    auto* stencil = viewport->AddComponent<Mask>();
    // Stencil masks send "remask" and not "reclip", so each kind of mask triggers only its own
    // recalculation.
    EXPECT_EQ(note->heard, std::vector<std::string>{"remask"});
    EXPECT_EQ(MaskUtilities::GetStencilDepth(child->transform(), nullptr), 1);
    Rect("Outer", nullptr, {1, 1})->AddComponent<Mask>();
    viewport->transform()->SetParent(SceneObject::Find("Outer")->transform());
    // One for the viewport's mask and one for Outer's, now above it.
    EXPECT_EQ(MaskUtilities::GetStencilDepth(child->transform(), nullptr), 2);
    // The walk up ends at the given transform and still counts the mask on it, but not Outer's
    // above it.
    EXPECT_EQ(MaskUtilities::GetStencilDepth(child->transform(), viewport->transform()), 1);
    stencil->SetEnabled(false);
    // The viewport's mask is disabled and no longer counts; Outer's remains.
    EXPECT_EQ(MaskUtilities::GetStencilDepth(child->transform(), nullptr), 1);
}

TEST_F(RectMaskTest, ACanvasRendererHoldsAMeshAndMaterialSlots) {
    auto* object = Rect("Model", nullptr, {10, 10});
    auto* renderer = object->AddComponent<CanvasRenderer>();
    Mesh mesh;
    auto material = std::make_shared<Material>("A", nullptr);
    renderer->SetMesh(&mesh);
    renderer->SetMaterialCount(3);
    renderer->SetMaterial(material, 2);
    // Setting a slot does not add slots: with a count of 3 the valid indices are 0 to 2. Reading
    // past the end gives null.
    renderer->SetMaterial(material, 5);  // out of range: nothing
    EXPECT_EQ(renderer->materialCount(), 3);
    EXPECT_EQ(renderer->GetMaterial(0), nullptr);
    EXPECT_EQ(renderer->GetMaterial(2), material);
    EXPECT_EQ(renderer->GetMaterial(7), nullptr);
    renderer->Clear();
    EXPECT_EQ(renderer->GetMesh(), nullptr);
    EXPECT_EQ(renderer->materialCount(), 0);
    renderer->SetMaterial(material);
    // Without an index the call makes the first slot itself, from 0 to 1, and a null material
    // takes it away again.
    EXPECT_EQ(renderer->materialCount(), 1);
    renderer->SetMaterial(nullptr);
    EXPECT_EQ(renderer->materialCount(), 0);
}

}  // namespace
}  // namespace Vantor
