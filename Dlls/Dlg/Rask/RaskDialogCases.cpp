// The dispatcher's table of "Rask\RaskDlg.dll", from the Rask dialog list.
#include "Frame/DialogCase.h"
#include "Frame/DialogClasses.h"
#include "Frame/DialogPatterns.h"
#include "RaskDialogList.h"

namespace
{
// The pattern argument picks both the runner function and the build macro by token pasting, so it
// must match their names exactly.
#define RASK_CASE_ROW(code, pattern, Class, Record)                                                          \
    {code, &Run##pattern##Pattern<Class, Record>, DIALOG_CASE_BUILD_##pattern(Class, Record)},
const DialogCase kRaskDialogCases[] = {RASK_DIALOG_CASES(RASK_CASE_ROW)};
#undef RASK_CASE_ROW
} // namespace

const DialogCase* RaskDialogCases(int& count)
{
    // Counted from the array itself, so it follows the list.
    count = static_cast<int>(sizeof(kRaskDialogCases) / sizeof(kRaskDialogCases[0]));
    return kRaskDialogCases;
}
