// The dialog library's row of the Rask build: the Seva build's codes over its own page lists, its
// requests under the Rask managers' numbers.
#include "DialogSeries.h"

#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"

const DialogSeries& RaskDialogSeries()
{
    static const DialogSeries rask = {"Rask", "Rask\\RaskDlg.dll", DialogCaseSet::Seva, true,
                                      &RaskProjectManagerSeries().messages, RaskDeviceManagerSeries().messages, true, true};
    return rask;
}
