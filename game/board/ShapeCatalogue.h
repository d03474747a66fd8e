#pragma once
#include "game/board/ShapeGrid.h"

// The fixed shapes, in families of rising difficulty. A catalogue grid holds 1 in every tile
// cell: a tile whose value is still to be chosen.
namespace ShapeCatalogue {

enum Family { Wunny, TwoPiece, ThreePiece, FourPiece, Tough, Hard, Extra, Skull, FamilyCount };

int MemberCount(int family);
// Added to the valuing bonus of every shape of the family (the skull family is never valued).
int FamilyBonus(int family);
// A new grid of the member; family and member must be in range.
ShapeGrid Grid(int family, int member);
inline int Reference(int family, int member) { return family * 10 + member; }

}  // namespace ShapeCatalogue
