/*
 * Tests VideoBehaviour against a scripted web transport, a temporary folder and captured log
 * texts. A streamed video is read through the transport and stored in a cache file, whose path
 * then appears in streamPath; SetUp works out the same path so that the tests can compare. Replies
 * are scripted before the frames that carry out the read, and results are checked after stepping
 * the player. The last tests cover error logging and the developer window.
 */
#include "Runtime/Engine/Components/VideoBehaviour.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Runtime/Engine/App/AppPath.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"

namespace Quorvik::Engine {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<std::string>;

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string, just
// like an empty file.
std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class VideoBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vantor::Player::Reset();
        capture = std::make_unique<DevCapture>(true);
        transport = std::make_shared<Vantor::FakeWebTransport>();
        Vantor::WebTransport::Set(transport);
        // The process id keeps test processes running side by side out of each other's folder;
        // anything left from an earlier run is removed first.
        folder = fs::temp_directory_path() / ("video-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The device's folders: the streaming files are read through file:// addresses.
        auto profile = Vantor::DeviceProfile::Defaults();
        profile.persistentDataPath = (folder / "persistent").string();
        profile.streamingAssetsPath = (folder / "streaming").string();
        fs::create_directories(profile.persistentDataPath);
        // The profile is installed before the app path is built, so that the path is worked out
        // from these folders.
        Vantor::Device::SetProfile(profile);
        App::SetPath(App::AppPath("user-1"));
        refer = StreamRefer("Assets/StreamingAssets/videos/intro.mp4");
        // Fills cache with the place where the copy is expected. The tests rest on it, so a
        // failure here ends the set-up.
        ASSERT_TRUE(App::Path().DataPathForRemote(refer.ResourcePath(), cache));
    }
    // The player is reset before the services its objects use are taken away. Transport, app path
    // and device profile are global, so each is put back for other tests, and the files go last.
    void TearDown() override {
        Vantor::Player::Reset();
        capture.reset();
        Vantor::WebTransport::Set(nullptr);
        App::SetPath(App::AppPath());
        Vantor::Device::SetProfile(Vantor::DeviceProfile::Defaults());
        fs::remove_all(folder);
    }
    // The video player is added first, so the behaviour can find it beside itself. The refer is
    // set before any frame runs, in time for the read. The player member follows the latest call,
    // so an earlier player is no longer reachable through it.
    VideoBehaviour* Make(const StreamRefer& with) {
        auto* object = Vantor::SceneObject::Create("video");
        player = object->AddComponent<Vantor::VideoPlayer>();
        auto* video = object->AddComponent<VideoBehaviour>();
        video->refer = with;
        return video;
    }
    void Serve(const std::string& body) {
        transport->Script("GET", refer.ResourcePath(), Vantor::FakeWebTransport::Reply(200, body));
    }

    std::unique_ptr<DevCapture> capture;
    std::shared_ptr<Vantor::FakeWebTransport> transport;
    fs::path folder;
    StreamRefer refer;
    std::string cache;
    Vantor::VideoPlayer* player = nullptr;
};

TEST_F(VideoBehaviourTest, CopiesTheStreamOnceAndReusesTheCopy) {
    Serve("VIDEO-BYTES");
    VideoBehaviour* first = Make(refer);
    EXPECT_EQ(first->video.get(), player) << "the player beside it";
    Vantor::Player::Step(5);
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(first->streamPath, cache);
    EXPECT_EQ(Read(cache), "VIDEO-BYTES");
    // The temporary name must be gone once the copy is complete; what remains is the file under
    // its final name.
    EXPECT_FALSE(fs::exists(cache + VideoBehaviour::TemporaryExtension));

    // A new behaviour with the same refer finds the finished file, so a single frame is enough and
    // the request count stays at 1.
    VideoBehaviour* second = Make(refer);
    Vantor::Player::Step(1);
    EXPECT_EQ(second->streamPath, cache);
    EXPECT_EQ(transport->Requests().size(), 1u) << "a present cache skips the read";
}

TEST_F(VideoBehaviourTest, ALeftoverTemporaryFileIsNotTakenForTheCopy) {
    // Imitates a copy that was cut short. It lies under the temporary name, so it must not count
    // as a cache: the video is requested again and the whole body ends up in the copy.
    std::ofstream(cache + VideoBehaviour::TemporaryExtension) << "HALF";
    Serve("WHOLE-VIDEO");
    VideoBehaviour* video = Make(refer);
    Vantor::Player::Step(5);
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(video->streamPath, cache);
    EXPECT_EQ(Read(cache), "WHOLE-VIDEO");
}

