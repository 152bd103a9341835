/*
 * Reads files through a size cap and checks that the output text is replaced on success and left
 * untouched on failure, with the error string giving the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Vantor/Device/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using Vantor::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder.
        folder = fs::temp_directory_path() / ("trevalo-fileutils-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path Write(const std::string& name, const std::string& content) {
        fs::path file = folder / name;
        // The temporary stream is closed at the end of this statement, so the content is on file
        // before the path is returned.
        std::ofstream(file, std::ios::binary) << content;
        return file;
    }
    fs::path folder;
};

TEST_F(FileUtilsTest, ReadsUpToTheCapAndSaysWhyOtherwise) {
    // Exactly 1,048,576 bytes. The cap is inclusive: this length is read in full, and one byte
    // more is refused.
    const std::string exact(1u << 20, 'a');
    std::string text = "kept";
    std::string error;
    ASSERT_TRUE(FileUtils::ReadBounded(Write("exact", exact), 1u << 20, text, error));
    EXPECT_EQ(text, exact);

    text = "kept";
    EXPECT_FALSE(FileUtils::ReadBounded(Write("over", exact + "b"), 1u << 20, text, error));
    EXPECT_EQ(error, "larger than 1 MiB");
    EXPECT_EQ(text, "kept");

    error.clear();
    EXPECT_FALSE(FileUtils::ReadBounded(folder / "missing", 1u << 20, text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(text, "kept");

    // The length 3 must be spelled out, because a string built from the bare literal would stop at
    // the zero byte and hold only "a".
    ASSERT_TRUE(FileUtils::ReadBounded(Write("binary", std::string("a\0b", 3)), 16, text, error));
    EXPECT_EQ(text, std::string("a\0b", 3));
}

}  // namespace
