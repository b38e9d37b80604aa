// The dialog library's row of the Seva build.
#include "DialogSeries.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"
#include "SevaDeviceManagerSeries.h"
#include "SevaOwnSettingsModels.h"
#include "SevaProjectManagerSeries.h"

namespace
{
constexpr int kNineScales[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
} // namespace

const DialogSeries& SevaDialogSeries()
{
    static const DialogSeries seva = {"Seva", "Seva\\SevaDlg.dll", DialogCaseSet::Seva, true,
                                      &SevaProjectManagerSeries().messages, SevaDeviceManagerSeries().messages, true, true,
                                      kNineScales, 9, kSixCharacterScales, kSixCharacterScaleCount, 1004, false, 18, 1,
                                      64, 2048, 11660, 5, true, true, true, 180, true, true, true, true, 7, true,
                                      true, true, true, false, 6, true, true, 3, true, false,
                                      1, 32767, 128, 8, 3,
                                      TXT_MSG_ALARM_CHANNEL_COUNT_RANGE, true, true, false, 3000,
                                      1500, 1500, "Seva\\SevaFontManager.dll", kSevaOwnSettingsModels,
                                      kSevaOwnSettingsModelCount, 5, 4, true, true, true, 10,
                                      true};
    return seva;
}
