/*
 * Drives the privacy policy update flow through a virtual player and checks when its popup
 * appears, what it says and what is stored afterwards. A test sets the device time with At, starts
 * the flow with a date window and an install date, steps one frame so the popup can open, presses
 * the button and runs frames until the task ends. The window, the clock and the stored
 * confirmation under LastSeenKey together decide whether the popup shows. Confirmations persist in
 * the prefs between runs inside one test, so the order of the calls in a test matters.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "QX/Utilities/PrivacyPolicyUpdate/PolicyPopup.h"
#include "QX/Utilities/PrivacyPolicyUpdate/PolicyUpdateFlow.h"
#include "Vantor/Resources/FontAsset.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/RichText.h"
#include "tests/QX/Privacy/PrivacyFixture.h"

namespace {

using QX::Utilities::PrivacyPolicyUpdate::PolicyPopup;
using QX::Utilities::PrivacyPolicyUpdate::PolicyUpdateFlow;
using Quorvik::Engine::DateTime;

DateTime Date(const std::string& text) {
    DateTime date;
    // A text that fails to parse is reported with the text itself, and the test goes on with
    // whatever the date then holds.
    EXPECT_TRUE(PolicyUpdateFlow::TryParseDate(text, date)) << text;
    return date;
}

class PolicyUpdateFlowTest : public PrivacyFixture {
protected:
    void SetUp() override {
        PrivacyFixture::SetUp();
        window.StartDate = Date("2024-03-01T12:00:00Z");
        // Midnight at +02:00 is 2024-03-31T22:00:00Z. The cases around the end rely on this
        // instant, so a flow that ignored the offset would fail them.
        window.EndDate = Date("2024-04-01T00:00:00+02:00");
    }
    // The fixture's device clock reads `now` on each query, so assigning it moves the time at
    // once, even for a flow already started. The date is rebuilt from its duration since the epoch
    // because the two time point types differ.
    void At(const std::string& text) { now = Quorvik::Engine::DateGlobal::Clock::time_point(Date(text).time_since_epoch()); }
    PolicyPopup* OpenPopup() {
        // Only root objects active in the hierarchy count, so a popup that exists but is hidden is
        // treated as not open.
        for (auto* root : scene.GetRootObjects())
            if (auto* popup = root->GetComponent<PolicyPopup>(); popup != nullptr && root->activeInHierarchy()) return popup;
        return nullptr;
    }
    // Runs the flow; presses the popup's button when it opens. Whether the popup showed.
    bool Show(const std::string& install, bool* result = nullptr) {
        PolicyUpdateFlow flow;
        auto task = flow.ShowAsync(window, Date(install));
        // One frame is enough for the popup to open if it is going to; a null popup after it means
        // the flow chose not to ask.
        Vantor::Player::Step(1);
        PolicyPopup* popup = OpenPopup();
        if (popup != nullptr) popup->agreeButton->PressClick(nullptr);
        EXPECT_TRUE(Finish(task));
        if (result != nullptr) *result = task.Result();
        // One more frame after the task has ended, by which the popup must be gone. Without this
        // check a popup left behind could be taken for the next run's.
        Vantor::Player::Step(1);
        EXPECT_EQ(OpenPopup(), nullptr);
        return popup != nullptr;
    }

    // Rebuilt by SetUp for each test; a test may change it between runs to play a later window.
    PolicyUpdateFlow::RemoteConfig window;
};

TEST_F(PolicyUpdateFlowTest, ShownOnceWithinTheWindowToEarlierInstallsOnly) {
    const struct {
        const char* name;
        const char* install;
        const char* now;
        bool shown;
    } cases[] = {
        {"install at the start", "2024-03-01T12:00:00Z", "2024-03-10T00:00:00Z", false},
        {"install after the start", "2024-03-02T00:00:00Z", "2024-03-10T00:00:00Z", false},
        {"now at the end", "2024-01-01T00:00:00Z", "2024-03-31T22:00:00Z", false},
        {"now before the start", "2024-01-01T00:00:00Z", "2024-03-01T11:59:59Z", false},
        {"now at the start", "2024-01-01T00:00:00Z", "2024-03-01T12:00:00Z", true},
        {"now within", "2024-01-01T00:00:00Z", "2024-03-31T21:59:59Z", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A shown case stores a confirmation that would silence the next one: "now at the start"
        // confirms at 12:00 on 1 March, and "now within" would then not show.
        Vantor::Prefs::DeleteKey(PolicyUpdateFlow::LastSeenKey);
        At(c.now);
        // Starts as the opposite of the expected value, so the check below passes only if the
        // flow's answer was really written.
        bool result = !c.shown;
        EXPECT_EQ(Show(c.install, &result), c.shown);
        EXPECT_EQ(result, c.shown);
        // The key appears only when the popup was shown and confirmed; a run that did not ask
        // leaves no trace.
        EXPECT_EQ(Vantor::Prefs::HasKey(PolicyUpdateFlow::LastSeenKey), c.shown);
    }
}

TEST_F(PolicyUpdateFlowTest, TheConfirmationIsStoredAsTheTimeItWasAskedAndCountsAfterwards) {
    // The clock stands exactly at StartDate, so the stored confirmation equals the start. This
    // makes the next run a test of the boundary itself.
    At("2024-03-01T12:00:00Z");
    EXPECT_TRUE(Show("2024-01-01T00:00:00Z"));
    EXPECT_EQ(Vantor::Prefs::GetString(PolicyUpdateFlow::LastSeenKey), "2024-03-01T12:00:00.0000000+00:00");
    // The same window later: a confirmation exactly at its start counts.
    At("2024-03-05T00:00:00Z");
    EXPECT_FALSE(Show("2024-01-01T00:00:00Z"));
    // A confirmation stored in another offset compares by instant.
    Vantor::Prefs::SetString(PolicyUpdateFlow::LastSeenKey, "2024-03-01T13:30:00.0000000+01:30");
    // 13:30 at +01:30 is 12:00:00Z, equal to the start, so it counts. The text below is one second
    // earlier, 11:59:59Z, and falls before the window, so the popup asks again.
    EXPECT_FALSE(Show("2024-01-01T00:00:00Z"));
    Vantor::Prefs::SetString(PolicyUpdateFlow::LastSeenKey, "2024-03-01T13:29:59.0000000+01:30");
    EXPECT_TRUE(Show("2024-01-01T00:00:00Z"));
    // Unreadable: never confirmed.
    Vantor::Prefs::SetString(PolicyUpdateFlow::LastSeenKey, "yesterday");
    EXPECT_TRUE(Show("2024-01-01T00:00:00Z"));
    // A later window asks again.
    window.StartDate = Date("2024-06-01T00:00:00Z");
    window.EndDate = Date("2024-07-01T00:00:00Z");
    At("2024-06-02T00:00:00Z");
    // The last confirmation was given on 5 March, before the new start of 1 June, so it no longer
    // counts.
    EXPECT_TRUE(Show("2024-01-01T00:00:00Z"));
}

TEST_F(PolicyUpdateFlowTest, ThePopupTellsTheUpdateAndItsLinkOpensThePolicyPage) {
    At("2024-03-02T00:00:00Z");
    // The flow is run by hand here because Show would press the button at once, and the popup has
    // to stay open for the clicks.
    PolicyUpdateFlow flow;
    auto task = flow.ShowAsync(window, Date("2024-01-01T00:00:00Z"));
    Vantor::Player::Step(1);
    PolicyPopup* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel->Text(), "Privacy Policy Update");
    EXPECT_EQ(popup->agreeButtonLabel->Text(), "OK");
    const std::string& description = popup->descriptionLabel->Text();
    // rfind with position 0 can match only at the very start, so a result of 0 means the
    // description begins with this text.
    EXPECT_EQ(description.rfind("We\u2019ve updated our <link=\"policy\"><color=#1979F2><u>Privacy Policy</u></color></link> to clarify", 0), 0u);
    EXPECT_NE(description.find("By continuing to use trevalo, you acknowledge"), std::string::npos);
    EXPECT_EQ(description.find("$APP_NAME"), std::string::npos);

    // A click beside the link does nothing; on it, the page opens.
    Vantor::RichText* text = popup->descriptionLabel->TextMesh();
    ASSERT_EQ(text->linkInfo().size(), 1u);
    Vantor::PointerEventData click;
    // A point far outside the label, so the click reaches the popup's object but hits no link.
    click.position = {-10000.0f, -10000.0f};
    Vantor::EventSystem::Click(popup->sceneObject(), click);
    EXPECT_TRUE(Vantor::NativeShell::OpenedURLs().empty());
    // Writes the screen point of the first link into the click, which the next click then uses.
    ASSERT_TRUE(text->TryLinkScreenPoint(0, nullptr, click.position));
    Vantor::EventSystem::Click(popup->sceneObject(), click);
    ASSERT_EQ(Vantor::NativeShell::OpenedURLs().size(), 1u);
    const std::string url = Vantor::NativeShell::OpenedURLs()[0];
    // Only the end of the address is compared, so the rest of it may change freely.
    EXPECT_EQ(url.substr(url.size() - std::string("/privacy-policy/").size()), "/privacy-policy/");

    // The id compares without regard to case.
    popup->descriptionLabel->Text("<link=\"POLICY\">here</link>");
    // The new text lays the link out elsewhere, so its point has to be looked up again.
    ASSERT_TRUE(text->TryLinkScreenPoint(0, nullptr, click.position));
    Vantor::EventSystem::Click(popup->sceneObject(), click);
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs().size(), 2u);
    popup->descriptionLabel->Text("<link=\"terms\">here</link>");
    // The visible word is the same as before, so the old point is reused. Only the link's id
    // differs, and the count staying at 2 shows that an unknown id opens nothing.
    Vantor::EventSystem::Click(popup->sceneObject(), click);
    EXPECT_EQ(Vantor::NativeShell::OpenedURLs().size(), 2u);

    popup->agreeButton->PressClick(nullptr);
    // A second press before any frame has run must do no harm: the task still ends once, with
    // true.
    popup->agreeButton->PressClick(nullptr);
    ASSERT_TRUE(Finish(task));
    EXPECT_TRUE(task.Result());
}

// The fallback face reaches all three labels when it is shipped; without it they keep theirs.
TEST_F(PolicyUpdateFlowTest, TheShippedFallbackFontIsTheFontOfAllThreeLabels) {
    const auto resources = Root() / "resources";
    std::filesystem::create_directories(resources / "Fonts & Materials");
    Vantor::Resources::SetRoot(resources.string());
    // The unshipped case has to come first, because the font file written for the second case
    // stays on disk.
    struct Case {
        bool shipped;
    } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        if (c.shipped)
            std::ofstream(resources / "Fonts & Materials" / "LiberationSans SDF.json")
                << R"({"$type": "FontAsset", "family": "Liberation Sans"})";
        auto* object = Vantor::Templates::Instantiate("QX/PolicyPopup");
        ASSERT_NE(object, nullptr);
        object->SetActive(true);
        auto* popup = object->GetComponent<PolicyPopup>();
        for (auto* label : {popup->titleLabel.get(), popup->descriptionLabel.get(), popup->agreeButtonLabel.get()}) {
            const auto& font = label->TextMesh()->font();
            if (!c.shipped) {
                EXPECT_EQ(font, nullptr);
                continue;
            }
            ASSERT_NE(font, nullptr);
            EXPECT_EQ(font->family(), "Liberation Sans");
            // Compares pointers, not just family names: the labels must share the very asset that
            // the resource cache returns.
            EXPECT_EQ(font, Vantor::Resources::Load<Vantor::FontAsset>(PolicyPopup::FontPath));
        }
        // The popup goes first and then the loaded resources, so the second round looks for the
        // font afresh.
        Vantor::Object::DestroyImmediate(object);
        Vantor::Resources::UnloadAll();
    }
    // The resource root is shared by the whole process and the fixture does not reset it, so the
    // test does.
    Vantor::Resources::SetRoot("");
}

TEST_F(PolicyUpdateFlowTest, AMissingTemplateEndsTheFlowFalseAndStoresNothing) {
    Vantor::Templates::Unregister("QX/PolicyPopup");
    At("2024-03-02T00:00:00Z");
    PolicyUpdateFlow flow;
    // The time is inside the window and the install is earlier, so the popup would be due; only
    // the missing template can make the result false.
    auto task = flow.ShowAsync(window, Date("2024-01-01T00:00:00Z"));
    ASSERT_TRUE(Finish(task));
    EXPECT_FALSE(task.Result());
    EXPECT_FALSE(Vantor::Prefs::HasKey(PolicyUpdateFlow::LastSeenKey));
    EXPECT_TRUE(log->Has("Privacy policy popup failed: The template QX/PolicyPopup is missing"));
}

}  // namespace
