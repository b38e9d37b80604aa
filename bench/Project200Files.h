// The files of a generated format-2.00 project folder, from the 2.00 layout tables (the format's test
// goldens), never from a serializer: the transfer project file (".t2f", and the same bytes under the
// binary project file's name, whose header tells the open the format), the workspace file
// "Project.qenw", "Project.dat" and "Screens.dat" in the 2.00 keys, the base and popup screens of every
// figure and part kind of golden200's lists, a library screen of one round, the picture store (the
// packed picture file, "LIB\PICTURES.IDX" and its ".LIB" files) and the binary message file with its
// "Message.dat".
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ListFiles200Golden.h"
#include "PictureFiles450Golden.h"

struct Project410Spec;

namespace Project200Files
{
void Add(const Project410Spec& spec, std::map<std::string, std::string>& files);
// The objects a base screen, a popup screen and the library screen make (a group counting its
// members, not itself).
int BaseScreenObjects(const Project410Spec& spec);
int PopupScreenObjects();
int LibraryScreenObjects();
// The library screen's file name: its title and the library extension.
std::string LibraryScreenFile(const Project410Spec& spec);
// The messages of the binary message file, each of a number of its own.
std::vector<golden200::StoredMessage> GeneratedMessages();
// The picture number the picture figures show: the first picture of the store, in library "Tanks".
int16_t FigurePicture();
// The store's pictures as the picture manager holds them once imported: each by its number and name, in
// the import's one library, its rows as its data request gives them back.
std::vector<golden450::GoldenPicture> StorePictures();
} // namespace Project200Files
