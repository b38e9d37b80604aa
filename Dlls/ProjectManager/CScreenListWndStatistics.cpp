// The screen list's services to the save sequence and the checks before saving and transfer: the
// totals compared with the model's limits (from the counts the frames last reported) and the open
// screens written.
#include "CScreenListWnd.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "ProjectStatistics.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "WindowWords.h"

int CScreenListWnd::FillScreenStatistics(ProjectStatistics& statistics)
{
    statistics = ProjectStatistics();
    for (uint32_t key : KeysOfSections({OpenBaseScreens, ClosedBaseScreens, OpenPopupScreens, ClosedPopupScreens}))
    {
        ++statistics.m_ScreenCount;
        statistics.m_PartCount += Statistics(key).Count(COUNT_CP);
    }
    return 1;
}

int CScreenListWnd::HasChanges() const
{
    if (m_modified != 0)
        return 1;
    for (uint32_t key : KeysOfSections({OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens}))
    {
        const ScreenFileRequest* record = LookupScreen(key);
        if (record == nullptr || record->m_Window == 0)
            continue;
        int32_t modified = 0;
        ::SendMessageA(AsWindow(record->m_Window), WM_CORE_FRAME_IS_MODIFIED, 0, Ptr(&modified));
        if (modified == 1)
            return 1;
    }
    return 0;
}

BOOL CScreenListWnd::SaveOpenScreens()
{
    for (uint32_t key : KeysOfSections({OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens}))
        if (!SaveScreen(key))
            return FALSE;
    return TRUE;
}
