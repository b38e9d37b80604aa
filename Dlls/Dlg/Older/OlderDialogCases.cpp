// The dispatcher's table of the older series' libraries, from their one dialog list.
#include "Frame/DialogCase.h"
#include "Frame/DialogClasses.h"
#include "Frame/DialogPatterns.h"
#include "OlderDialogList.h"

namespace
{
#define OLDER_CASE_ROW(code, pattern, Class, Record)                                                          \
    {code, &Run##pattern##Pattern<Class, Record>, DIALOG_CASE_BUILD_##pattern(Class, Record)},
const DialogCase kOlderDialogCases[] = {OLDER_DIALOG_CASES(OLDER_CASE_ROW)};
#undef OLDER_CASE_ROW
} // namespace

const DialogCase* OlderDialogCases(int& count)
{
    count = static_cast<int>(sizeof(kOlderDialogCases) / sizeof(kOlderDialogCases[0]));
    return kOlderDialogCases;
}
