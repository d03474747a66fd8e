#include "AssetWriter.h"
#include "Families.h"
#include "Parallel.h"
#include "StageKit.h"

#include <string>

// The game scene's backdrops, one looping frame set per stage, plus the practice one, and the
// side pictures of those with a moon or a sun.
void DrawStageArt(AssetWriter& out)
{
    const Stage stages[] = {BasicStage(), JungleStage(), CityStage(), FactoryStage(), PracticeStage()};
    ParallelFor(int(std::size(stages)), [&](int i) {
        const Stage& stage = stages[i];
        const Canvas still = stage.still(Landmark::Shown);
        for (int f = 0; f < stage.frames; ++f) {
            Canvas frame = still;
            stage.motion(frame, float(f) / float(stage.frames), Landmark::Shown);
            const std::string name{char('0' + f / 10), char('0' + f % 10)};
            out.SparseSprite(std::string(stage.folder) + "/" + name, frame);
        }
        if (stage.wing) {
            Canvas wing = stage.still(Landmark::LeftOut);
            stage.motion(wing, 0.0f, Landmark::LeftOut);
            out.SparseSprite(stage.wing, wing);
        }
    });
}
