#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIProxy.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/ClipperRegistry.h"
#include "tests/Runtime/Engine/GUI/GUIFixture.h"

namespace Quorvik::Engine {
namespace {

using Names = std::vector<std::string>;

// Proxy targets, each hearing one notification.
template <class Interface>
class Target : public Vantor::Cloneable<Target<Interface>, Vantor::Behaviour>, public Interface {
public:
    Names* heard = nullptr;
    GUIProxy* from = nullptr;
    std::string what;

    void OnProxy(GUIProxy* proxy) override {
        from = proxy;
        if (heard != nullptr) heard->push_back("target " + what);
    }
};
using SizeTarget = Target<GUIProxy::IRectTransformDimensionsChange>;
using ClipTarget = Target<GUIProxy::IPerformClipping>;

class GUIProxyTest : public GUIFixture {
protected:
    void SetUp() override {
        GUIFixture::SetUp();
        root = UI("Root");
        root->AddComponent<Vantor::Canvas>();
        object = UI("Watched", root);
        rect = object->GetComponent<Vantor::RectTransform>();
    }
    GUIProxy* AddProxy() {
        GUIProxy* proxy = object->AddComponent<GUIProxy>();
        const std::pair<GUIProxy::ProxyEvent*, const char*> events[] = {
            {&proxy->OnProxyCanvasHierarchyChanged, "hierarchy"},
            {&proxy->OnProxyCanvasGroupChanged, "group"},
            {&proxy->OnProxyRectTransformDimensionsChange, "size"},
            {&proxy->OnProxyBeforeTransformParentChanged, "before parent"},
            {&proxy->OnProxyTransformParentChanged, "parent"},
            {&proxy->OnProxyTransformChildrenChanged, "children"},
            {&proxy->OnProxyDidApplyAnimationProperties, "animated"},
            {&proxy->OnProxyPerformClipping, "clipping"}};
        for (const auto& [event, name] : events)
            event->Add([this, name = std::string(name)](GUIProxy*) { heard.push_back(name); });
        return proxy;
    }

    Vantor::SceneObject* root = nullptr;
    Vantor::SceneObject* object = nullptr;
    Vantor::RectTransform* rect = nullptr;
    Names heard;
};

TEST_F(GUIProxyTest, PassesEachNotificationAsItsEventAndToTheTarget) {
    GUIProxy* proxy = AddProxy();
    Vantor::SceneObject* targetObject = UI("Target");
    auto* target = targetObject->AddComponent<SizeTarget>();
    target->heard = &heard;
    target->what = "size";
    proxy->Proxy(targetObject);
    ASSERT_TRUE(proxy->Started());
    heard.clear();

    rect->SetSizeDelta({50, 60});
    EXPECT_EQ(heard, (Names{"size", "target size"}));
    EXPECT_EQ(target->from, proxy);
    heard.clear();
    UI("Child", object);
    EXPECT_EQ(heard, (Names{"children"}));  // the target has no children interface
    heard.clear();
    object->AddComponent<Vantor::CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_EQ(heard.back(), "group");
    SizeTarget* found = nullptr;
    EXPECT_TRUE(proxy->TryGetProxy(found));
    GUIProxy::ICanvasGroupChanged* none = nullptr;
    EXPECT_FALSE(proxy->TryGetProxy(none));
}

TEST_F(GUIProxyTest, AProxyWithoutATargetStillRaises) {
    AddProxy();
    heard.clear();
    Vantor::SceneObject* other = UI("Other");
    rect->SetParent(other->transform());
    EXPECT_EQ(heard, (Names{"before parent", "parent"}));
    heard.clear();
    Vantor::SceneObject* canvas = UI("Canvas");
    auto* component = canvas->AddComponent<Vantor::Canvas>();
    rect->SetParent(canvas->transform());
    heard.clear();
    component->SetEnabled(false);
    EXPECT_EQ(heard, (Names{"hierarchy"}));
}

TEST_F(GUIProxyTest, NothingIsRaisedBeforeTheStart) {
    object->SetActive(false);
    GUIProxy* proxy = AddProxy();
    rect->SetSizeDelta({10, 10});
    proxy->PerformClipping();
    EXPECT_FALSE(proxy->Started());
    EXPECT_TRUE(heard.empty());
}

TEST_F(GUIProxyTest, TwoSizeChangesBetweenClippingPassesGiveOneClipping) {
    GUIProxy* proxy = AddProxy();
    Vantor::SceneObject* targetObject = UI("Target");
    auto* target = targetObject->AddComponent<ClipTarget>();
    target->heard = &heard;
    target->what = "clipping";
    proxy->Proxy(targetObject);
    EXPECT_TRUE(Vantor::ClipperRegistry::IsRegistered(proxy));
    Vantor::Player::Step();
    heard.clear();
    Vantor::Player::Step();
    EXPECT_TRUE(heard.empty());  // awake cleared the flag and nothing moved since
    rect->SetSizeDelta({10, 10});
    rect->SetSizeDelta({20, 10});
    heard.clear();
    Vantor::Player::Step();
    Vantor::Player::Step();
    EXPECT_EQ(heard, (Names{"clipping", "target clipping"}));
    // Disabled, it leaves the pass.
    proxy->SetEnabled(false);
    EXPECT_FALSE(Vantor::ClipperRegistry::IsRegistered(proxy));
    rect->SetSizeDelta({30, 10});
    heard.clear();
    Vantor::Player::Step();
    EXPECT_TRUE(heard.empty());
    proxy->SetEnabled(true);
    Vantor::Object::DestroyImmediate(proxy);
    EXPECT_EQ(Vantor::ClipperRegistry::Count(), 0u);
}

}  // namespace
}  // namespace Quorvik::Engine
