// The dialog library's rows of the older series: one build of the older dialog list, without COM, each
// row's requests under its series' managers' numbers.
#include "DialogSeries.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"

namespace
{
DialogSeries OlderRow(const char* name, const char* library, const char* fontManager,
                      const ProjectManagerSeries& projectManager, const DeviceManagerSeriesTable& deviceManager)
{
    return DialogSeries{name, library, DialogCaseSet::Older, false, &projectManager.messages, deviceManager.messages,
                        false, false, kSixCharacterScales, kSixCharacterScaleCount, kSixCharacterScales,
                        kSixCharacterScaleCount, 1023, true, 14, 20, 64, 1024, 1024, 4,
                        false, false, false, 130, false, false, false, false, 6, false,
                        false, true, false, false, 6, true, true, 3, true, false,
                        0, 1024, 64, 7, 2, TXT_MSG_OLDER_ALARM_CHANNEL_COUNT_RANGE, false, false,
                        true, 80, 200, 500, fontManager, nullptr, 0, 1, 3, false, false,
                        false, 6, false};
}
} // namespace

const DialogSeries& LobiDialogSeries()
{
    static const DialogSeries lobi =
        OlderRow("Lobi", "Lobi\\LobiDlg.dll", "Lobi\\LobiFontManager.dll",
                 LobiProjectManagerSeries(), LobiDeviceManagerSeries());
    return lobi;
}

// Mivo's open screens dialog repaints its hidden button after each painting.
const DialogSeries& MivoDialogSeries()
{
    static const DialogSeries mivo = []
    {
        DialogSeries row = OlderRow("Mivo", "Mivo\\MivoDlg.dll", "Mivo\\MivoFontManager.dll",
                                    MivoProjectManagerSeries(), MivoDeviceManagerSeries());
        row.openScreensRepaintsHiddenButton = true;
        return row;
    }();
    return mivo;
}

const DialogSeries& BraxDialogSeries()
{
    static const DialogSeries brax =
        OlderRow("Brax", "Brax\\BraxDlg.dll", "Brax\\BraxFontManager.dll",
                 BraxProjectManagerSeries(), BraxDeviceManagerSeries());
    return brax;
}

const DialogSeries& CimoDialogSeries()
{
    static const DialogSeries cimo =
        OlderRow("Cimo", "Cimo\\CimoDlg.dll", "Cimo\\CimoFontManager.dll",
                 CimoProjectManagerSeries(), CimoDeviceManagerSeries());
    return cimo;
}

const DialogSeries& TavoDialogSeries()
{
    static const DialogSeries tavo =
        OlderRow("Tavo", "Tavo\\TavoDlg.dll", "Tavo\\TavoFontManager.dll",
                 TavoProjectManagerSeries(), TavoDeviceManagerSeries());
    return tavo;
}
