// The dialog library's rows of the older series: one build of the older dialog list, without COM.
#include "DialogSeries.h"

namespace
{
constexpr DialogSeries OlderRow(const char* name, const char* library)
{
    return DialogSeries{name, library, DialogCaseSet::Older, false};
}

constexpr DialogSeries kLobiDialogSeries = OlderRow("Lobi", "Lobi\\LobiDlg.dll");
constexpr DialogSeries kMivoDialogSeries = OlderRow("Mivo", "Mivo\\MivoDlg.dll");
constexpr DialogSeries kBraxDialogSeries = OlderRow("Brax", "Brax\\BraxDlg.dll");
constexpr DialogSeries kCimoDialogSeries = OlderRow("Cimo", "Cimo\\CimoDlg.dll");
constexpr DialogSeries kTavoDialogSeries = OlderRow("Tavo", "Tavo\\TavoDlg.dll");
} // namespace

const DialogSeries& LobiDialogSeries()
{
    return kLobiDialogSeries;
}

const DialogSeries& MivoDialogSeries()
{
    return kMivoDialogSeries;
}

const DialogSeries& BraxDialogSeries()
{
    return kBraxDialogSeries;
}

const DialogSeries& CimoDialogSeries()
{
    return kCimoDialogSeries;
}

const DialogSeries& TavoDialogSeries()
{
    return kTavoDialogSeries;
}
