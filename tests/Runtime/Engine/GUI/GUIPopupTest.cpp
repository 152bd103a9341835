#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Vantor/UI/CanvasGroup.h"
#include "tests/Runtime/Engine/GUI/GUIViewFixture.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace Quorvik::Engine {
namespace {

using Calls = std::vector<std::string>;

class PopupA : public GUIPopup {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<PopupA>(*this); }
};
class PopupB : public GUIPopup {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<PopupB>(*this); }
};

class GUIPopupTest : public GUIViewFixture<GUIPopup, &GUIPopup::GamePopups> {
protected:
    template <class T>
    T* Make(const std::string& name, HeldAnimation** animation = nullptr) {
        auto* object = UI(name);
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        T* popup = object->AddComponent<T>();
        popup->backButton = UI(name + "Back", object)->template AddComponent<GUIButton>();
        popup->underButton = UI(name + "Under", object)->template AddComponent<GUIButton>();
        if (animation != nullptr) {
            *animation = object->AddComponent<HeldAnimation>();
            popup->popupAnimation = *animation;
        }
        object->SetActive(true);
        return popup;
    }
    static void Click(GUIButton* button) { button->OnClick.Raise(nullptr); }
};

TEST_F(GUIPopupTest, BackButtonClosesWithTheEventsInOrder) {
    HeldAnimation* animation = nullptr;
    auto* a = Make<PopupA>("A", &animation);
    GUIPopup::Show<PopupA>();
    animation->Finish();
    calls.clear();
    Click(a->BackButton());
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)"}));
    EXPECT_FALSE(a->IsOpen());
    animation->Finish();
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)", "OnDidHide(A)", "OnDisposeHide(A)"}));
    GUIPopup* active = nullptr;
    EXPECT_FALSE(GUIPopup::Active(active));
    EXPECT_EQ(a->RectGroup()->alpha(), 0.0f);
}

TEST_F(GUIPopupTest, SecondBackdropClickDuringTheHideDoesNothing) {
    HeldAnimation* animation = nullptr;
    auto* a = Make<PopupA>("A", &animation);
    GUIPopup::Show<PopupA>();
    animation->Finish();
    Click(a->UnderButton());
    const int plays = animation->plays;
    Click(a->UnderButton());
    EXPECT_EQ(animation->plays, plays);
    animation->Finish();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnDidHide(A)"), 1);
    Click(a->UnderButton());  // hidden: unsubscribed
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "OnPrepareHide(A)"), 1);
}

TEST_F(GUIPopupTest, ShowingBOverAClosesAFirst) {
    Make<PopupA>("A");
    Make<PopupB>("B");
    GUIPopup::Show<PopupA>();
    calls.clear();
    GUIPopup::Show<PopupB>();
    EXPECT_EQ(calls, (Calls{"OnPrepareHide(A)", "OnWillHide(A)", "OnDidHide(A)", "OnPrepareShow(B)", "OnWillShow(B)", "OnDidShow(B)",
                            "OnDisposeShow(B)", "OnDisposeHide(A)"}));
    EXPECT_TRUE(GUIPopup::Active<PopupB>());
}

TEST_F(GUIPopupTest, ClosingAnOpenPopupThatIsNotActiveHidesTheActiveAndLogs) {
    auto* a = Make<PopupA>("A");
    GUIPopup::Show<PopupA>();
    int done = 0;
    Make<PopupB>("B")->ClosePopup([&] { ++done; });  // not open: at once, nothing logged
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(GUIPopup::Active<PopupA>());
    a->ClosePopup([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(GUIPopup::Active<PopupA>());
}

TEST_F(GUIPopupTest, HandlerReplacingTheShowLogsMustBeActive) {
    Make<PopupA>("A");
    Make<PopupB>("B");
    bool once = false;
    GUIPopup::Events().OnWillShow.Add([&](GUIPopup* p) {
        if (once || p->sceneObject()->name() != "A") return;
        once = true;
        GUIPopup::Show<PopupB>();
    });
    bool answered = false;
    GUIPopup::Show<PopupA>(nullptr, [&](PopupA*) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(GUIPopup::Active<PopupB>());
    int logged = 0;
    for (const auto& text : capture->Texts()) logged += text.find("Check logic, popup must be active B") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(GUIPopupTest, HandlerHidingTheShowLogsMustBeActiveWithNoName) {
    Make<PopupA>("A");
    GUIPopup::Events().OnWillShow.Add([](GUIPopup*) { GUIPopup::Hide(); });
    bool answered = false;
    GUIPopup::Show<PopupA>(nullptr, [&](PopupA*) { answered = true; });
    EXPECT_FALSE(answered);
    GUIPopup* active = nullptr;
    EXPECT_FALSE(GUIPopup::Active(active));
    int logged = 0;
    for (const auto& text : capture->Texts()) logged += text.find("Check logic, popup must be active") != std::string::npos;
    EXPECT_EQ(logged, 1);
}

TEST_F(GUIPopupTest, IsNameMatchesNeitherForAnotherName) {
    auto* a = Make<PopupA>("PopupA");
    EXPECT_TRUE(a->IsName("PopupA"));
    EXPECT_FALSE(a->IsName("PopupB"));
}

}  // namespace
}  // namespace Quorvik::Engine
