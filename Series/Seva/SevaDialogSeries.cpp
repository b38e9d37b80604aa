// The dialog library's row of the Seva build.
#include "DialogSeries.h"

#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"
#include "SevaDeviceManagerSeries.h"
#include "SevaProjectManagerSeries.h"

const DialogSeries& SevaDialogSeries()
{
    static const DialogSeries seva = {"Seva", "Seva\\SevaDlg.dll", DialogCaseSet::Seva, true,
                                      &SevaProjectManagerSeries().messages, SevaDeviceManagerSeries().messages, true, true};
    return seva;
}
