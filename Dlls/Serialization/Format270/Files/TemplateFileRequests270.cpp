/*
 * Binds the shared template file code to this format's header form, so that reading, writing,
 * header lookup and folder listing all agree on it. The first two go through the 4.10 request
 * functions, the others straight to the template file helpers.
 */
#include "Format270/Files/TemplateFileRequests270.h"

#include "CPtrArray.h"
#include "Contracts/Serializer/TemplateFileEntry.h"
#include "Format410/Files/TemplateFileRequests.h"
#include "SideFiles/TemplateFiles.h"

namespace ser270
{
namespace
{
constexpr ProtocolHeader kHeader270 = ProtocolHeader::ValueOnly;
}

LRESULT ReadTemplateFiles(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::ReadTemplateFilesIn(kHeader270, window, wParam, lParam);
}

LRESULT WriteTemplateFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ser410::WriteTemplateFileIn(kHeader270, window, lParam);
}

LRESULT ReadTemplateHeader(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* entry = reinterpret_cast<TemplateFileEntry*>(lParam);
    return entry == nullptr ? 0 : TemplateFiles::ReadHeader(*entry, kHeader270);
}

LRESULT ListTemplateFolder(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* entries = reinterpret_cast<CPtrArray*>(lParam);
    // A null list answers 1, unlike the null entry above, which answers 0.
    return entries == nullptr ? 1 : TemplateFiles::ListFolder(*entries, kHeader270);
}
} // namespace ser270
