// The files of a generated format-2.00 project folder, from the 2.00 layout tables (the format's test
// goldens), never from a serializer: the transfer project file (".t2f", and the same bytes under the
// binary project file's name, whose header tells the open the format), the workspace file
// "Project.qenw", "Project.dat" and "Screens.dat" in the 2.00 keys, the base and popup screens of every
// figure and part kind of golden200's lists, a library screen of one round, the picture store (the
// packed picture file, "LIB\PICTURES.IDX" and its ".LIB" files), the binary message file with its
// "Message.dat" and the registered devices' "Devices.dat".
#pragma once
#include <map>
#include <string>
#include <vector>

#include "ConvertedDeviceFile.h"
#include "EveryPart200.h"
#include "ListFiles200Golden.h"
#include "ProjectFiles200Golden.h"
#include "PictureFiles450Golden.h"

struct Project410Spec;
struct GeneratedDeviceTag;
struct GeneratedTagPlace;

namespace Project200Files
{
void Add(const Project410Spec& spec, std::map<std::string, std::string>& files);
// The generated project's parts: on its controller's word device, each alarm of the alarm list opening
// one of its base screens (0: none) and the picture display sized by a picture of two rows, as a user
// of the older editor makes them.
PartGoldens200::OnDevice GeneratedParts();
// The objects a base screen, a popup screen and the library screen make (a group counting its
// members, not itself).
int BaseScreenObjects(const Project410Spec& spec);
int PopupScreenObjects();
int LibraryScreenObjects();
// A screen of the kind (0 base, 1 popup, 2 library) and number: every figure kind and each of the part
// kinds given, as many rounds as asked, the first two parts of a round in a part group. Within the
// popup, a popup's figures and parts lie on it, as the older editor keeps them; else they are laid out as
// the base screens'.
golden200::ScreenBytes Screen(int kind, int number, int rounds, const std::vector<golden200::PartKindRow>& kinds,
                              bool withinThePopup = false);
// The transfer project file's fields of the project's model and name, its settings' addresses stored
// as the controller's devices count them.
golden200::TransferFileBytes TransferFileFields(const Project410Spec& spec);
// Where the converted project uses the transfer file's settings addresses (as the device manager
// numbers them): the areas whose uses their tags hold.
std::vector<GeneratedTagPlace> SettingsTagPlaces(const Project410Spec& spec);
// The addresses the 2.00 screens use where the converted parts keep none, each with its reason.
std::vector<ConvertedDeviceFile::LostUseRule> LostScreenUses();
// The objects a round of every figure kind makes.
int FigureObjects();
// The library screen's file name: its title and the library extension.
std::string LibraryScreenFile(const Project410Spec& spec);
// The messages of the binary message file, each of a number of its own.
std::vector<golden200::StoredMessage> GeneratedMessages();
// The devices "Devices.dat" registers, each at its address as the device manager numbers it, with
// its comment: one at the buttons' address, one used by nothing, one on the octal input relays.
std::vector<GeneratedDeviceTag> RegisteredDevices();
// The picture number the picture figures show: the first picture of the store, in library "Tanks".
int16_t FigurePicture();
// The store's pictures as the picture manager holds them once imported: each by its number and name, in
// the import's one library, its rows as its data request gives them back.
std::vector<golden450::GoldenPicture> StorePictures();
} // namespace Project200Files
