/*
 * Serves dialogs that take a device address: it opens the address browser on an edit, checks the
 * edit's text, and obtains the handle of an accepted text. The functions keep no state of their
 * own, but CheckAddress changes a tag-name mode held by the device manager, so the order of its
 * messages around the check matters.
 */
#include "ObjectPages/Alarm/AlarmEntrySteps.h"

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

int32_t AlarmEntrySteps::UseKindOf(const DeviceAddressRef& item)
{
    return item.m_WordMode == 1 ? kWordAddress : kBitAddress;
}

void AlarmEntrySteps::Browse(CWnd& dialog, int editId, int32_t useKind)
{
    AddressTextRequest request;
    request.m_Usage = useKind;
    request.m_AddressText = GeneralPageSteps::TextOf(dialog, editId);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kBrowseFromDialog,
                   reinterpret_cast<LPARAM>(&request)) == 1)
        ::SetDlgItemTextA(dialog.GetSafeHwnd(), editId, request.m_AddressText);
}

bool AlarmEntrySteps::CheckAddress(CWnd& dialog, int editId, int32_t useKind, bool keepEarlierMode)
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    AddressTextRequest request;
    request.m_Usage = useKind;
    request.m_TextKind = static_cast<int32_t>(settings.m_TagProtocolKind);
    bool switched = AddressCheck::IsTagNameProject(settings);
    if (switched && keepEarlierMode)
    {
        uint8_t earlier = 0;
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, reinterpret_cast<WPARAM>(&earlier), 0);
        // A mode that is already on is left alone: earlier = 1 makes switched false, so neither
        // the message before the check nor the one after it is sent.
        switched = earlier == 0;
    }
    if (switched)
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 1);
    const BOOL passed = AddressCheck::CheckEdit(dialog, editId, request, false);
    // The result of the check is held until after this step, so a refusal resets the mode too.
    // With keepEarlierMode false the mode goes off even if this call did not switch it on.
    if (switched || !keepEarlierMode)
        SendToDeviceManager(WM_DM_TAG_ADDRESS_MODE, 0, 0);
    return passed != FALSE;
}

uint32_t AlarmEntrySteps::Register(int32_t useKind, const CString& text)
{
    AddressHandle handle = 0;
    CBasePSheet::FindTagByName(useKind, text, &handle);
    return handle;
}

void AlarmEntrySteps::RefuseRegistration(CWnd& dialog, int editId)
{
    AfxShowMessageBox(dialog.GetSafeHwnd(), MessageText(TXT_MSG_ADDRESS_INVALID), nullptr,
                      MB_OK | MB_ICONHAND, 0);
    GeneralPageSteps::FocusAndSelect(dialog, editId);
}
