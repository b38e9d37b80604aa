// Screen files from outside the project taken into it (1067 a whole folder, 1070 one template screen).
#include "Service/CSerializerWnd.h"

#include "Records/Screens/ScreenFileRequest.h"
#include "Service/ScreenTakeover.h"

LRESULT CSerializerWnd::OnTakeOverScreenFolder(WPARAM, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(lParam);
    if (folder == nullptr)
        return 0;
    return ScreenTakeover().TakeOverFolder(*folder);
}

LRESULT CSerializerWnd::OnTakeOverScreenFile(WPARAM wParam, LPARAM lParam)
{
    auto* record = reinterpret_cast<ScreenFileRequest*>(wParam);
    const auto* fileName = reinterpret_cast<const CString*>(lParam);
    if (record == nullptr || fileName == nullptr || fileName->IsEmpty())
        return 0;
    return ScreenTakeover().TakeOverFile(*record, *fileName);
}
