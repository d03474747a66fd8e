#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/achievements/GameObjectiveScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/boxes/BoxCheckerScript.h"
#include "game/gameover/GameOverContinueMenuScript.h"
#include "game/gameover/GameOverScript.h"
#include "game/progression/SkillScalerScript.h"
#include "support/ScenarioPlay.h"

namespace {

// A seeded game played straight through, against the same game kept at a pause, rebuilt from its
// file and resumed with a tap: every dump after the resume must be the same.
class ResumePlay : public ScenarioPlay {
protected:
    // The first slot and space, bottom row first, where a shape fits; with `smash`, every third move
    // smashes the first box instead, when one stands; the continue offer, when it comes, is taken.
    // Read from the live game, so both games are driven alike for as long as they are alike.
    std::string NextMove(int move, bool smash) {
        if (const auto* offer = World().FindComponent<GameOverContinueMenuScript>())
            return offer->Busy ? "frames 10\n" : "continue yes\nad finished\nsettle 900\n";
        // The continue clears the board and opens the game again before play goes on.
        if (World().FindComponent<GameOverScript>()->GameOverOccuring ||
            World().FindComponent<SkillScalerScript>()->GamePaused)
            return "frames 60\n";
        auto* boxes = World().FindComponent<BoxCheckerScript>();
        if (smash && move % 3 == 2 && boxes && !boxes->BigBoxList.empty()) return "tapbox\nframes 40\n";
        auto* creator = World().FindComponent<NextShapeCreatorScript>();
        auto* sgs = World().FindComponent<SelectabilityGuruScript>();
        if (!creator || !sgs) return "frames 60\n";
        for (int slot = 0; slot < NextShapeCreatorScript::kSlotCount; ++slot) {
            const PlayableShapeScript* shape = creator->_PlayableShapeScripts[static_cast<std::size_t>(slot)].get();
            if (!shape) continue;
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 6; ++x)
                    if (Fits(*sgs, *shape, x, y))
                        return "drag " + std::to_string(slot) + " " + std::to_string(x) + " " + std::to_string(y) +
                               "\n";
        }
        return "frames 60\n";
    }
    static bool Fits(const SelectabilityGuruScript& sgs, const PlayableShapeScript& shape, int x, int y) {
        const ShapeGrid& cells = shape.OccupiedBools;
        for (int cx = 0; cx < cells.Width(); ++cx)
            for (int cy = 0; cy < cells.Height(); ++cy) {
                if (!cells.At(cx, cy)) continue;
                const int gx = x + cx - shape.CentralX, gy = y + cy - shape.CentralY;
                if (gx < 0 || gy < 0 || gx > 5 || gy > 5 || !sgs.IsTileFree(gx, gy)) return false;
            }
        return true;
    }
    // Plays `count` moves, each followed by the board settling, `frames` of belt time and a dump.
    // At move `endAt` the game ends (its belt overflowing, say), and the continue is taken.
    std::vector<std::string> PlayMoves(int first, int count, int frames, bool smash, int endAt) {
        std::vector<std::string> dumps;
        for (int i = first; i < first + count; ++i) {
            if (i == endAt) {
                EXPECT_GT(World().FindComponent<GameObjectiveScript>()->GetShapesPlayed(),
                          GameOverScript::kShapesBeforeContinue);
                World().FindComponent<GameOverScript>()->StartGameOver();
            }
            const std::string out =
                Play(NextMove(i, smash) + "settle\nframes " + std::to_string(frames) + "\nsettle\ndump\n");
            dumps.push_back(out.substr(0, out.find('\n')));
        }
        return dumps;
    }
};

struct Case {
    const char* mode;
    std::uint64_t seed;
    int before;  // moves before the pause
    int after;   // moves compared after it
    int frames;  // frames between moves
    bool smash;  // boxes are smashed, or left standing
    int endAt;   // the move at which the game ends and is continued; -1 for none
    // What the game has reached at the pause.
    const char* reached;
};

class ResumeAtAPause : public ResumePlay, public ::testing::WithParamInterface<Case> {};

TEST_P(ResumeAtAPause, GoesOnAsTheGamePlayedStraightThrough) {
    const Case c = GetParam();
    // The pause menu is open for a moment in both, then the back key closes it. Practice has no
    // pause menu: its game is kept as it runs, and resumes running.
    const bool practice = std::string(c.mode) == "Practice";
    const std::string pause = practice ? "resume keep\ndump\n" : "key back\nframes 40\ndump\n";
    const std::string unpause = practice ? "" : "key back\nframes 40\nsettle\n";
    const std::string pausedMenu = practice ? "\"GamePaused\":false" : "\"pause\":{\"menu\":true";

    StartFresh(c.mode, c.seed);
    Play("settle 900\n");
    const std::vector<std::string> straightBefore = PlayMoves(0, c.before, c.frames, c.smash, c.endAt);
    EXPECT_NE(Play(pause).find(pausedMenu), std::string::npos);
    Play(unpause);
    const std::vector<std::string> straight = PlayMoves(c.before, c.after, c.frames, c.smash, c.endAt);

    StartFresh(c.mode, c.seed);
    Play("settle 900\n");
    EXPECT_EQ(PlayMoves(0, c.before, c.frames, c.smash, c.endAt), straightBefore);
    EXPECT_NE(straightBefore.back().find(c.reached), std::string::npos) << straightBefore.back();
    EXPECT_NE(Play(pause).find(pausedMenu), std::string::npos);
    // As after a restart: the file is read again, then the offer taken.
    const std::string rebuilt = Play("resume load\nresume continue\nsettle\nframes 60\ndump\n");
    // The rebuilt game waits paused, with its pause menu open.
    if (!practice) {
        EXPECT_NE(rebuilt.find("\"GamePaused\":true"), std::string::npos) << rebuilt;
    }
    EXPECT_NE(rebuilt.find(pausedMenu), std::string::npos) << rebuilt;
    Play(unpause);
    EXPECT_EQ(PlayMoves(c.before, c.after, c.frames, c.smash, c.endAt), straight);
}

// Early; with boxes standing; after a level-up; after the continue.
INSTANTIATE_TEST_SUITE_P(Modes, ResumeAtAPause,
                         ::testing::Values(Case{"Classic", 11, 3, 6, 30, true, -1, "\"level\":1,"},
                                           Case{"Classic", 12, 9, 8, 30, false, -1, "\"boxes\":[{"},
                                           Case{"Classic", 13, 12, 8, 30, true, -1, "\"level\":2,"},
                                           Case{"Classic", 14, 30, 8, 30, true, 16, "\"continueAvailable\":false"},
                                           Case{"Marathon", 15, 4, 6, 30, true, -1, "\"level\":1,"},
                                           Case{"Marathon", 16, 9, 8, 30, false, -1, "\"boxes\":[{"},
                                           Case{"Marathon", 17, 14, 8, 30, true, -1, "\"level\":3,"},
                                           Case{"Marathon", 18, 30, 8, 30, true, 16, "\"continueAvailable\":false"},
                                           Case{"Practice", 19, 2, 8, 30, true, -1, "\"practice\":{\"step\":5,"},
                                           Case{"Practice", 20, 9, 8, 30, true, -1, "\"practice\":{\"step\":8,"}),
                         [](const auto& info) {
                             return std::string(info.param.mode) + "After" + std::to_string(info.param.before);
                         });

}  // namespace
