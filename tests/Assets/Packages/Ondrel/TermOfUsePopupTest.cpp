/*
 * Drives the terms popup through its button and its text links, and checks the agreement flag, the
 * completion callback and the opened addresses. SetUp registers the template before instantiating
 * it, and the native shell is reset on both sides of a test because it records the opened URLs.
 */
#include <gtest/gtest.h>

#include "Assets/Packages/Ondrel/TermOfUsePopup.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Services/Native/NativeShell.h"
#include "Vantor/UI/RichText.h"
#include "tests/QX/Support/QxFixture.h"

namespace {

using Quorvik::Third::TermOfUsePopup;

class TermOfUsePopupTest : public QxFixture {
protected:
    void SetUp() override {
        QxFixture::SetUp();
        Vantor::NativeShell::Reset();
        Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("Terms"));
        TermOfUsePopup::RegisterTemplate();
        popup = Vantor::Templates::Instantiate(TermOfUsePopup::TemplatePath)->GetComponent<TermOfUsePopup>();
    }
    void TearDown() override {
        Vantor::Templates::Unregister(TermOfUsePopup::TemplatePath);
        Vantor::NativeShell::Reset();
        QxFixture::TearDown();
    }
    // A negative link leaves the pointer at x = -10000, away from the text; otherwise the link's
    // own screen point replaces that position.
    void Click(int32_t link) {
        Vantor::PointerEventData click;
        click.position = {-10000.0f, 0.0f};
        if (link >= 0) {
            ASSERT_TRUE(popup->descriptionText->TextMesh()->TryLinkScreenPoint(link, nullptr, click.position));
        }
        Vantor::EventSystem::Click(popup->sceneObject(), click);
    }

    TermOfUsePopup* popup = nullptr;
};

TEST_F(TermOfUsePopupTest, EachPressAllowsAndCallsBackOnceHoweverOftenItWasHidden) {
    int completed = 0;
    popup->SetOnComplete([&] { ++completed; });
    // If showing the popup added a further press handler each time, the first press below would
    // count more than 1.
    for (int i = 0; i < 5; ++i) {
        popup->sceneObject()->SetActive(false);
        popup->sceneObject()->SetActive(true);
    }
    EXPECT_FALSE(popup->Allowed());
    popup->agreeButton->PressClick(nullptr);
    EXPECT_TRUE(popup->Allowed());
    EXPECT_EQ(completed, 1);
    popup->agreeButton->PressClick(nullptr);
    EXPECT_EQ(completed, 2);
    // Hidden, a press reaches nothing.
    popup->sceneObject()->SetActive(false);
    popup->agreeButton->PressClick(nullptr);
    EXPECT_EQ(completed, 2);
}

TEST_F(TermOfUsePopupTest, TheFirstLinkOpensTheTermsTheSecondThePolicy) {
    Click(-1);
    EXPECT_TRUE(Vantor::NativeShell::OpenedURLs().empty());
    // Clicked in reverse, 1 before 0, so the expected list shows that the index picks the address,
    // not the order of clicks.
    Click(1);
    Click(0);
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs(),
              (std::vector<std::string>{popup->privacyPolicyUrl, popup->termsOfUseUrl}));
}

}  // namespace
