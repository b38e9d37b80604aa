/*
 * Writes number lists through the shared list file, with a profile switch choosing how the room on
 * the disk is checked.
 */
#include "Format410/Files/NumberListRequests.h"

#include "FormatProfile.h"
#include "Service/CSerializerWnd.h"
#include "Service/CTextFileWorker.h"
#include "SideFiles/CNumberListFile.h"

namespace ser410
{
LRESULT SaveNumberListFile(const CByteArray& values, const CString& path, SideFileText::FreeSpaceQuery freeSpace)
{
    // Takes the switch from the fixed 4.10 profile, as there is no window to ask; the caller
    // supplies the free-space query.
    return CNumberListFile::Save(values, path, freeSpace, kRask410Profile.switches.numberListRoom);
}

LRESULT SaveNumberList(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const auto* values = reinterpret_cast<const CByteArray*>(wParam);
    const auto* path = reinterpret_cast<const CString*>(lParam);
    if (values == nullptr || path == nullptr)
        return 0;
    // Here the window's own profile decides.
    return CNumberListFile::Save(*values, *path, &CTextFileWorker::FreeBytesAt,
                                 window.Profile().switches.numberListRoom);
}
} // namespace ser410
