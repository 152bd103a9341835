/*
 * Checks FileDownloader against a local test server: how a URL becomes a file name in the cache
 * folder, when a transfer is shared, queued, refused or repeated, and what is left on disk
 * afterwards. A test sets the server's answers, starts downloads that return tasks, and steps the
 * player's frames until the tasks end; only then are results, log lines, server hits and cache
 * files compared. The downloader is one shared instance, so it is reset before and after each
 * test. The last test covers the stored consent value of DataRegulationsManager.
 */
#include "Pelvane/Core/FileDownloader.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Pelvane/Core/DataRegulationsManager.h"
#include "Pelvane/SDK.h"
#include "Vantor/Frame/Player.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane {
namespace {

namespace fs = std::filesystem;

std::string Gzip(const std::string& text) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its own.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the packed text can take, so the single deflate call
    // with Z_FINISH below has room to finish. The string is cut to the real length afterwards.
    std::string out(deflateBound(&stream, text.size()) + 32, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG's signature and header chunk: all a size needs.
std::string PngHeader(uint32_t width, uint32_t height) {
    // The explicit length is needed because the text contains zero bytes, at which a plain C
    // string would end. The 16 bytes are the 8-byte signature, the chunk's length of 13 and its
    // type.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
    // Width and height are stored highest byte first, so 256 is 00 00 01 00. With these five bytes
    // for depth, colour type, compression, filter and interlace the chunk's content comes to 4 + 4
    // + 5 = 13.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

class FileDownloaderTest : public Tests::ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        Logger::SetLogLevel(LogLevel::Info);
        FileDownloader::Reset();
    }
    void TearDown() override {
        FileDownloader::Reset();
        ServerFixture::TearDown();
    }

    // Bound when the fixture is constructed, before SetUp calls Reset, so the tests rely on Reset
    // keeping the same instance.
    FileDownloader& downloader = FileDownloader::Instance();
    std::string Url(const std::string& path) const { return server.Base() + path; }

    // Frames of the virtual clock, with the network given real time, until every task ended.
    template <class T>
    bool Finish(const std::vector<Vantor::Task<T>>& tasks, double wallSeconds = 20) {
        // The limit is in real time, because the frames stepped below move only the virtual clock.
        // The short sleep in the loop gives the network threads time to work between frames. On a
        // timeout the result is false and the tasks are left as they are.
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        auto done = [&] {
            return std::all_of(tasks.begin(), tasks.end(), [](const auto& t) { return t.IsCompleted(); });
        };
        while (!done() && std::chrono::steady_clock::now() < end) {
            Vantor::Player::Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::string Download(const std::string& url) {
        auto task = downloader.DownloadFile(url, nullptr);
        // The template argument is written out because it cannot be deduced from a braced list.
        EXPECT_TRUE(Finish<std::string>({task})) << url;
        // A failed download completes with an empty path, so a task that did not complete needs a
        // different text to be told apart from it.
        return task.IsCompletedSuccessfully() ? task.Result() : std::string("<not completed>");
    }
    // With the error code a missing folder gives an empty list and does not throw. The names are
    // sorted because a directory is listed in no fixed order.
    static std::vector<std::string> CacheFiles(const std::string& folder) {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(FileDownloaderTest, CachedNameIsTheUpperCaseHashWithThePathsExtension) {
    const std::string folder = (fs::path(Vantor::Device::persistentDataPath()) / "FileDownloader").string();
    EXPECT_EQ(downloader.DownloadPath(), folder);
    EXPECT_EQ(downloader.LocalFilenameForUrl("https://example.com/file.png?v=2"),
              folder + "/E1D26D1780A5B60058DE73B1BE02707C0FF7FEED844F1859F50F19FD5C642E6F.png");
    const struct {
        const char* url;
        const char* extension;
    } cases[] = {
        {"https://example.com/file.png?v=2", ".png"}, {"https://example.com/levels.json.gz", ".gz"},
        {"https://example.com/a.b/file", ""},         {"https://example.com", ""},
        {"https://example.com/file.", ""},            {"https://example.com/x.jpg#top", ".jpg"},
    };
    // The extension comes from the last part of the path alone: a dot in the host or in a folder
    // does not count, a query or fragment is cut off, and a closing dot gives none.
    for (const auto& c : cases) EXPECT_EQ(FileDownloader::UrlExtension(c.url), c.extension) << c.url;
    EXPECT_FALSE(downloader.FileAlreadyDownloaded(""));
}

TEST_F(FileDownloaderTest, TwoCallsInOneFrameShareOneTransferAndALaterOneIsServedFromTheCache) {
    server.Set("/a.txt", {200, "alpha", 100});
    std::vector<float> progress;
    auto first = downloader.DownloadFile(Url("/a.txt"), [&](float p) { progress.push_back(p); });
    // Asked for before any frame has been stepped, so the first transfer is still under way. Both
    // tasks end with the same path after one hit on the server.
    auto second = downloader.DownloadFile(Url("/a.txt"), nullptr);
    ASSERT_TRUE(Finish<std::string>({first, second}));
    EXPECT_EQ(server.Hits("/a.txt"), 1);
    ASSERT_FALSE(first.Result().empty());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(Read(first.Result()), "alpha");
    EXPECT_TRUE(Logged("is already being downloaded"));
    ASSERT_FALSE(progress.empty());
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_TRUE(downloader.FileAlreadyDownloaded(Url("/a.txt")));
    // The transfer is over by now, so this call is answered from the file on disk, and the hit
    // count below stays at 1.
    EXPECT_EQ(Download(Url("/a.txt")), first.Result());
    EXPECT_EQ(server.Hits("/a.txt"), 1);
    EXPECT_TRUE(Logged("[FD] File \"" + Url("/a.txt") + "\" is cached"));
    EXPECT_TRUE(Logged("[FD] Downloaded \"" + Url("/a.txt") + "\" 5 bytes in "));
}

TEST_F(FileDownloaderTest, AFourthDownloadWaitsForAFreeSlot) {
    for (const char* path : {"/1", "/2", "/3", "/4"}) server.Set(path, {200, path, 400});
    std::vector<Vantor::Task<std::string>> tasks;
    for (const char* path : {"/1", "/2", "/3", "/4"}) tasks.push_back(downloader.DownloadFile(Url(path), nullptr));
    // No frame has been stepped yet, so the first three downloads start within the call itself and
    // the fourth is held back.
    EXPECT_EQ(downloader.ActiveDownloads(), 3u);
    EXPECT_EQ(Count("[FD] Starting download"), 3);
    ASSERT_TRUE(Finish(tasks));
    EXPECT_EQ(Count("[FD] Starting download"), 4);
    // The fourth started only after one of the first three had finished.
    const auto lines = Lines();
    // The starting values make a missing line fail the test: without a finished download firstDone
    // stays at the number of lines, and without a fourth start the other index stays 0, so the
    // comparison cannot hold.
    size_t firstDone = lines.size(), fourthStart = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.rfind("[FD] Downloaded ", 0) == 0 && firstDone == lines.size()) firstDone = i;
        if (lines[i].text == "[FD] Starting download \"" + Url("/4") + "\"") fourthStart = i;
    }
    EXPECT_LT(firstDone, fourthStart);
    for (const auto& task : tasks) EXPECT_FALSE(task.Result().empty());
}

TEST_F(FileDownloaderTest, AGzipFileIsStoredUnpackedUnderItsGzName) {
    server.Set("/levels.json.gz", {200, Gzip("{\"levels\":[1,2,3]}")});
    const std::string path = Download(Url("/levels.json.gz"));
    ASSERT_FALSE(path.empty());
    // The name keeps the URL's .gz although the content is already unpacked, so a reader must not
    // unpack it again.
    EXPECT_EQ(fs::path(path).extension(), ".gz");
    EXPECT_EQ(Read(path), "{\"levels\":[1,2,3]}");
}

TEST_F(FileDownloaderTest, AFailedDownloadLeavesNothingCachedAndIsTriedAgain) {
    const std::string folder = downloader.DownloadPath();
    // A 404, a gzip stream cut in its middle, one that unpacks past the bound, a body past its
    // bound: each gives an empty path and forgets the URL.
    const std::string cut = Gzip(std::string(200000, 'x') + "tail").substr(0, 60);
    server.Set("/missing.txt", {404, "no"});
    server.Set("/cut.json.gz", {200, cut});
    // This file and the next are one byte past their limits, one counted after unpacking and the
    // other on the body as it is sent.
    server.Set("/bomb.bin.gz", {200, Gzip(std::string(FileDownloader::MaxUnpackedBytes + 1, '\0'))});
    server.Set("/huge.bin", {200, std::string(FileDownloader::MaxBodyBytes + 1, 'h')});
    for (const char* path : {"/missing.txt", "/cut.json.gz", "/bomb.bin.gz", "/huge.bin"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Download(Url(path)), "");
        EXPECT_FALSE(downloader.FileAlreadyDownloaded(Url(path)));
        // The second try has to reach the server again, hence two hits: a failure is not
        // remembered as an answer for the URL.
        EXPECT_EQ(Download(Url(path)), "");
        EXPECT_EQ(server.Hits(path), 2);
    }
    // Neither a cut file under a cached name nor a ".temp" twin is left.
    EXPECT_EQ(CacheFiles(folder), std::vector<std::string>{});
    EXPECT_GE(Count("IOException", Vantor::LogType::Exception), 4);
}

TEST_F(FileDownloaderTest, ATwinLeftByAKilledDownloadIsNotTakenAsCached) {
    const std::string url = Url("/kept.txt");
    const std::string path = downloader.LocalFilenameForUrl(url);
    fs::create_directories(downloader.DownloadPath());
    // Stands for the partial file of a download that was cut off. It does not count as cached, and
    // the next download has to succeed and leave no such file behind.
    std::ofstream(path + FileDownloader::TempSuffix) << "cut";
    EXPECT_FALSE(downloader.FileAlreadyDownloaded(url));
    server.Set("/kept.txt", {200, "whole"});
    EXPECT_EQ(Download(url), path);
    EXPECT_EQ(Read(path), "whole");
    EXPECT_FALSE(fs::exists(path + FileDownloader::TempSuffix));
}

TEST_F(FileDownloaderTest, ATransferPastItsTimeOutFailsAndIsForgotten) {
    downloader.TimeoutSeconds(1);
    server.Set("/slow.txt", {200, "late", 3000});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Download(Url("/slow.txt")), "");
    // An empty path in under 3 seconds shows that the one-second limit ended the transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_FALSE(downloader.FileAlreadyDownloaded(Url("/slow.txt")));
    EXPECT_EQ(FileDownloader::DefaultTimeoutSeconds, 60);
}

TEST_F(FileDownloaderTest, OnlyWebAndBuiltInUrlsAreFetched) {
    const std::string secret = (fs::path(Vantor::Device::persistentDataPath()) / "secret.txt").string();
    std::ofstream(secret) << "private";
    EXPECT_EQ(Download("file://" + secret), "");
    EXPECT_EQ(Download("ftp://127.0.0.1/x"), "");
    // This scheme is accepted, but there is no such resource, so the result is the same empty path
    // as for the refused schemes above.
    EXPECT_EQ(Download("resources://Nothing/here"), "");
    EXPECT_EQ(CacheFiles(downloader.DownloadPath()), std::vector<std::string>{});
}

TEST_F(FileDownloaderTest, OnlyPathsInsideTheAppsFoldersPassUnchanged) {
    const fs::path persistent = Vantor::Device::persistentDataPath();
    const fs::path cache = downloader.DownloadPath();
    fs::create_directories(cache);
    const std::string saved = (persistent / "secret.txt").string();
    const std::string cached = (cache / "kept.png").string();
    std::ofstream(saved) << "private";
    std::ofstream(cached) << "image";
    // The device profile is shared by the whole process, so it is kept here and put back at the
    // end. The checks between are EXPECTs, which do not leave the test early, so the last line is
    // reached even when one fails.
    const auto before = Vantor::Device::Profile();
    auto profile = before;
    profile.streamingAssetsPath = (Root() / "StreamingAssets").string();
    Vantor::Device::SetProfile(profile);
    // No file is created here, so a path passes by where it points and not by whether something
    // exists there.
    const std::string streamed = profile.streamingAssetsPath + "/Levels/level_1.json";
    for (const std::string& path : {saved, cached, streamed}) {
        EXPECT_EQ(Download(path), path);
        EXPECT_TRUE(Logged("[FD] File \"" + path + "\" is already a local path")) << path;
    }
    const std::string outside = (fs::temp_directory_path() / "outside.txt").string();
    // The text begins with the app's folder but leads out of it once the ".." parts are resolved,
    // so comparing the start of the string is not enough.
    const std::string climbing = (persistent / ".." / ".." / "etc" / "hostname").string();
    // Shares the folder's whole name as a prefix without lying inside it, so the comparison has to
    // end at a path separator. The list below also holds the folder itself, which is refused as
    // well.
    const std::string beside = persistent.string() + "-twin/secret.txt";
    for (const std::string& path : {outside, climbing, beside, std::string("/etc/hostname"), persistent.string()}) {
        EXPECT_EQ(Download(path), "") << path;
        EXPECT_TRUE(Logged("[FD] File \"" + path + "\" is outside the app's folders")) << path;
    }
    // The accepted paths were returned as they are: nothing was copied into the cache, which holds
    // just the file put there above.
    EXPECT_EQ(CacheFiles(cache.string()), std::vector<std::string>{"kept.png"});
    Vantor::Device::SetProfile(before);
}

TEST_F(FileDownloaderTest, APredownloadedUrlIsServedFromItsBuiltInFileWithoutNetwork) {
    // Maps a URL to a resource named without its extension. The resource is the .txt file written
    // below, while the cached copy takes the .json extension of the URL.
    WriteResource("FileDownloader", R"({"Predownloaded":{"https://cdn.example.com/levels.json":"resources://Built/levels"}})");
    std::filesystem::create_directories(Root() / "Resources" / "Built");
    std::ofstream(Root() / "Resources" / "Built" / "levels.txt") << "built-in levels";
    Vantor::Resources::UnloadAll();
    const std::string path = Download("https://cdn.example.com/levels.json");
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(fs::path(path).extension(), ".json");
    EXPECT_EQ(Read(path), "built-in levels");
    EXPECT_FALSE(Logged("[FD] Starting download"));
}

TEST_F(FileDownloaderTest, AnOldCacheFileMovesToItsHashNameOnce) {
    const std::string url = "https://cdn.example.com/pic.png";
    const std::string folder = downloader.DownloadPath();
    fs::create_directories(folder);
    // The old name is the URL with its punctuation turned into underscores, followed by the
    // extension.
    const std::string old = (fs::path(folder) / "https___cdn_example_com_pic_png.png").string();
    std::ofstream(old) << "old";
    // Asking for the name is what moves the old file. The second call finds nothing left to move,
    // so the migration is logged once.
    const std::string path = downloader.LocalFilenameForUrl(url);
    downloader.LocalFilenameForUrl(url);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Count("[FD] File migrated \nfrom: " + old + " \nto: " + path), 1);
    EXPECT_TRUE(downloader.FileAlreadyDownloaded(url));
}

TEST_F(FileDownloaderTest, ImagesBecomeTexturesAndSpritesAndOtherFilesGiveNone) {
    // The text is split before "ab" because those letters are hex digits and would be read as part
    // of the \x04 escape. The two bytes fill a small segment that a reader has to skip by its
    // length. The frame header behind it gives the height first, 0x30 = 48, and then the width,
    // 0x40 = 64.
    std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04" "ab\xFF\xC0\x00\x0B\x08\x00\x30\x00\x40\x03\x01\x22\x00", 21);
    server.Set("/a.png", {200, PngHeader(256, 128)});
    server.Set("/b.jpg", {200, jpeg});
    server.Set("/c.png", {200, "<html>not an image</html>"});
    auto png = downloader.DownloadTexture(Url("/a.png"), nullptr);
    auto again = downloader.DownloadTexture(Url("/a.png"), nullptr);
    auto sprite = downloader.DownloadSprite(Url("/b.jpg"), nullptr);
    auto text = downloader.DownloadTexture(Url("/c.png"), nullptr);
    auto blank = downloader.DownloadTexture(" ", nullptr);
    ASSERT_TRUE(Finish<std::shared_ptr<Vantor::Texture>>({png, again, text, blank}));
    ASSERT_TRUE(Finish<std::shared_ptr<Vantor::Sprite>>({sprite}));
    ASSERT_NE(png.Result(), nullptr);
    // Both calls give the same texture object, not two equal ones, after a single transfer.
    EXPECT_EQ(png.Result(), again.Result());
    EXPECT_EQ(png.Result()->width(), 256);
    EXPECT_EQ(png.Result()->height(), 128);
    EXPECT_EQ(png.Result()->wrapMode(), Vantor::TextureWrapMode::Clamp);
    EXPECT_FALSE(png.Result()->isReadable());
    EXPECT_EQ(server.Hits("/a.png"), 1);
    ASSERT_NE(sprite.Result(), nullptr);
    EXPECT_EQ(sprite.Result()->rect.width, 64.0f);
    EXPECT_EQ(sprite.Result()->rect.height, 48.0f);
    EXPECT_EQ(sprite.Result()->pivot.x, 0.0f);
    EXPECT_EQ(sprite.Result()->pivot.y, 0.0f);
    EXPECT_EQ(sprite.Result()->pixelsPerUnit, 100.0f);
    // The server answered with 200, but the body is no image, so the task ends with a null texture
    // and not with an error. A blank URL ends the same way.
    EXPECT_EQ(text.Result(), nullptr);
    EXPECT_EQ(blank.Result(), nullptr);
    // The kept texture is forgotten on request, the file stays.
    EXPECT_TRUE(downloader.RemoveFromCache(Url("/a.png")));
    // The first call already removed the texture. The calls below return false too, as no texture
    // was ever kept for a file that is no image or for an empty URL.
    EXPECT_FALSE(downloader.RemoveFromCache(Url("/a.png")));
    EXPECT_FALSE(downloader.RemoveFromCache(Url("/c.png")));
    EXPECT_FALSE(downloader.RemoveFromCache(""));
    EXPECT_TRUE(downloader.FileAlreadyDownloaded(Url("/a.png")));
}

TEST_F(FileDownloaderTest, ConsentIsStoredAsOneOrZeroAndAnnouncedOnEveryWrite) {
    DataRegulationsManager& regulations = SDK::DataRegulations();
    std::vector<bool> announced;
    regulations.GDPRConsentStatusChanged.Add([&](bool value) { announced.push_back(value); });
    EXPECT_FALSE(regulations.HasGDPRConsentStatus());
    EXPECT_FALSE(regulations.GDPRConsentStatus());
    regulations.SetGDPRConsentStatus(true);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(Vantor::Prefs::GetInt(DataRegulationsManager::GDPRConsentStatusPrefsKey, -1), 1);
    EXPECT_TRUE(regulations.HasGDPRConsentStatus());
    EXPECT_TRUE(regulations.GDPRConsentStatus());
    // Writing the value it already has is announced again, which is why the list below holds true
    // twice.
    regulations.SetGDPRConsentStatus(true);
    regulations.SetGDPRConsentStatus(false);
    EXPECT_EQ(Vantor::Prefs::GetInt(DataRegulationsManager::GDPRConsentStatusPrefsKey, -1), 0);
    EXPECT_EQ(announced, (std::vector<bool>{true, true, false}));
    // A stored number other than 0 or 1 does not count as consent: 7 reads as false.
    Vantor::Prefs::SetInt(DataRegulationsManager::GDPRConsentStatusPrefsKey, 7);
    EXPECT_FALSE(regulations.GDPRConsentStatus());
}

}  // namespace
}  // namespace Pelvane
