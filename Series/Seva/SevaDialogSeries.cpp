// The dialog library's row of the Seva build.
#include "DialogSeries.h"

namespace
{
constexpr DialogSeries kSevaDialogSeries = {"Seva", "Seva\\SevaDlg.dll", DialogCaseSet::Seva, true};
} // namespace

const DialogSeries& SevaDialogSeries()
{
    return kSevaDialogSeries;
}