TEST_F(VideoBehaviourTest, NothingIsReadOrWrittenWithoutAUsableStream) {
    struct Case {
        const char* name;
        StreamRefer refer;
        Vantor::FakeWebTransport::Answer answer;
    };
    const Case cases[] = {
        {"blank refer", StreamRefer("  "), Vantor::FakeWebTransport::Reply(200, "x")},
        {"empty read", refer, Vantor::FakeWebTransport::Reply(200, "")},
        {"failed read", refer, Vantor::FakeWebTransport::Reply(404, "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the requests and answers of the previous case, so the count below belongs to this
        // one alone.
        transport->Clear();
        transport->Script("GET", refer.ResourcePath(), c.answer);
        VideoBehaviour* video = Make(c.refer);
        Vantor::Player::Step(5);
        // A blank refer is not valid and sends no request. The empty and the failed reply cost one
        // request each, yet neither may leave a file or a stream path.
        EXPECT_EQ(transport->Requests().size(), c.refer.Valid() ? 1u : 0u);
        EXPECT_TRUE(video->streamPath.empty());
        EXPECT_FALSE(fs::exists(cache));
    }
}

TEST_F(VideoBehaviourTest, AFailedWriteReportsAndLeavesNoCopy) {
    auto profile = Vantor::Device::Profile();
    // This folder is never created, so the read succeeds and the write is what fails.
    profile.persistentDataPath = (folder / "missing" / "folder").string();
    Vantor::Device::SetProfile(profile);
    // The app path is built again after the profile change, and cache is worked out anew so that
    // the check looks in the new place.
    App::SetPath(App::AppPath("user-1"));
    ASSERT_TRUE(App::Path().DataPathForRemote(refer.ResourcePath(), cache));
    Serve("VIDEO");
    VideoBehaviour* video = Make(refer);
    Vantor::Player::Step(5);
    EXPECT_TRUE(video->streamPath.empty());
    EXPECT_FALSE(fs::exists(cache));
    bool reported = false;
    // Searches all captured texts, so the test does not depend on what else was logged or in which
    // order.
    for (const auto& text : capture->Texts()) reported |= text.find("IOException: Cannot write") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(VideoBehaviourTest, PlayerErrorsAreWarningsWhileEnabled) {
    // An empty refer keeps streaming out of this test, leaving the player's errors as its subject.
    VideoBehaviour* video = Make(StreamRefer());
    player->RaiseError("codec missing");
    auto texts = capture->Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), "[VideoBehaviour]:codec missing");
    video->SetEnabled(false);
    // Compares the number of captured texts, so any message caused by the error would fail the
    // test, whatever its wording.
    const auto before = capture->Count();
    player->RaiseError("while disabled");
    EXPECT_EQ(capture->Count(), before);
}

// Follows the window through its stages: no clip, a clip, a url taken from the stream, and a
// disabled component. The recorder holds what it last collected, so Collect runs again after a
// change.
TEST_F(VideoBehaviourTest, TheDeveloperWindowDrivesThePlayer) {
    Serve("VIDEO");
    VideoBehaviour* video = Make(refer);
    DevRecorder recorder;
    ASSERT_TRUE(recorder.Collect());
    const Texts page = recorder.PageTexts("Video Player");
    // With neither clip nor url the entry is labelled with the instance id; later it shows the
    // clip's name, then the url.
    ASSERT_EQ(page, (Texts{std::to_string(video->GetInstanceID())}));
    const Texts states{"Url=", "Prepared=False", "Playing=False", "Pausing=False", "Looping=False",
                       "Prepare", "Play", "Pause", "Stop"};
    EXPECT_EQ(recorder.WindowTexts("Video Player", page[0]), states);
    for (const auto& element : recorder.Window("Video Player", page[0]))
        EXPECT_EQ(element.file, "Runtime/Engine/Components/VideoBehaviour");

    Vantor::Player::Step(5);
    ASSERT_FALSE(video->streamPath.empty());
    auto clip = std::make_shared<Vantor::VideoClip>();
    clip->name = "intro";
    clip->width = 1080;
    clip->frameRate = 29.97;
    clip->length = 0.1 + 0.2;  // the shortest text that reads back, not 15 digits
    player->SetClip(clip);
    recorder.Collect();
    ASSERT_EQ(recorder.PageTexts("Video Player"), (Texts{"intro"}));
    const Texts withClip = recorder.WindowTexts("Video Player", "intro");
    // Nine rows of state and buttons come first, then eleven for the clip, then the Refer button,
    // 21 in all. Clip rows therefore start at index 9.
    ASSERT_EQ(withClip.size(), states.size() + 11 + 1);
    EXPECT_EQ(withClip[9], "Name=intro");
    EXPECT_EQ(withClip[12], "Frame Rate=29.97");
    EXPECT_EQ(withClip[13], "Length=0.30000000000000004");
    EXPECT_EQ(withClip[14], "Width=1080");
    EXPECT_EQ(withClip.back(), "Refer");

    ASSERT_TRUE(recorder.Click("Video Player", "intro", "Play"));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(capture->Texts().back(), "[VideoBehaviour]:Play");
    ASSERT_TRUE(recorder.Click("Video Player", "intro", "Refer"));
    // The Refer button hands the cached copy's path to the player as its url, and that path
    // becomes the label at the next Collect.
    EXPECT_EQ(player->url(), video->streamPath);
    recorder.Collect();
    EXPECT_EQ(recorder.PageTexts("Video Player"), (Texts{video->streamPath}));

    // A disabled behaviour withdraws its entry, so the page is empty after the next Collect.
    video->SetEnabled(false);
    recorder.Collect();
    EXPECT_TRUE(recorder.PageTexts("Video Player").empty());
}

}  // namespace
}  // namespace Quorvik::Engine
