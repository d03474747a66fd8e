#include "AssetWriter.h"
#include "Families.h"
#include "Parallel.h"
#include "StageKit.h"

#include <string>

// The game scene's backdrops, one looping frame set per stage, plus the practice one.
void DrawStageArt(AssetWriter& out)
{
    const Stage stages[] = {BasicStage(), JungleStage(), CityStage(), FactoryStage(), PracticeStage()};
    ParallelFor(int(std::size(stages)), [&](int i) {
        const Stage& stage = stages[i];
        const Canvas still = stage.still();
        for (int f = 0; f < stage.frames; ++f) {
            Canvas frame = still;
            stage.motion(frame, float(f) / float(stage.frames));
            const std::string name{char('0' + f / 10), char('0' + f % 10)};
            out.Sprite(std::string(stage.folder) + "/" + name, frame);
        }
    });
}
