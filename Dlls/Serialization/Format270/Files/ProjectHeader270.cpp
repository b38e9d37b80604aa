#include "Format270/Files/ProjectHeader270.h"

#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectFileBlocks.h"
#include "Records/Project/ProjectSettings.h"
#include "Service/CSerializerWnd.h"

namespace ser270
{
namespace
{
// What the settings take in place of the size estimate the header stores.
constexpr uint16_t kSettingsLength = 464;
constexpr uint8_t kDefaultModel = 15;

// The header's bytes the file holds, the others at their defaults; false when it holds none.
bool ReadHeader(const CString& path, ProjectFileHeader& header)
{
    header = ProjectFileHeader();
    header.versionForm = 0;
    header.model = kDefaultModel;
    return ::CProjectDatFile::ReadHeaderStartOf(path, header);
}
} // namespace

LRESULT ReadProjectSettings(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    auto* settings = reinterpret_cast<ProjectSettings*>(lParam);
    if (settings == nullptr)
        return 0;
    ProjectFileHeader header;
    if (!ReadHeader(::CProjectDatFile::BinaryFilePath(*settings), header))
        return 0;
    header.lengthLow = kSettingsLength;
    ::CProjectDatFile::HeaderToSettings(header, window.Profile(), *settings);
    settings->m_Opt21 = header.opt21;
    return 1;
}
} // namespace ser270
