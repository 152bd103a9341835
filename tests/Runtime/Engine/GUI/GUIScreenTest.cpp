#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Vantor/Core/Object.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIViewFixture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;

class ScreenA : public GUIScreen {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ScreenA>(*this); }
};
class ScreenB : public GUIScreen {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ScreenB>(*this); }
};
class ScreenSubB : public ScreenB {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ScreenSubB>(*this); }
};

class GUIScreenTest : public GUIViewFixture<GUIScreen, &GUIScreen::GameScreens> {
protected:
    template <class T>
    T* Make(const std::string& name, HeldAnimation** animation = nullptr) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        T* screen = object->AddComponent<T>();
        if (animation != nullptr) {
            *animation = object->AddComponent<HeldAnimation>();
            screen->screenAnimation = *animation;
        }
        object->SetActive(true);
        return screen;
    }
    int Count(const std::string& prefix) {
        int n = 0;
        for (const auto& text : capture->Texts()) n += text.find(prefix) != std::string::npos;
        return n;
    }
};

TEST_F(GUIScreenTest, FirstShowRaisesItsEventsAroundPrepareAndCallback) {
    Make<ScreenA>("A");
    GUIScreen::Show<ScreenA>([this](ScreenA* s) { calls.push_back(s ? "prepare" : "prepare-none"); },
                             [this](ScreenA* s) { calls.push_back(s ? "callback" : "callback-none"); });
    EXPECT_EQ(calls, (Calls{"OnPrepareShow(A)", "prepare", "OnWillShow(A)", "OnDidShow(A)", "callback", "OnDisposeShow(A)"}));
    EXPECT_TRUE(GUIScreen::Active<ScreenA>());
    EXPECT_EQ(Count("OnWillShow"), 1);
}

TEST_F(GUIScreenTest, SwitchFromAToAnimatedBRunsTheEventsInOrder) {
    auto* a = Make<ScreenA>("A");
    HeldAnimation* animation = nullptr;
    auto* b = Make<ScreenB>("B", &animation);
    GUIScreen::Show<ScreenA>();
    calls.clear();
    GUIScreen::Show<ScreenB>([this](ScreenB*) { calls.push_back("prepare"); }, [this](ScreenB*) { calls.push_back("callback"); });
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)", "OnDidHide(A)", "OnPrepareShow(B)", "prepare", "OnWillShow(B)",
                            "OnDisposeHide(A)"}));
    EXPECT_EQ(a->RectGroup()->alpha(), 0.0f);
    EXPECT_EQ(b->RectGroup()->alpha(), 1.0f);
    EXPECT_TRUE(b->InTransition());
    animation->Finish();
    EXPECT_EQ(calls.back(), "OnDisposeShow(B)");
    EXPECT_EQ(calls[calls.size() - 2], "callback");
    EXPECT_EQ(calls[calls.size() - 3], "OnDidShow(B)");
    EXPECT_TRUE(b->IsOpen());
}

TEST_F(GUIScreenTest, TwoHidesDuringOneAnimationFinishInCallOrder) {
    HeldAnimation* animation = nullptr;
    Make<ScreenA>("A", &animation);
    GUIScreen::Show<ScreenA>();
    animation->Finish();
    calls.clear();
    GUIScreen::Hide(nullptr, [this] { calls.push_back("first"); });
    GUIScreen::Hide(nullptr, [this] { calls.push_back("second"); });
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)", "OnPrepareHide(A)", "OnWillHide(A)"}));
    animation->Finish();
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)", "OnPrepareHide(A)", "OnWillHide(A)", "OnDidHide(A)", "first",
                            "OnDisposeHide(A)", "OnDidHide(A)", "second", "OnDisposeHide(A)"}));
    GUIScreen* active = nullptr;
    EXPECT_FALSE(GUIScreen::Active(active));
}

