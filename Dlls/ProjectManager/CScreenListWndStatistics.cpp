// The screen list's totals for the checks before saving and transfer, from the counts the screens'
// frames last reported.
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
