/*
 * Checks small interface components that hand the state of an element on to something else: a box
 * collider, an animation, a text or image colour, a layout, or a mesh. Many objects are built
 * inactive, receive their parts and fields and are then activated, since these components read
 * them when they wake. The tests also separate what happens at once, such as a resize or a change
 * of alpha, from what waits for the next update. Events and layout marks are static and are
 * emptied after each test. A derived fixture adds a group of rows and a log of how many became
 * shown or hidden.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/GUI/GUIAnimation.h"
#include "Runtime/Engine/GUI/GUIAnimator.h"
#include "Runtime/Engine/GUI/GUIAnimatorColor.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUIEffectFlow.h"
#include "Runtime/Engine/GUI/GUIGroup.h"
#include "Runtime/Engine/GUI/GUIImage.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Physics/Collider.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Graphic.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/LayoutGroup.h"
#include "Vantor/UI/LayoutRebuilder.h"
#include "Vantor/UI/RichText.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Vantor::Vector2;
using Vantor::Vector3;

class GUIWidgetsTest : public GUIFixture {
protected:
    void TearDown() override {
        GUIText::OnChange().Clear();
        GUIPool::OnChange().Clear();
        Vantor::LayoutRebuilder::Reset();
        GUIFixture::TearDown();
    }

    // The cast isn't checked, so pass just objects made by UI, whose transform is a rectangle.
    Vantor::RectTransform* Rect(Vantor::SceneObject* object) {
        return static_cast<Vantor::RectTransform*>(object->transform());
    }
    bool Logged(const std::string& text) {
        for (const auto& line : capture->Texts())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // A blocker of 40 by 20 around its centre, built inactive so that awake sees its collider.
    GUICollider* Blocker(Vantor::SceneObject* parent = nullptr, bool hidden = false) {
        auto* object = UI("Blocker", parent);
        object->SetActive(false);
        Rect(object)->SetSizeDelta(Vector2(40, 20));
        // The alpha is set before the object wakes, so a hidden blocker has never been visible.
        if (hidden) object->AddComponent<Vantor::CanvasGroup>()->SetAlpha(0.0f);
        auto* box = object->AddComponent<Vantor::BoxCollider>();
        auto* collider = object->AddComponent<GUICollider>();
        collider->boxCollider = box;
        collider->centerZ = 2.0f;
        // A negative depth, so that the tests can see it limited to 0.
        collider->sizeZ = -1.0f;
        object->SetActive(true);
        return collider;
    }
};

TEST_F(GUIWidgetsTest, AColliderTakesTheSizeOfItsRectangle) {
    auto* collider = Blocker();
    Vantor::BoxCollider* box = collider->BoxCollider();
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(box->size(), Vector3(40, 20, 0));  // a negative depth gives 0
    EXPECT_EQ(box->center(), Vector3(0, 0, 2));
    // A size that doesn't fit the rectangle serves as a mark: if the next update wrote the
    // collider again, the mark would be gone.
    box->SetSize(Vector3(1, 1, 1));
    Frame();  // the rectangle did not change: the collider is left alone
    EXPECT_EQ(box->size(), Vector3(1, 1, 1));
    Rect(collider->sceneObject())->SetSizeDelta(Vector2(-10, 30));  // a resize is taken at once
    // The width of -10 is limited to 0, while the height of 30 is taken as it is.
    EXPECT_EQ(box->size(), Vector3(0, 30, 0));
    EXPECT_EQ(box->center(), Vector3(0, 0, 2));
    Rect(collider->sceneObject())->SetPivot(Vector2(0, 0));  // moves the rectangle, same size
    EXPECT_EQ(box->center(), Vector3(0, 0, 2));
    Frame();  // the next update sees the moved rectangle
    // With its pivot at the corner the rectangle runs from 0 to -10 and from 0 to 30, so its
    // centre is (-5, 15). The depth offset of 2 is kept.
    EXPECT_EQ(box->center(), Vector3(-5, 15, 2));
    // The remembered rectangle keeps the negative width; the limit applies to the collider's size
    // alone.
    EXPECT_EQ(collider->LastRect(), Vantor::Rect(0, 0, -10, 30));
}

TEST_F(GUIWidgetsTest, AHiddenLayersBlockerHasItsColliderOff) {
    auto* layer = UI("Layer");
    auto* group = layer->AddComponent<Vantor::CanvasGroup>();
    auto* collider = Blocker(layer);
    Vantor::BoxCollider* box = collider->BoxCollider();
    EXPECT_TRUE(box->enabled());
    // The group is on the parent, and the change reaches the blocker without a frame in between.
    group->SetAlpha(0.0f);
    EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(collider->enabled());  // the component stays on the object
    group->SetAlpha(1.0f);
    EXPECT_TRUE(box->enabled());
    auto* hidden = Blocker(nullptr, true);  // hidden from the start: switched off when it woke
    EXPECT_FALSE(hidden->BoxCollider()->enabled());
}

TEST_F(GUIWidgetsTest, SetupAddsTheBoxColliderAndSizesIt) {
    auto* object = UI("Blocker");
    Rect(object)->SetSizeDelta(Vector2(8, 6));
    auto* collider = object->AddComponent<GUICollider>();
    // Works on a live object that has no box yet: adds one, sizes it from the rectangle and keeps
    // the reference.
    collider->EditorSetupCollider();
    auto* box = object->GetComponent<Vantor::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), Vector3(8, 6, 0));
    EXPECT_EQ(collider->BoxCollider(), box);
    EXPECT_TRUE(Logged("Editor - EditorSetupCollider"));
    // A second call must find the existing box and not add another.
    collider->EditorSetupCollider();
    EXPECT_EQ(object->GetComponents<Vantor::BoxCollider>().size(), 1u);
}

TEST_F(GUIWidgetsTest, AnAnimationFollowsTheElement) {
    auto* object = UI("Animated");
    object->SetActive(false);
    auto* group = object->AddComponent<Vantor::CanvasGroup>();
    // Hidden before it wakes, so the animation must be switched off although the component itself
    // is enabled.
    group->SetAlpha(0.0f);
    auto* animation = object->AddComponent<CurveAnimation>();
    auto* element = object->AddComponent<GUIAnimation>();
    element->animator = animation;
    object->SetActive(true);
    EXPECT_FALSE(animation->enabled());  // off when it woke, never shown
    group->SetAlpha(1.0f);
    EXPECT_TRUE(animation->enabled());
    // Switching off the element takes the animation with it, even though the group is still
    // visible.
    element->SetEnabled(false);
    EXPECT_FALSE(animation->enabled());
}

TEST_F(GUIWidgetsTest, AnAnimatorRestartsItsStateOrResetsItsPoseOnEveryEnable) {
    auto* object = UI("Animated");
    object->SetActive(false);
    auto* animator = object->AddComponent<Vantor::Animator>();
    animator->AddState(0, "Open", 1.0f);
    auto* withState = object->AddComponent<GUIAnimator>();
    withState->animator = animator;
    withState->state = Vantor::Animator::StringToHash("Open");
    object->SetActive(true);
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, withState->state);
    // Moves the state away from its start; otherwise the restart checked below couldn't be told
    // from a state that simply went on.
    animator->Step(0.5f);
    withState->SetEnabled(false);
    EXPECT_FALSE(animator->enabled());
    Vantor::Player::Step();
    withState->SetEnabled(true);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);  // from its start

    withState->state = 0;  // no state: the default pose each time
    // Two rounds show that the pose is reset on every enable and not just on the first.
    for (int enable = 1; enable <= 2; ++enable) {
        withState->SetEnabled(false);
        Vantor::Player::Step();
        withState->SetEnabled(true);
        EXPECT_EQ(animator->rebinds(), enable);
        // A hash of 0 means that no state was started after the reset.
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    }
}

TEST_F(GUIWidgetsTest, AnAnimatedColourGoesToTheTextBeforeTheImage) {
    // Carries a text and an image together, to show which of them gets the colour.
    auto* both = UI("Both");
    auto* rich = both->AddComponent<Vantor::RichText>();
    rich->SetText("ab");
    both->AddComponent<GUIText>();
    auto* image = both->AddComponent<Vantor::Image>();
    both->AddComponent<GUIImage>();
    auto* onlyImage = UI("Image");
    auto* plain = onlyImage->AddComponent<Vantor::Image>();
    onlyImage->AddComponent<GUIImage>();
    auto* neither = UI("Neither");

    auto* object = UI("Colour");
    object->SetActive(false);
    auto* animator = object->AddComponent<Vantor::Animator>();
    auto* colour = object->AddComponent<GUIAnimatorColor>();
    colour->target = Rect(both);
    object->SetActive(true);
    colour->color = Vantor::Color(0.2f, 0.4f, 0.6f, 1.0f);
    // The field alone changes nothing yet; the colour is passed on when the animator has applied
    // its values, even with a step of no time.
    animator->Step(0.0f);  // the animator applied its values
    // The channels are exact in eight bits: 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153.
    EXPECT_EQ(rich->meshInfo()[0].colors[0], Vantor::Color(51 / 255.0f, 102 / 255.0f, 153 / 255.0f, 1.0f));
    EXPECT_EQ(image->color(), Vantor::Color::white);

    colour->target = Rect(onlyImage);
    colour->SetColor(Vantor::Color(0.5f, 1.5f, -1.0f, 1.0f));
    // Red 0.5 becomes 128 of 255, green 1.5 is limited to 1 and blue -1 to 0.
    EXPECT_EQ(plain->color(), Vantor::Color(128 / 255.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(colour->color, Vantor::Color(0.2f, 0.4f, 0.6f, 1.0f));  // the field is not set

    colour->target = Rect(neither);
    // A target with neither text nor image gives a warning that names it.
    colour->SetColor(Vantor::Color::red);
    EXPECT_TRUE(Logged("Not found color component int target<Neither>"));
}

TEST_F(GUIWidgetsTest, AColourWithoutATargetColoursItsOwnRectangle) {
    auto* object = UI("Self");
    object->AddComponent<Vantor::Image>();
    object->AddComponent<GUIImage>();
    // No target is set, so the component falls back to the rectangle it sits on.
    auto* colour = object->AddComponent<GUIAnimatorColor>();
    EXPECT_EQ(colour->Target(), Rect(object));
}

// A group of three rows, all shown, with the pool's changes written down.
class GUIGroupTest : public GUIWidgetsTest {
protected:
    GUIGroup* Make(bool forceLayout, bool behaviourIterate) {
        auto* object = UI("Group");
        object->SetActive(false);
        layout = object->AddComponent<Vantor::LayoutGroup>();
        auto* made = object->AddComponent<GUIGroup>();
        made->forceLayout = forceLayout;
        made->behaviourIterate = behaviourIterate;
        for (int i = 0; i < 3; ++i) {
            auto* row = UI("Row" + std::to_string(i), object);
            row->AddComponent<Vantor::CanvasGroup>();
            row->AddComponent<GUIPoolItem>();
        }
        // Runs after the rows were added, so the group can collect them before it wakes.
        made->OnEditorBeforeSerialize();
        // Subscribed before the activation, so changes made while the group wakes are noted too.
        // The event is shared by all pools, and its pool argument is ignored here.
        GUIPool::OnChange().Add([this](GUIPool*, int32_t change) { changes.push_back(change); });
        object->SetActive(true);
        return made;
    }
    int Shown(GUIGroup* group) { return group->CountItems(); }

    Vantor::LayoutGroup* layout = nullptr;
    std::vector<int32_t> changes;
};

TEST_F(GUIGroupTest, APassThatChangedSomethingAsksTheGroupForALayout) {
    auto* group = Make(false, false);
    EXPECT_EQ(group->ParentsItems(), layout->rectTransform());
    EXPECT_EQ(group->Items().size(), 3u);
    EXPECT_EQ(layout->layouts(), 0);
    // Throws away marks left by the activation, so the counts below belong to the passes alone.
    Vantor::LayoutRebuilder::TakeMarked();
    group->ShowItemsNow(3);  // all were shown: change 0
    EXPECT_EQ(Vantor::LayoutRebuilder::MarkedCount(), 0);
    // Going from three rows to two is a change of -1. It leaves one mark, on the group's own
    // rectangle, to be laid out later.
    group->ShowItemsNow(2);
    ASSERT_EQ(Vantor::LayoutRebuilder::MarkedCount(), 1);
    EXPECT_EQ(Vantor::LayoutRebuilder::TakeMarked()[0].get(), layout->rectTransform());
    EXPECT_EQ(changes, (std::vector<int32_t>{0, -1}));
}

TEST_F(GUIGroupTest, AForcedGroupIsLaidOutWhenItWakes) {
    Make(true, false);
    // The layout has already run here, without waiting for a marked rebuild.
    EXPECT_EQ(layout->layouts(), 1);
}

TEST_F(GUIGroupTest, AnIteratingGroupShowsEveryEntryWhenEnabledAndHidesThemWhenDisabled) {
    auto* group = Make(false, true);
    EXPECT_EQ(Shown(group), 3);
    // The group is enabled before its rows woke: they count as newly shown.
    EXPECT_EQ(changes, (std::vector<int32_t>{3}));
    group->SetEnabled(false);
    // Hiding shows in the opacity of each row's group; the rows remain in the list.
    for (const auto& item : group->Items()) EXPECT_FALSE(GUIExtensions::GuiOpaque(item->RectGroup()));
    EXPECT_EQ(changes, (std::vector<int32_t>{3, -3}));
    // The step puts the disable and the enable in different frames.
    Vantor::Player::Step();
    group->SetEnabled(true);
    EXPECT_EQ(Shown(group), 3);
    EXPECT_EQ(changes, (std::vector<int32_t>{3, -3, 3}));
}

TEST_F(GUIWidgetsTest, TheFlowEffectGivesTheQuadASecondSetOfCoordinates) {
    auto* object = UI("Flow");
    auto* graphic = object->AddComponent<Vantor::Graphic>();
    auto* flow = object->AddComponent<GUIEffectFlow>();
    ASSERT_EQ(graphic->mesh().size(), 4u);
    // The corners follow from the index: the x is its remainder by 2, the y its half rounded down.
    // Vertex 2 gives (0, 1), vertex 3 gives (1, 1).
    EXPECT_EQ(graphic->mesh()[1].uv1, Vantor::Vector4(1, 0, 0, 0));
    EXPECT_EQ(graphic->mesh()[2].uv1, Vantor::Vector4(0, 1, 0, 0));
    EXPECT_EQ(graphic->mesh()[3].uv1, Vantor::Vector4(1, 1, 0, 0));

    Vantor::VertexHelper mesh;  // more than one quad: only the first four change
    for (int i = 0; i < 5; ++i) {
        Vantor::UIVertex vertex;
        // The third value differs from vertex to vertex, so a value taken from the wrong one would
        // show.
        vertex.uv0 = Vantor::Vector4(0.25f, 0.5f, 7.0f + i, 9.0f);
        // The -1 values are a mark: the fifth vertex must still have them afterwards.
        vertex.uv1 = Vantor::Vector4(-1, -1, -1, -1);
        mesh.AddVert(vertex);
    }
    flow->ModifyMesh(mesh);
    EXPECT_EQ(mesh.vertices()[0].uv1, Vantor::Vector4(0, 0, 7, 9));
    // The last two values come from the vertex's own first set: 7 + 3 = 10, and 9.
    EXPECT_EQ(mesh.vertices()[3].uv1, Vantor::Vector4(1, 1, 10, 9));
    EXPECT_EQ(mesh.vertices()[4].uv1, Vantor::Vector4(-1, -1, -1, -1));
    // The first set of coordinates is read but stays as it was.
    EXPECT_EQ(mesh.vertices()[0].uv0, Vantor::Vector4(0.25f, 0.5f, 7, 9));
}

}  // namespace
}  // namespace Quorvik::Engine
