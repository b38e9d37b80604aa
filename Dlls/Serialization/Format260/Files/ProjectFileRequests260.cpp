#include "Format260/Files/ProjectFileRequests260.h"

#include <memory>
#include <new>

#include "Format260/Files/CProjectDatFile.h"
#include "Format260/Files/ProjectFileBlocks260.h"
#include "Format270/Files/ProjectSummary270.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "FormatProfile.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Service/CSerializerWnd.h"
#include "Service/ProjectLoadRequest.h"

namespace ser260
{
namespace
{
// The stored third byte of a model triple that the editor knows by another.
struct ModelThirdRow
{
    uint8_t second;
    uint8_t first;
    uint8_t stored;
    uint8_t third;
};

// clang-format off
const ModelThirdRow kModelThirds[] = {
    {0, 1, 0, 1},
    {0, 5, 2, 4},   {0, 37, 2, 4},
    {0, 10, 0, 2},  {0, 10, 1, 3},  {0, 42, 0, 2},  {0, 42, 1, 3},
    {2, 5, 1, 2},   {2, 5, 2, 4},   {2, 5, 6, 8},   {2, 37, 1, 2},  {2, 37, 2, 4},  {2, 37, 6, 8},
    {2, 12, 1, 1},  {2, 12, 2, 3},  {2, 12, 3, 5},  {2, 12, 4, 6},  {2, 12, 5, 7},  {2, 12, 7, 9},
    {2, 12, 8, 10}, {2, 12, 12, 11},
    {2, 44, 1, 1},  {2, 44, 2, 3},  {2, 44, 3, 5},  {2, 44, 4, 6},  {2, 44, 5, 7},  {2, 44, 7, 9},
    {2, 44, 8, 10}, {2, 44, 12, 11},
};
// clang-format on

// The header's bytes the file holds, the others zero as the worker starts them, where the format takes
// a short header; else the whole 24 bytes. False for a file that does not open or holds no header.
bool ReadHeader(const CString& path, const FormatSwitches& switches, ProjectFileHeader& header)
{
    header = ProjectFileHeader();
    header.versionForm = 0;
    header.model = 0;
    return switches.shortHeaderAtDefaults ? ::CProjectDatFile::ReadHeaderStartOf(path, header)
                                          : ::CProjectDatFile::ReadHeaderOf(path, header);
}
} // namespace

uint8_t NormalisedModelThird(uint8_t first, uint8_t second, uint8_t third)
{
    for (const ModelThirdRow& row : kModelThirds)
        if (row.second == second && row.first == first && row.stored == third)
            return row.third;
    return third;
}

LRESULT SaveProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* bundle = reinterpret_cast<ProjectSettingsBundle*>(lParam);
    std::unique_ptr<::CProjectDatFile> sections(new (std::nothrow)::CProjectDatFile(window.Profile()));
    if (sections && bundle != nullptr && !bundle->m_Settings.m_ProjectFolder.IsEmpty())
        sections->WriteProjectDat(bundle);
    return 0;
}

LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return LoadProjectFileWith<CProjectDatFile>(window, lParam);
}

LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    ProjectFileHeader header;
    if (!ReadHeader(::CProjectDatFile::BinaryFilePath(*settings), window.Profile().switches, header))
        return 0;
    ::CProjectDatFile::HeaderToSettings(header, window.Profile(), *settings);
    settings->m_Opt20 = NormalisedModelThird(header.opt18, header.opt19, header.opt20);
    return 1;
}

LRESULT ReadProjectSummary(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser270::ReadInfoTextAt(offsetof(FixedPart, identity), wParam, lParam);
}
} // namespace ser260
