#include "Format240/Files/ProjectFileRequests240.h"

#include <cstdint>

#include "Format230/Files/PasswordWord230.h"
#include "Format240/Files/CProjectDatFile.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/ProjectSettings.h"

namespace ser240
{
LRESULT LoadProjectFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser260::LoadProjectFileWith<CProjectDatFile>(window, lParam);
}

LRESULT ReadFormatWord(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    const auto* settings = reinterpret_cast<const ProjectSettings*>(wParam);
    auto* number = reinterpret_cast<uint16_t*>(lParam);
    if (settings == nullptr)
        return 1;
    uint16_t word = 0;
    if (number == nullptr || !ser230::ReadPasswordWordOf(::CProjectDatFile::BinaryFilePath(*settings), word))
        return 0;
    *number = word;
    return 1;
}
} // namespace ser240
