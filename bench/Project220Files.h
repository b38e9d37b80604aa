// The files of a generated format-2.20 project folder: the 2.00 folder's (Project200Files) with the
// differences of format 2.20, from the layout tables, never from a serializer: the transfer project
// file's header of version 2.20 (under both its names), the base and popup screens of every part kind
// the 2.20 records read in their 2.20 bytes (golden220::EveryPartKind), the library screen in its 2.20
// layout (its picture list after the part index), and the picture data file of the one library the
// format keeps, holding the 2.00 store's pictures, packed.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "EveryPart200.h"
#include "ScreenFile200Golden.h"

struct Project410Spec;

namespace Project220Files
{
void Add(const Project410Spec& spec, std::map<std::string, std::string>& files);
// The objects a base screen, a popup screen and the library screen make (a group counting its members,
// not itself).
int BaseScreenObjects(const Project410Spec& spec);
int PopupScreenObjects();
int LibraryScreenObjects();
// The base or popup screen of the number as the folder holds it.
golden200::ScreenBytes Screen(const Project410Spec& spec, int number);
// The parts of that screen in the order it stores them, each at its place, with the kind it loads as.
std::vector<golden200::PartKindRow> PlacedParts(const Project410Spec& spec, int number);
} // namespace Project220Files
