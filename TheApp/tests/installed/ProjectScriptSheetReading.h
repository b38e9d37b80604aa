// What the installed project script sheet's trigger page shows for a global script entry, the sheet
// left with Cancel: the kind chosen and the condition text, without the blanks the device manager puts
// into an address.
#pragma once
#include <windows.h>

#include <algorithm>
#include <string>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ResourceLibrary/SevaCommandPageIds.h"
#include "DialogDriver.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "SlotTable.h"

namespace ProjectScriptSheetReading
{
constexpr int kProjectScriptSheet = 141;

inline std::string ShownTrigger(DialogDriver& dialogs, ProjectTriggerSetting entry)
{
    std::string shown = "no page";
    dialogs.QueueSheet(
        [&shown](CPropertySheet& sheet)
        {
            if (DialogDriver::ShowPageOfClass(sheet, "CProjectScriptTriggerConditionPPage"))
            {
                HWND page = sheet.GetActivePage()->GetSafeHwnd();
                std::string text = DialogDriver::WindowText(::GetDlgItem(page, IDC_PTRIG_CONDITION));
                text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
                HWND kinds = ::GetDlgItem(page, IDC_PTRIG_KIND);
                const LRESULT item = ::SendMessageA(kinds, CB_GETCURSEL, 0, 0);
                shown = "kind " + std::to_string(::SendMessageA(kinds, CB_GETITEMDATA, item, 0)) + " " + text;
            }
            DialogDriver::PressSheetButton(sheet, IDCANCEL);
        });
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, kProjectScriptSheet,
                   reinterpret_cast<LPARAM>(&entry)) != IDCANCEL)
        return "the sheet did not end with Cancel";
    return shown;
}
} // namespace ProjectScriptSheetReading
