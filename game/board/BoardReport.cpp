#include "game/board/BoardReport.h"

#include <string>

#include "engine/core/Json.h"
#include "engine/core/StateReport.h"
#include "game/board/ConveyorBeltScript.h"
#include "game/board/ConveyorBoxScript.h"
#include "game/board/EmptySpaceScript.h"
#include "game/board/NextShapeCreatorScript.h"
#include "game/board/PlayableShapeScript.h"
#include "game/board/SelectabilityGuruScript.h"
#include "game/board/SingleBoxScript.h"
#include "game/common/GridGeometry.h"

namespace {

using eng::Json;
using eng::JsonList;

// spaces[x][y], as the grid is indexed; null for a space not built yet or gone with the game.
std::string Spaces(const SelectabilityGuruScript& sgs) {
    JsonList columns;
    for (int x = 0; x < Grid::Size; ++x) {
        JsonList column;
        for (int y = 0; y < Grid::Size; ++y) {
            const EmptySpaceScript* s = sgs.EmptySpaceSczs[x][y].get();
            if (!s) {
                column.Raw("null");
                continue;
            }
            const SingleBoxScript* tile = s->GetSBSOccupying();
            Json j;
            j.Bool("occupied", s->Occupied).Bool("boxed", s->Boxed).Bool("anchor", s->HoldsBigBox);
            j.Number("value", tile ? tile->ValueReference : 0);
            column.Raw(j.Close());
        }
        columns.Raw(column.Close());
    }
    return columns.Close();
}

// A value grid as rows [x][y], the way ShapeGrid is indexed.
std::string Grid(const ShapeGrid& g) {
    JsonList columns;
    for (int x = 0; x < g.Width(); ++x) {
        JsonList column;
        for (int y = 0; y < g.Height(); ++y) column.Number(g.At(x, y));
        columns.Raw(column.Close());
    }
    return columns.Close();
}

std::string Slots(const NextShapeCreatorScript& creator) {
    JsonList out;
    for (const auto& slot : creator._PlayableShapeScripts) {
        const PlayableShapeScript* shape = slot.get();
        const auto& record = shape ? shape->_ShapeValueIntClass : nullptr;
        if (!record) {
            out.Raw("null");
            continue;
        }
        Json j;
        j.Number("shape", record->GetShapeReference()).Raw("values", Grid(record->GetIntValues()));
        out.Raw(j.Close());
    }
    return out.Close();
}

std::string Belt(const ConveyorBeltScript& belt) {
    JsonList shapes;
    for (const auto& box : belt._ConveyorBoxScripts) {
        const auto& record = box ? box->GetShapeValueClassInt() : nullptr;
        if (record)
            shapes.Number(record->GetShapeReference());
        else
            shapes.Raw("null");
    }
    Json j;
    j.Number("count", belt.BoxCount()).Raw("shapes", shapes.Close());
    return j.Close();
}

}  // namespace

void RegisterBoardReport() {
    eng::StateReport& report = eng::StateReport::Get();
    report.RegisterFor<SelectabilityGuruScript>(1100, "spaces", Spaces);
    report.RegisterFor<NextShapeCreatorScript>(1200, "slots", Slots);
    report.RegisterFor<ConveyorBeltScript>(1300, "belt", Belt);
}
