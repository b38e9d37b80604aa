#include "Project220Files.h"

#include "EveryPart220.h"
#include "ExpectedBytes.h"
#include "GeneratedFileBytes.h"
#include "PictureFiles200Golden.h"
#include "Project200Files.h"
#include "Project410Generator.h"
#include "ProjectFiles200Golden.h"
#include "ScreenFile220Golden.h"

namespace Project220Files
{
namespace
{
using Files = std::map<std::string, std::string>;

constexpr uint8_t kVersion220[3] = {2, 0x20, 0};

void Screens(const Project410Spec& spec, Files& files)
{
    for (int number = 1; number <= spec.baseScreens + spec.popupScreens; ++number)
        files[Project410Generator::ScreenFile(spec, number)] = Screen(spec, number).Build();
}

// The library screen of one round in the 2.20 layout, its picture list naming every picture of the
// store: the list goes to the picture manager, and the parts take their numbers as stored.
void LibraryScreen(const Project410Spec& spec, Files& files)
{
    const golden200::ScreenBytes screen =
        Project200Files::Screen(2, 1, 1, golden220::EveryPartKind(Project200Files::GeneratedParts()));
    golden220::LibraryScreenBytes library;
    library.colour = screen.colour;
    library.number = screen.number;
    library.width = screen.width;
    library.height = screen.height;
    library.mode = screen.mode;
    library.title = screen.title;
    library.figures = screen.figures;
    library.table = screen.table;
    library.parts = screen.parts;
    for (const golden200::StorePicture& picture : golden200::GoldenStorePictures())
        library.pictures.push_back({static_cast<uint16_t>(picture.number), {1, 2, 3}, picture.name});
    files[Project200Files::LibraryScreenFile(spec)] = library.Build();
}

void ProjectFiles(const Project410Spec& spec, Files& files)
{
    golden200::TransferFileBytes transfer = Project200Files::TransferFileFields(spec);
    std::copy(std::begin(kVersion220), std::end(kVersion220), transfer.version);
    const std::string file = golden200::TransferFile(transfer);
    files[spec.name + ".t2f"] = file;
    files[spec.name + "." + spec.projectFileExtension] = file;
}

// The data file of the one library: the index of the store's pictures, then each one's block (S, R, N,
// the N rows of R bytes rounded up to four, the padded name and the reserved word).
std::string PictureDataFile()
{
    const std::vector<golden200::StorePicture> pictures = golden200::GoldenStorePictures();
    ExpectedBytes bytes;
    bytes.U32(static_cast<uint32_t>(4 + 8 * pictures.size()));
    for (const golden200::StorePicture& picture : pictures)
        bytes.I16(picture.number).U16(0xBEEF).U32(0xDEADBEEF);
    for (const golden200::StorePicture& picture : pictures)
        bytes.Raw(golden200::StoreBlock(picture)).U32(0);
    return bytes.Bytes();
}

// The library folder keeps the 2.00 index, which format 2.20 no longer reads: the picture manager
// takes each picture's rows under a file of that folder.
void PictureData(const Project410Spec& spec, Files& files)
{
    files[spec.name + "." + spec.packedPictureExtension] = GeneratedFileBytes::Packed(PictureDataFile());
}
} // namespace

void Add(const Project410Spec& spec, Files& files)
{
    Project200Files::Add(spec, files);
    ProjectFiles(spec, files);
    Screens(spec, files);
    LibraryScreen(spec, files);
    PictureData(spec, files);
}

golden200::ScreenBytes Screen(const Project410Spec& spec, int number)
{
    const bool popup = number > spec.baseScreens;
    return Project200Files::Screen(popup ? 1 : 0, number, popup ? 1 : spec.figureRounds,
                                   golden220::EveryPartKind(Project200Files::GeneratedParts()), popup);
}

// A screen holds its rounds of the kinds one after the other, each round in the kinds' order.
std::vector<golden200::PartKindRow> PlacedParts(const Project410Spec& spec, int number)
{
    const std::vector<golden200::PartKindRow> kinds = golden220::EveryPartKind(Project200Files::GeneratedParts());
    const golden200::ScreenBytes screen = Screen(spec, number);
    std::vector<golden200::PartKindRow> parts;
    for (size_t i = 0; i < screen.parts.size(); ++i)
    {
        golden200::PartKindRow placed = kinds[i % kinds.size()];
        placed.part = screen.parts[i];
        parts.push_back(placed);
    }
    return parts;
}

int BaseScreenObjects(const Project410Spec& spec)
{
    return spec.figureRounds * PopupScreenObjects();
}

int LibraryScreenObjects()
{
    return PopupScreenObjects();
}

int PopupScreenObjects()
{
    return Project200Files::FigureObjects() + static_cast<int>(golden220::EveryPartKind(Project200Files::GeneratedParts()).size());
}
} // namespace Project220Files