TEST_F(GUIScreenTest, ShowDuringItsOwnHideEndsShownAndAnswersBoth) {
    HeldAnimation* animation = nullptr;
    auto* a = Make<ScreenA>("A", &animation);
    GUIScreen::Show<ScreenA>();
    animation->Finish();
    int hidden = 0;
    ScreenA* shown = nullptr;
    GUIScreen::Hide(nullptr, [&] { ++hidden; });
    GUIScreen::Show<ScreenA>(nullptr, [&](ScreenA* s) { shown = s; });
    EXPECT_EQ(hidden, 0);
    animation->Finish();  // the hide ends
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, nullptr);
    animation->Finish();  // the show that waited
    EXPECT_EQ(shown, a);
    EXPECT_TRUE(a->IsOpen());
    EXPECT_TRUE(GUIScreen::Active<ScreenA>());
    EXPECT_EQ(a->RectGroup()->alpha(), 1.0f);
}

TEST_F(GUIScreenTest, SecondShowOfTheSameScreenWaitsForTheFirst) {
    HeldAnimation* animation = nullptr;
    Make<ScreenA>("A", &animation);
    GUIScreen::Show<ScreenA>(nullptr, [this](ScreenA*) { calls.push_back("first"); });
    GUIScreen::Show<ScreenA>([this](ScreenA*) { calls.push_back("prepare2"); }, [this](ScreenA*) { calls.push_back("second"); });
    EXPECT_EQ(calls.back(), "prepare2");
    EXPECT_EQ(Count("Check logic, already showed A"), 1);
    animation->Finish();
    EXPECT_EQ(calls, (Calls{"OnPrepareShow(A)", "OnWillShow(A)", "prepare2", "OnDidShow(A)", "first", "OnDisposeShow(A)", "second"}));
}

TEST_F(GUIScreenTest, MissingTypeAnswersNoneAndBaseTypeFindsTheSubtype) {
    ScreenA* none = reinterpret_cast<ScreenA*>(1);
    GUIScreen::Show<ScreenA>(nullptr, [&](ScreenA* s) { none = s; });
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(Count("Check logic, doesn't exist ScreenA"), 1);
    auto* sub = Make<ScreenSubB>("Sub");
    ScreenB* got = nullptr;
    GUIScreen::Show<ScreenB>(nullptr, [&](ScreenB* s) { got = s; });
    EXPECT_EQ(got, sub);
    EXPECT_EQ(Count("Duplicate name in inheritance <ScreenSubB>:<ScreenB>"), 1);
}

TEST_F(GUIScreenTest, DestroyedActiveScreenCountsAsNone) {
    auto* a = Make<ScreenA>("A");
    GUIScreen::Show<ScreenA>();
    Vantor::Object::DestroyImmediate(a->sceneObject());
    GUIScreen* active = nullptr;
    EXPECT_FALSE(GUIScreen::Active(active));
    int done = 0;
    GUIScreen::Hide(nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(GUIScreen::All().empty());
}

TEST_F(GUIScreenTest, HideDuringARunningShowWarnsAndEndsAtOnce) {
    HeldAnimation* animation = nullptr;
    auto* a = Make<ScreenA>("A", &animation);
    bool shown = false, hidden = false;
    GUIScreen::Show<ScreenA>(nullptr, [&](ScreenA*) { shown = true; });
    GUIScreen::Hide(nullptr, [&] { hidden = true; });
    EXPECT_TRUE(hidden);
    EXPECT_EQ(Count("Check logic, screen in showing A"), 1);
    GUIScreen* active = nullptr;
    EXPECT_FALSE(GUIScreen::Active(active));
    EXPECT_EQ(a->RectGroup()->alpha(), 0.0f);
    animation->Finish();  // the running show goes on and marks it open
    EXPECT_TRUE(shown);
    EXPECT_TRUE(a->IsOpen());
}

TEST_F(GUIScreenTest, IsNameMatchesObjectOrTypeName) {
    auto* a = Make<ScreenA>("Lobby");
    EXPECT_TRUE(a->IsName("Lobby"));
    EXPECT_TRUE(a->IsName("ScreenA"));
    EXPECT_FALSE(a->IsName("ScreenB"));
}

}  // namespace
}  // namespace Quorvik::Engine
