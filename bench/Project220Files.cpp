#include "Project220Files.h"

#include "EveryPart220.h"
#include "ExpectedBytes.h"
#include "GeneratedFileBytes.h"
#include "Project200Files.h"
#include "Project410Generator.h"
#include "ProjectFiles200Golden.h"

namespace Project220Files
{
namespace
{
using Files = std::map<std::string, std::string>;

constexpr int16_t kScreenWidth = 320, kScreenHeight = 240;
constexpr int16_t kPopupWidth = 200, kPopupHeight = 100;
constexpr uint8_t kPopupFlags = 0x1F;
constexpr uint8_t kWordDevice = 0x10; // the generated controller's, as in the 2.00 folder
constexpr int kPartsARow = 8;
constexpr uint8_t kVersion220[3] = {2, 0x20, 0};

std::string Figures(int rounds)
{
    std::string bytes;
    for (int round = 0; round < rounds; ++round)
        for (const golden200::FigureKindRow& row :
             golden200::EveryFigureKind(Project200Files::FigurePicture()))
            bytes += row.bytes;
    return bytes;
}

int FigureObjects()
{
    int objects = 0;
    for (const golden200::FigureKindRow& row : golden200::EveryFigureKind(Project200Files::FigurePicture()))
        objects += row.objects;
    return objects;
}

// Every 2.20 part kind a round, each at an anchor of its own, a row and round further down.
std::vector<golden200::StoredPart> Parts(int rounds)
{
    std::vector<golden200::StoredPart> parts;
    const std::vector<golden200::PartKindRow> kinds = golden220::EveryPartKind(kWordDevice);
    const int rows = static_cast<int>((kinds.size() + kPartsARow - 1) / kPartsARow);
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < kinds.size(); ++i)
        {
            golden200::StoredPart part = kinds[i].part;
            const int index = static_cast<int>(i);
            part.anchorX = static_cast<int16_t>(4 + 38 * (index % kPartsARow) + 6 * round);
            part.anchorY = static_cast<int16_t>(60 + 30 * (index / kPartsARow + rows * round));
            parts.push_back(part);
        }
    return parts;
}

std::string Screen(int kind, int number, int rounds)
{
    golden200::ScreenBytes screen;
    screen.kind = kind;
    screen.number = static_cast<int16_t>(number);
    screen.width = kind == 1 ? kPopupWidth : kScreenWidth;
    screen.height = kind == 1 ? kPopupHeight : kScreenHeight;
    screen.popupBits = kind == 1 ? kPopupFlags : 0;
    screen.title = kind == 1 ? "Popup" : "Main";
    screen.figures = Figures(rounds);
    screen.parts = Parts(rounds);
    return screen.Build();
}

void Screens(const Project410Spec& spec, Files& files)
{
    for (int number = 1; number <= spec.baseScreens + spec.popupScreens; ++number)
    {
        const bool popup = number > spec.baseScreens;
        files[Project410Generator::ScreenFile(spec, number)] =
            Screen(popup ? 1 : 0, number, popup ? 1 : spec.figureRounds);
    }
}

void ProjectFiles(const Project410Spec& spec, Files& files)
{
    golden200::TransferFileBytes transfer;
    std::copy(std::begin(kVersion220), std::end(kVersion220), transfer.version);
    transfer.model = spec.model;
    transfer.projectName = spec.name;
    const std::string file = golden200::TransferFile(transfer);
    files[spec.name + ".t2f"] = file;
    files[spec.name + "." + spec.projectFileExtension] = file;
}

// The data file of the one library: the index of the figures' picture, then its block (S, R, N, the N
// rows of R bytes rounded up to four, the padded name and the reserved word).
std::string PictureDataFile()
{
    constexpr int16_t kRowLength = 4, kRows = 2;
    ExpectedBytes bytes;
    bytes.U32(12).I16(Project200Files::FigurePicture()).U16(0).U32(0);
    bytes.U32(kRowLength * kRows).I16(kRowLength).I16(kRows).Raw("\x01\x02\x03\x04\x05\x06\x07\x08");
    return bytes.PaddedText("Tank").U32(0).Bytes();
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
    files.erase(Project200Files::LibraryScreenFile(spec));
    ProjectFiles(spec, files);
    Screens(spec, files);
    PictureData(spec, files);
}

int BaseScreenObjects(const Project410Spec& spec)
{
    return spec.figureRounds * PopupScreenObjects();
}

int PopupScreenObjects()
{
    return FigureObjects() + static_cast<int>(golden220::EveryPartKind(kWordDevice).size());
}
} // namespace Project220Files
