#include "Frame/DialogDispatcher.h"

#include <windows.h>

#include "Frame/CBasePSheet.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Frame/DialogLibraryState.h"
#include "SlotTable.h"

namespace
{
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
    return RunCase(choice != 0 ? DLG_COLOR_PALETTE : DLG_SWATCH_PALETTE, record);
}

// Code 134: the project settings sheet made modeless and every page applied in order without the user,
// then destroyed. A page that refuses leaves nothing committed, and the answer then says so: 0, else 1.
int ApplyProjectSettingsSilently(void* record)
{
    const DialogCase* found = FindDialogCase(kProjectSettingsCode);
    if (record == nullptr || found == nullptr || found->build == nullptr)
        return 0;
    CBasePSheet* sheet = found->build(record);
    const bool applied = sheet->Create(nullptr) && sheet->ApplyAllPages() != FALSE;
    delete sheet;
    return applied ? IDOK : 0;
}
} // namespace

const DialogCase* FindDialogCase(int code)
{
    int count = 0;
    const DialogCaseSet set = DialogLibraryState::Series().cases;
    const DialogCase* cases = set == DialogCaseSet::Older  ? OlderDialogCases(count)
                              : set == DialogCaseSet::Rask ? RaskDialogCases(count)
                                                           : SevaDialogCases(count);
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
    case DLG_COLOR_CHOICE:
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
