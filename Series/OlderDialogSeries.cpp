// The dialog library's rows of the older series: one build of the older dialog list, without COM, each
// row's requests under its series' managers' numbers.
#include "DialogSeries.h"

#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"

namespace
{
DialogSeries OlderRow(const char* name, const char* library, const ProjectManagerSeries& projectManager,
                      const DeviceManagerSeriesTable& deviceManager)
{
    return DialogSeries{name, library, DialogCaseSet::Older, false, &projectManager.messages, deviceManager.messages,
                        false, false, kSixCharacterScales, kSixCharacterScaleCount, kSixCharacterScales,
                        kSixCharacterScaleCount, 1023, true, 14, 20, 64, 1024, 1024, 4,
                        false, false, false};
}
} // namespace

const DialogSeries& LobiDialogSeries()
{
    static const DialogSeries lobi =
        OlderRow("Lobi", "Lobi\\LobiDlg.dll", LobiProjectManagerSeries(), LobiDeviceManagerSeries());
    return lobi;
}

const DialogSeries& MivoDialogSeries()
{
    static const DialogSeries mivo =
        OlderRow("Mivo", "Mivo\\MivoDlg.dll", MivoProjectManagerSeries(), MivoDeviceManagerSeries());
    return mivo;
}

const DialogSeries& BraxDialogSeries()
{
    static const DialogSeries brax =
        OlderRow("Brax", "Brax\\BraxDlg.dll", BraxProjectManagerSeries(), BraxDeviceManagerSeries());
    return brax;
}

const DialogSeries& CimoDialogSeries()
{
    static const DialogSeries cimo =
        OlderRow("Cimo", "Cimo\\CimoDlg.dll", CimoProjectManagerSeries(), CimoDeviceManagerSeries());
    return cimo;
}

const DialogSeries& TavoDialogSeries()
{
    static const DialogSeries tavo =
        OlderRow("Tavo", "Tavo\\TavoDlg.dll", TavoProjectManagerSeries(), TavoDeviceManagerSeries());
    return tavo;
}
