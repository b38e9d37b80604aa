// The screen list's services to the save sequence and the checks before saving and transfer: the
// totals compared with the model's limits (from the counts the frames last reported) and the open
// screens written.
#include "CScreenListWnd.h"
#include "ProjectStatistics.h"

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

BOOL CScreenListWnd::SaveOpenScreens()
{
    for (uint32_t key : KeysOfSections({OpenBaseScreens, OpenPopupScreens, OpenLibraryScreens}))
        if (!SaveScreen(key))
            return FALSE;
    return TRUE;
}
