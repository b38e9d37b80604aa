// The dispatcher's table of "Seva\SevaDlg.dll", from the Seva dialog list.
#include "Frame/DialogCase.h"
#include "Frame/DialogClasses.h"
#include "Frame/DialogPatterns.h"
#include "SevaDialogList.h"

namespace
{
#define SEVA_CASE_ROW(code, pattern, Class, Record)                                                          \
    {code, &Run##pattern##Pattern<Class, Record>, DIALOG_CASE_BUILD_##pattern(Class, Record)},
const DialogCase kSevaDialogCases[] = {SEVA_DIALOG_CASES(SEVA_CASE_ROW)};
#undef SEVA_CASE_ROW
} // namespace

const DialogCase* SevaDialogCases(int& count)
{
    count = static_cast<int>(sizeof(kSevaDialogCases) / sizeof(kSevaDialogCases[0]));
    return kSevaDialogCases;
}
