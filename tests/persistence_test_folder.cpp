#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/services/SaveStorage.h"
#include "platform/files/FolderStorage.h"
#include "support/TestSaveFolder.h"

namespace {

// Every test of this binary that builds the app-wide object saves and loads a real record.
// Point them all at a private folder, emptied before each test so that no test sees another's
// save, and never at the player's own.
std::filesystem::path privateFolder;

class PrivateSaveFolder : public ::testing::Environment {
public:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "cratelune-tests-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        privateFolder = pattern;
        setenv("CRATELUNE_DATA_DIR", pattern.c_str(), 1);
    }
    void TearDown() override {
        eng::Storage::Use(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(privateFolder, ec);
    }
};

// The storage is put back before each test too, so that a test may put another in its place.
class EmptyTheSaveFolder : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(privateFolder, ec))
            std::filesystem::remove_all(entry.path(), ec);
        eng::Storage::Use(std::make_shared<eng::FolderStorage>(privateFolder));
    }
};

// GoogleTest owns both once registered; registered before main so that they cover every test.
[[maybe_unused]] const bool registered = [] {
    ::testing::AddGlobalTestEnvironment(new PrivateSaveFolder);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EmptyTheSaveFolder);
    return true;
}();

}  // namespace

std::filesystem::path TestSaveFolder() { return privateFolder; }
