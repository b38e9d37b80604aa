#include "Format410/Files/ScreenImportRequests.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FormatProfile.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SerializerSeries.h"
#include "Service/CSerializerWnd.h"
#include "Service/ScreenTakeover.h"
#include "SlotTable.h"

namespace ser410
{
LRESULT ImportScreenFolder(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(lParam);
    if (folder == nullptr)
        return 0;
    return ScreenTakeover(window.GetSafeHwnd()).TakeOverFolder(*folder);
}

LRESULT ImportScreenFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenFileRequest*>(wParam);
    const auto* fileName = reinterpret_cast<const CString*>(lParam);
    if (record == nullptr || fileName == nullptr || fileName->IsEmpty())
        return 0;
    // The orientation stays 0 while no project manager answers.
    int32_t orientation = 0;
    if (window.Profile().series->copiesLibraryScreenByOrientation)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_ORIENTATION, 0, reinterpret_cast<LPARAM>(&orientation));
    return ScreenTakeover(window.GetSafeHwnd()).TakeOverFile(*record, *fileName, static_cast<WPARAM>(orientation));
}
} // namespace ser410
