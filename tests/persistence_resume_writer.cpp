#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/SaveStorage.h"
#include "game/persistence/ResumeFile.h"
#include "game/persistence/ResumeFormat.h"
#include "game/persistence/ResumeWriter.h"
#include "support/FolderFiles.h"
#include "support/TestSaveFolder.h"

namespace {

// The writer's thread is the app's; each test starts and stops it.
class ResumeWriterThread : public ::testing::Test {
protected:
    ResumeWriterThread() { ResumeWriter::Get().UseThread(true); }
    ~ResumeWriterThread() override { ResumeWriter::Get().UseThread(false); }
};

ResumeState WithScore(int score) {
    ResumeState state;
    state.Mode = "Classic";
    state.ValueChances = {90, 9, 1, 0, 0, 0};
    state.SpecialValueChances = {90, 9, 1, 0};
    state.ShapeChances = {3, 3, 4, 85, 4, 1, 0};
    state.Score = score;
    return state;
}

TEST_F(ResumeWriterThread, TheNewestOfManyWritesIsTheFileOnceFlushed) {
    for (int score = 1; score <= 50; ++score)
        EXPECT_TRUE(ResumeWriter::Get().Write(ResumeFormat::Write(WithScore(score))));
    ResumeWriter::Get().Flush();
    const auto kept = ResumeFile::Load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Score, 50);

    ResumeWriter::Get().Write({});
    ResumeWriter::Get().Flush();
    EXPECT_FALSE(ResumeFile::Present());
}

TEST_F(ResumeWriterThread, StoppingMakesTheWriteStillWaiting) {
    ResumeWriter::Get().Write(ResumeFormat::Write(WithScore(7)));
    ResumeWriter::Get().UseThread(false);
    const auto kept = ResumeFile::Load();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Score, 7);
}

TEST_F(ResumeWriterThread, AFailedWriteIsLoggedOnTheMainThread) {
    eng::Storage::Use(nullptr);
    eng::Log::Clear();
    ResumeWriter::Get().Write(ResumeFormat::Write(WithScore(3)));
    ResumeWriter::Get().Flush();
    const auto& log = eng::Log::Recent();
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("could not be kept for later") != std::string::npos;
    }));
}

}  // namespace
