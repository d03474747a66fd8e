#include "game/ai/BoardSnapshot.h"

#include <cstddef>

#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"

AISearch BoardSnapshot(const SelectabilityGuruScript& guru, const NextShapeCreatorScript& shapes) {
    AISearch::Slots slots{};
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (const PlayableShapeScript* shape = shapes._PlayableShapeScripts[slot].get())
            slots[slot] = &shape->OccupiedBools;
    return AISearch(guru.FreeSpaces(), slots);
}
