// The browser's comment import (command 1141): the comments of an address comment file, chosen through
// the project database and read by the device manager, go onto the registered addresses (each asked
// first, or all at once) and register the addresses not yet listed; the edits are handed over as every
// other edit of the browser is.
#include "CDeviceBrowserDlg.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/OwnedPtrArray.h"
#include "SlotTable.h"

namespace
{
// Yes, or yes to all, or no for this address, or the end of the import.
int AskToReplaceComment(const CString& addressText, bool offerYesToAll)
{
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE].Format(MessageText(TXT_MSG_BROWSER_REPLACE_COMMENT),
                                                  static_cast<LPCSTR>(addressText));
    if (!offerYesToAll)
        question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = CONFIRM_DISABLED;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION, Ptr(question)));
}
} // namespace

void CDeviceBrowserDlg::OnImportComments()
{
    CString file;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_CHOOSE_COMMENT_FILE, 0, Ptr(file)) != 1)
        return;
    OwnedPtrArray<BrowserAddressEntry> read;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IMPORT_ADDRESS_LIST, Ptr(file), Ptr(read));
    int answer = IDYES;
    for (int i = 0; i < read.GetSize() && answer != IDCANCEL; ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(read[i]);
        if (entry == nullptr)
            continue;
        if (entry->m_Address.m_DeviceNumber == 0)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_BROWSER_IMPORT_UNKNOWN_ADDRESS), nullptr, MB_OK, 0);
            continue;
        }
        const int registered = FindEntryByAddressText(entry->m_AddressText, 0);
        if (registered >= 0)
        {
            if (answer != CONFIRM_YES_TO_ALL)
            {
                answer = AskToReplaceComment(entry->m_AddressText, read.GetSize() > 1);
                if (answer == IDNO)
                    continue;
                // Cancelled: what was taken so far stays, and nothing is handed over.
                if (answer != IDYES && answer != CONFIRM_YES_TO_ALL)
                    return;
            }
            auto* target = static_cast<BrowserAddressEntry*>(m_request.m_Addresses[registered]);
            target->m_Comment = entry->m_Comment;
            target->m_StateBits |= BrowserAddressEntry::kTextsEdited;
        }
        else
        {
            auto* added = new BrowserAddressEntry;
            added->m_StateBits = BrowserAddressEntry::kNewAddress;
            added->m_Unit = entry->m_Unit;
            added->m_Address = entry->m_Address;
            added->m_Comment = entry->m_Comment;
            added->m_AddressText = entry->m_AddressText;
            added->m_DeviceText = entry->m_DeviceText;
            m_request.m_Addresses.Add(added);
        }
        m_modified = 1;
    }
    RefillUsageList(m_request, 1, true);
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_APPLY_BROWSER_EDITS, 0, Ptr(m_request)) == 1)
        m_modified = 0;
    UpdateListButtons();
}
