#include "Format410/Files/ScreenImportRequests.h"

#include "Records/Screens/ScreenFileRequest.h"
#include "Service/CSerializerWnd.h"
#include "Service/ScreenTakeover.h"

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
    return ScreenTakeover(window.GetSafeHwnd()).TakeOverFile(*record, *fileName);
}
} // namespace ser410
