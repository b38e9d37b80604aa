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

constexpr uint8_t kWordDevice = 0x10; // the generated controller's, as in the 2.00 folder
constexpr uint8_t kVersion220[3] = {2, 0x20, 0};

void Screens(const Project410Spec& spec, Files& files)
{
    for (int number = 1; number <= spec.baseScreens + spec.popupScreens; ++number)
    {
        const bool popup = number > spec.baseScreens;
        files[Project410Generator::ScreenFile(spec, number)] =
            Project200Files::Screen(popup ? 1 : 0, number, popup ? 1 : spec.figureRounds,
                                    golden220::EveryPartKind(kWordDevice))
                .Build();
    }
}

void ProjectFiles(const Project410Spec& spec, Files& files)
{
    golden200::TransferFileBytes transfer = Project200Files::TransferFileFields(spec);
    std::copy(std::begin(kVersion220), std::end(kVersion220), transfer.version);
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
    return Project200Files::FigureObjects() + static_cast<int>(golden220::EveryPartKind(kWordDevice).size());
}
} // namespace Project220Files
