// The dialog library's row of the Rask build: the Seva build's codes over its own page lists, its
// requests under the Rask managers' numbers. Its pages keep no tag names: every typed address is
// validated and registered (the device browser still shows the tag protocols' trees), and its graph
// limits are whole numbers.
#include "DialogSeries.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"
#include "SevaOwnSettingsModels.h"

namespace
{
constexpr int kNineScales[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
} // namespace

const DialogSeries& RaskDialogSeries()
{
    static const DialogSeries rask = {"Rask", "Rask\\RaskDlg.dll", DialogCaseSet::Seva, true,
                                      &RaskProjectManagerSeries().messages, RaskDeviceManagerSeries().messages, false, true,
                                      kNineScales, 9, kSixCharacterScales, kSixCharacterScaleCount, 1004, true, 18, 1,
                                      64, 2048, 11660, 5, true, true, true, 180, true, true, true, true, 7, true,
                                      true, false, false, true, 2, false, false, 1, false, false,
                                      1, 32767, 128, 8, 3,
                                      TXT_MSG_ALARM_CHANNEL_COUNT_RANGE, true, true, false, 3000,
                                      1500, 1500, "Seva\\SevaFontManager.dll", kSevaOwnSettingsModels,
                                      kSevaOwnSettingsModelCount, 5, 4, true, true, true, 10,
                                      true};
    return rask;
}
