#include "DialogDispatcher.h"

#include <windows.h>

#include "CBasePSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DialogLibraryState.h"
#include "SlotTable.h"

namespace
{
constexpr int kChooseDialogCode = 12;
constexpr int kTriggerEditorCode = 14;
constexpr int kSecondChoiceCode = 63;
constexpr int kDeviceBrowserCode = 53;
constexpr int kProjectSettingsCode = 20;
constexpr int kSilentProjectSettingsCode = 134;

const DialogCase* g_addedCases = nullptr;
int g_addedCount = 0;

const DialogCase* FindIn(const DialogCase* cases, int count, int code)
{
    for (int i = 0; cases != nullptr && i < count; ++i)
        if (cases[i].code == code)
            return &cases[i];
    return nullptr;
}

int RunCase(int code, void* record)
{
    const DialogCase* found = FindDialogCase(code);
    return found != nullptr ? found->run(record) : IDCANCEL;
}

// Code 12: the project database chooses; one that does not answer leaves the choice 0.
int RunChosenDialog(void* record)
{
    int32_t choice = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&choice));
    return RunCase(choice != 0 ? kTriggerEditorCode : kSecondChoiceCode, record);
}

// Code 134: every page in order is made active and applied, up to the first that refuses; only when
// all applied are they committed. The answer is 1 either way.
int ApplyProjectSettingsSilently(void* record)
{
    const DialogCase* found = FindDialogCase(kProjectSettingsCode);
    if (found == nullptr || found->build == nullptr)
        return IDCANCEL;
    CBasePSheet* sheet = found->build(record);
    if (sheet->Create(nullptr))
    {
        bool applied = true;
        for (int i = 0; applied && i < sheet->GetPageCount(); ++i)
            applied = sheet->SetActivePage(i) && sheet->GetPage(i)->OnApply();
        if (applied)
        {
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                sheet->GetPage(i)->OnOK();
            sheet->EndDialog(IDOK);
        }
    }
    delete sheet;
    return IDOK;
}
} // namespace

const DialogCase* FindDialogCase(int code)
{
    int count = 0;
    const DialogCase* cases = SeriesDialogCases(count);
    const DialogCase* found = FindIn(cases, count, code);
    return found != nullptr ? found : FindIn(g_addedCases, g_addedCount, code);
}

void SetAddedDialogCases(const DialogCase* cases, int count)
{
    g_addedCases = cases;
    g_addedCount = cases != nullptr ? count : 0;
}

int RunDialogCode(int code, void* record)
{
    switch (code)
    {
    case kChooseDialogCode:
        return RunChosenDialog(record);
    case kDeviceBrowserCode:
        return DialogLibraryState::ShowDeviceBrowser(record);
    case DLG_PROJECT_CLOSED:
        // The core closed its project: the device browser and its service window go with it.
        DialogLibraryState::CloseDeviceBrowser();
        return IDCANCEL;
    case kSilentProjectSettingsCode:
        return ApplyProjectSettingsSilently(record);
    default:
        return RunCase(code, record);
    }
}
