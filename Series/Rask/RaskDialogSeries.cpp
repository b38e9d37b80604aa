// The dialog library's row of the Rask build: the Seva build's codes over its own page lists.
#include "DialogSeries.h"

namespace
{
constexpr DialogSeries kRaskDialogSeries = {"Rask", "Rask\\RaskDlg.dll", DialogCaseSet::Seva, true};
} // namespace

const DialogSeries& RaskDialogSeries()
{
    return kRaskDialogSeries;
}
