/*
 * Exercises the profile's name popup, avatar popup, profile screen and profile button by building
 * each view in code, stepping frames and pressing its buttons. Each outcome is read back from up
 * to three places: the stored player, the counters fed by the player's static update events, and
 * the analytics lines on the bus. Opening, closing and hiding are transitions that take frames, so
 * a test waits for them to settle before it checks what they leave behind. Views are built first
 * and stepped two frames before anything is shown or pressed.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/StandingFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIAvatarIcon.h"
#include "Assets/Scripts/GUI/GUIFeatureProfileButton.h"
#include "Assets/Scripts/GUI/GUIPopupEditAvatar.h"
#include "Assets/Scripts/GUI/GUIPopupEditName.h"
#include "Assets/Scripts/GUI/GUIScreenProfile.h"
#include "Assets/Scripts/Profile/ProfileGarage.h"
#include "Assets/Scripts/Profile/ProfilePlayer.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Native/NativeMessage.h"
#include "Runtime/Engine/Native/ShareNative.h"

namespace {

using namespace Quorvik::Engine;
using StandingTests::StandingTest;

// The profile's views as the scene lays them out, shown through the containers.
class ProfileViewsTest : public StandingTest {
protected:
    // The flow fixtures, whose analytics reach the bus.
    ProfileViewsTest() { resources = "flow/Resources"; }
    // The base goes first because `Root()` is needed to find the player. The two events are static
    // and the lambdas capture this fixture, so the handles are kept for `TearDown`; a subscription
    // left behind would count into a destroyed object in a later test.
    void SetUp() override {
        StandingTest::SetUp();
        player = Root()->Segment<ProfilePlayer>();
        ASSERT_NE(player, nullptr);
        nameEvents = avatarEvents = 0;
        nameHandle = ProfilePlayer::OnNameUpdate.Add([this](ProfilePlayer*) { ++nameEvents; });
        avatarHandle = ProfilePlayer::OnAvatarUpdate.Add([this](ProfilePlayer*) { ++avatarEvents; });
    }
    void TearDown() override {
        ProfilePlayer::OnNameUpdate.Remove(nameHandle);
        ProfilePlayer::OnAvatarUpdate.Remove(avatarHandle);
        StandingTest::TearDown();
    }
    static GUIButton* Button(const char* name, Vantor::SceneObject* parent) { return Node(name, parent)->AddComponent<GUIButton>(); }
    GUIPopupEditName* NamePopup() {
        auto* object = View("GUIPopupEditName");
        made.push_back(object);
        auto* popup = object->AddComponent<GUIPopupEditName>();
        popup->inputField = Vantor::Ref<Vantor::InputField>(Node("Input", object)->AddComponent<Vantor::InputField>());
        // The limit of 20 is what cuts the long name in the last row of the save test; changing it
        // changes that row's expected text.
        popup->inputField->SetCharacterLimit(20);
        popup->buttonEdit = Vantor::Ref<GUIButton>(Button("Edit", object));
        popup->buttonSave = Vantor::Ref<GUIButton>(Button("Save", object));
        Vantor::Player::Step(2);
        return popup;
    }
    // Builds `slots` avatar icons, each with its own button, requirement text and three state
    // parts, then the popup over them. The caller passes one slot more than there are avatars to
    // see what becomes of the spare one.
    GUIPopupEditAvatar* AvatarPopup(int32_t slots) {
        auto* object = View("GUIPopupEditAvatar");
        made.push_back(object);
        for (int32_t i = 0; i < slots; ++i) {
            auto* slot = Node("Avatar" + std::to_string(i), object);
            auto* icon = slot->AddComponent<GUIAvatarIcon>();
            icon->button = Vantor::Ref<GUIButton>(slot->AddComponent<GUIButton>());
            icon->textBubble = Words("Requirement", slot);
            // Each pair holds the address of a reference field and the name of its part, so
            // writing through `part` fills the icon itself and not a copy.
            for (auto [part, name] : {std::pair{&icon->contentActive, "Current"}, std::pair{&icon->contentLocked, "Locked"},
                                      std::pair{&icon->contentSelected, "Selected"}})
                *part = Vantor::Ref<Vantor::RectTransform>(Node(name, slot)->GetComponent<Vantor::RectTransform>());
            // Slots start inactive, so an icon seen active later was switched on by the popup.
            slot->SetActive(false);
        }
        auto* popup = object->AddComponent<GUIPopupEditAvatar>();
        popup->buttonApply = Vantor::Ref<GUIButton>(Button("Apply", object));
        // Called by hand, and only after the slots and the Apply button exist. This helper never
        // assigns `avatarsIcons` itself, yet the test reads the icons from there.
        popup->OnEditorBeforeSerialize();
        Vantor::Player::Step(2);
        return popup;
    }
    // The popup is opened by its type alone; `view` only serves the wait, so it must be the
    // instance that the type leads to. Both conditions are needed, as a popup can be open and
    // still be moving.
    template <class T>
    void Show(T* view) {
        GUIPopup::Show<T>();
        StepUntil([view] { return view->IsOpen() && !view->InTransition(); }, 240);
    }
    // Closes without pressing Save or Apply, so nothing typed or selected is confirmed on the way
    // out.
    template <class T>
    void Close(T* view) {
        view->ClosePopup(nullptr);
        StepUntil([view] { return !view->IsOpen() && !view->InTransition(); }, 240);
    }
    // The values of each event of that name the bus carried, as one text ("1 cat"; "" for none).
    std::vector<std::string> Events(const std::string& name) const {
        std::vector<std::string> found;
        // A line is the event name, one separator and the values. A line with the name alone is
        // exactly as long as the name, and `substr` at one past its end would throw, hence the
        // length check.
        for (const std::string& line : bus.Lines(name)) found.push_back(line.size() > name.size() ? line.substr(name.size() + 1) : "");
        return found;
    }
    GUIAvatarIcon* Icon(GUIPopupEditAvatar* popup, const std::string& identifier) {
        for (const auto& icon : popup->avatarsIcons)
            if (icon->Identifier() == identifier) return icon.get();
        return nullptr;
    }

    ProfilePlayer* player = nullptr;
    // Totals since `SetUp` unless a test resets them, so an expected 1 also says that earlier
    // steps raised nothing.
    int nameEvents = 0, avatarEvents = 0;
    Vantor::EventHandle nameHandle, avatarHandle;
};

// The popup opens on the name with the keyboard up; a save stores only a real change, and the
// closing reports whether the name now differs from the one at the opening.
TEST_F(ProfileViewsTest, SavingTheNamePopupStoresOnlyARealChange) {
    struct Case {
        std::optional<std::string> typed;  // none: no edit
        std::string name;
        int events;
        // The value analytics carries: "1" when the name at closing differs from the one at
        // opening, otherwise "0".
        std::string reported;
    };
    // No edit, the same name, an empty text and blanks all keep "Driver". In the last row the
    // control character is dropped, the tags stay as plain text and the rest is cut at 20
    // characters: "Anna " is 5, "<b>!</b>" brings it to 13 and " and fa" to 20. The letter after
    // `\x01` must not be a hex digit, or it would become part of the escape.
    const std::vector<Case> cases = {
        {std::nullopt, "Driver", 0, "0"},
        {std::string("Driver"), "Driver", 0, "0"},
        {std::string(""), "Driver", 0, "0"},
        {std::string("   "), "Driver", 0, "0"},
        {std::string("Ana"), "Ana", 1, "1"},
        {std::string("An\x01na <b>!</b> and far too long a name"), "Anna <b>!</b> and fa", 1, "1"},
    };
    // One popup serves all rows, so a name left over from an earlier opening would show up in the
    // next row.
    GUIPopupEditName* popup = NamePopup();
    for (const Case& c : cases) {
        // The field is written directly to put back what the row before may have saved. The
        // counter and the bus are cleared after it, so both hold only what this row causes.
        player->name = "Driver";
        nameEvents = 0;
        bus.Clear();
        Show(popup);
        ASSERT_EQ(Vantor::InputField::Focused(), popup->inputField.get());
        EXPECT_EQ(popup->inputField->text(), "Driver");
        if (c.typed) {
            popup->inputField->Type(*c.typed);
            // Ends the edit before Save is pressed; the row without a typed text skips this and
            // saves with the field still focused.
            popup->inputField->DeactivateInputField();
        }
        popup->buttonSave->PressClick(nullptr);
        // Save closes the popup by itself, and the report is tied to the closing, so the checks
        // wait for the end of the transition.
        StepUntil([popup] { return !popup->IsOpen() && !popup->InTransition(); }, 240);
        EXPECT_EQ(player->PlayerName(), c.name) << c.typed.value_or("(none)");
        EXPECT_EQ(nameEvents, c.events) << c.typed.value_or("(none)");
        const auto reported = Events("player_profile_name_edit");
        // Fatal on purpose: `reported[0]` below needs exactly one entry.
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported[0], c.reported) << c.typed.value_or("(none)");
    }
}

// A name typed and the popup closed without Save leaves the name; Edit brings the keyboard back.
TEST_F(ProfileViewsTest, ClosingTheNamePopupWithoutSaveLeavesTheName) {
    GUIPopupEditName* popup = NamePopup();
    Show(popup);
    popup->inputField->Type("Ana");
    popup->inputField->DeactivateInputField();
    // The typed name waits in the popup and reaches the player only through Save, which is why
    // closing can drop it.
    EXPECT_EQ(popup->updatedProfileName, "Ana");
    EXPECT_EQ(Vantor::InputField::Focused(), nullptr);
    popup->buttonEdit->PressClick(nullptr);
    EXPECT_EQ(Vantor::InputField::Focused(), popup->inputField.get());
    Close(popup);
    EXPECT_EQ(player->PlayerName(), "Driver");
    EXPECT_EQ(nameEvents, 0);
    // The report compares stored names, so a name typed but not saved still counts as "0". `at`
    // throws if no event came, which fails the test instead of reading past the end.
    EXPECT_EQ(Events("player_profile_name_edit").at(0), "0");
}

// The avatar popup: the current avatar's icon selected; applying it changes nothing, a locked one
// is refused with its requirement in sight, an open one is taken; closing marks every shown
// avatar's "new" mark seen.
TEST_F(ProfileViewsTest, TheAvatarPopupAppliesOnlyAnOpenOtherAvatar) {
    // The test needs three different avatars: the current one, an open one and a locked one.
    ASSERT_GE(player->Avatars().size(), 3u);
    for (const auto& avatar : player->Avatars()) ScriptedNotifications::marks.insert(avatar->Identifier());
    GUIPopupEditAvatar* popup = AvatarPopup(static_cast<int32_t>(player->Avatars().size()) + 1);
    Show(popup);
    // The spare slot has no avatar to show and must stay hidden; with 3 avatars that is the fourth
    // icon.
    EXPECT_FALSE(popup->avatarsIcons.back()->sceneObject()->activeSelf());
    const std::string current = player->PlayerAvatar()->Identifier();
    ASSERT_NE(popup->selectedAvatar.get(), nullptr);
    EXPECT_EQ(popup->selectedAvatar->Identifier(), current);
    // Applying the current avatar closes the popup like a normal choice but raises no update, and
    // the report starts with "0".
    popup->ButtonApply_OnClick();
    StepUntil([popup] { return !popup->InTransition(); }, 240);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(avatarEvents, 0);
    EXPECT_EQ(Events("player_profile_avatar_edit").at(0), "0 " + current);
    // Only the icons shown, every one of them, were marked seen.
    EXPECT_EQ(ScriptedNotifications::seen.size(), player->Avatars().size());

    // One other avatar opened, as the lobby's welcome opens them.
    for (const auto& avatar : player->Avatars())
        if (avatar->Identifier() != current && avatar->ConditionType() == AccessCondition::None) avatar->Open();
    // The popup is shown again after the avatars were opened, so its icons are judged by the new
    // state.
    Show(popup);
    GUIAvatarIcon* locked = nullptr;
    GUIAvatarIcon* open = nullptr;
    for (const auto& icon : popup->avatarsIcons) {
        // The spare slot has no profile and must be skipped before its profile is asked anything.
        // After that the first locked and the first open icon are kept.
        if (!icon->Profile() || icon->Identifier() == current) continue;
        if (!icon->Profile()->IsOpen() && !locked) locked = icon.get();
        if (icon->Profile()->IsOpen() && !open) open = icon.get();
    }
    ASSERT_NE(locked, nullptr);
    ASSERT_NE(open, nullptr);
    // A locked icon can be selected; it is Apply that refuses it.
    locked->button->PressClick(nullptr);
    EXPECT_TRUE(locked->Selected());
    popup->buttonApply->PressClick(nullptr);
    // A fixed two frames instead of a wait for closing, because here the popup is expected to stay
    // open.
    Vantor::Player::Step(2);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), current);
    EXPECT_TRUE(locked->contentLocked->sceneObject()->activeSelf());
    EXPECT_EQ(locked->textBubble->Text(), locked->Profile()->FormatRequirements());
    // Selection is exclusive: choosing the open icon takes it away from the locked one.
    open->button->PressClick(nullptr);
    EXPECT_FALSE(locked->Selected());
    popup->buttonApply->PressClick(nullptr);
    StepUntil([popup] { return !popup->IsOpen() && !popup->InTransition(); }, 240);
    EXPECT_EQ(player->PlayerAvatar()->Identifier(), open->Identifier());
    EXPECT_EQ(avatarEvents, 1);
    // The bus was not cleared, so the report of the first closing is still at the front and the
    // last entry is the one to read.
    EXPECT_EQ(Events("player_profile_avatar_edit").back(), "1 " + open->Identifier());
}

// The share's file drops the milliseconds and zone mark; the capture and the share sheet get the
// persistent folder joined with it, and analytics hears of it.
TEST_F(ProfileViewsTest, ShareCapturesUnderTheSecondAndSharesThePersistentFile) {
    DateTime at;
    ASSERT_TRUE(DateUtils::DatetimeFromString("2024-05-01T10:20:30.123Z", at));
    EXPECT_EQ(GUIScreenProfile::ShareFile(at), "PlayerProfile-2024-05-01T10:20:30.jpg");
    // The same second with .987 instead of .123. Equal file names show that the fraction is cut
    // off: rounding would give second 31.
    DateTime later;
    ASSERT_TRUE(DateUtils::DatetimeFromString("2024-05-01T10:20:30.987Z", later));
    EXPECT_EQ(GUIScreenProfile::ShareFile(later), GUIScreenProfile::ShareFile(at));

    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    Vantor::Player::Step(2);
    screen->ButtonShare_OnClick();
    const auto requests = Vantor::ScreenCapture::Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string shared = NativeMessage::Text(ShareNative::Message(), "file");
    // Capture and share must name the same file, or the share sheet would offer a picture that was
    // never requested.
    EXPECT_EQ(shared, requests[0]);
    const std::filesystem::path path(shared);
    EXPECT_EQ(path.parent_path(), std::filesystem::path(App::Path().AbsolutePersistent()));
    // The button uses the current time, so only the prefix, folder and extension can be checked
    // here; the exact form is checked above with fixed times.
    EXPECT_TRUE(path.filename().string().starts_with("PlayerProfile-")) << shared;
    EXPECT_EQ(path.extension(), ".jpg");
    EXPECT_EQ(Events("player_profile_share").size(), 1u);
}

// Without a player section the league reads Bronze and the statistics are empty; the name stays.
TEST_F(ProfileViewsTest, WithoutThePlayerSectionTheScreenShowsBronzeAndNoStatistics) {
    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    screen->textName = Words("Name", object);
    screen->textLevelsPassed = Words("Levels", object);
    screen->textCoinsEarned = Words("Coins", object);
    auto* header = Node("League", object)->AddComponent<GUILeaderboardLeagueHeader>();
    screen->textTropheyLeague = Vantor::Ref<GUILeaderboardLeagueHeader>(header);
    Vantor::Player::Step(2);
    screen->Setup(player);
    EXPECT_EQ(screen->textName->Text(), "Driver");
    EXPECT_FALSE(screen->textLevelsPassed->Text().empty());
    // Set to Golden first, so that Bronze afterwards must come from `Setup(nullptr)` and not from
    // a header that was never set.
    header->Setup(LeagueType::Golden, nullptr);
    screen->Setup(nullptr);
    EXPECT_EQ(header->League(), LeagueType::Bronze);
    EXPECT_EQ(screen->textLevelsPassed->Text(), "");
    EXPECT_EQ(screen->textCoinsEarned->Text(), "");
    EXPECT_EQ(screen->textName->Text(), "Driver");
}

// The profile button opens the screen and says so; the screen's hide sends its close.
TEST_F(ProfileViewsTest, TheButtonOpensTheScreenAndItsHideSendsTheClose) {
    auto* object = View("GUIScreenProfile");
    made.push_back(object);
    auto* screen = object->AddComponent<GUIScreenProfile>();
    screen->textName = Words("Name", object);
    auto* holder = View("FeatureProfile");
    made.push_back(holder);
    auto* button = holder->AddComponent<GUIFeatureProfileButton>();
    button->button = Vantor::Ref<GUIButton>(holder->AddComponent<GUIButton>());
    Vantor::Player::Step(2);
    button->Button_OnClick(nullptr);
    StepUntil([screen] { return screen->IsOpen() && !screen->InTransition(); }, 240);
    EXPECT_EQ(Events("player_profile_open").size(), 1u);
    // Nothing here calls `Setup` on the screen; opening it is enough to fill in the name.
    EXPECT_EQ(screen->textName->Text(), "Driver");
    // While open, the screen follows name updates. After the hide it no longer does: "Bea" is
    // stored, yet the text keeps "Ana".
    player->UpdateName("Ana");
    EXPECT_EQ(screen->textName->Text(), "Ana");
    EXPECT_TRUE(Events("player_profile_close").empty());
    screen->HideScreen(nullptr);
    StepUntil([screen] { return !screen->InTransition(); }, 240);
    EXPECT_EQ(Events("player_profile_close").size(), 1u);
    player->UpdateName("Bea");
    EXPECT_EQ(screen->textName->Text(), "Ana");
}

}  // namespace
