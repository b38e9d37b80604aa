/*
 * Moves values between the edits of a page and the project's data through static steps that hold
 * no state between calls. FetchProject answers the protocol kind and the tag mode, and the page
 * passes them on to CheckField and ShowField. A check that fails has already shown its message and
 * moved the focus, so its caller only has to stop on FALSE.
 */
#include "LogSettings/DeviceLogPageSteps.h"

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/CBasePSheet.h"
#include "CWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

DeviceLogPageSteps::Project DeviceLogPageSteps::FetchProject()
{
    Project project;
    ProjectSettings settings;
    // An answer of 0 leaves the defaults in place: protocol kind 1 and no tag mode.
    if (SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0,
                   reinterpret_cast<LPARAM>(&settings)) == 0)
        return project;
    project.protocolKind = static_cast<int32_t>(settings.m_TagProtocolKind);
    // a series whose pages keep no tag names registers every text, whatever the protocol
    project.tagMode = DialogLibraryState::Series().addressTags && AddressCheck::IsTagNameProject(settings);
    return project;
}

void DeviceLogPageSteps::ShowField(CWnd& page, int editId, uint32_t handle, const CString& tag, bool tagMode)
{
    // Tag mode is tested first, so the tag text appears even where the handle is 0 or -1.
    if (tagMode)
        ::SetDlgItemTextA(page.GetSafeHwnd(), editId, tag);
    else if (handle == 0 || handle == 0xFFFFFFFFu)
        ::SetDlgItemTextA(page.GetSafeHwnd(), editId, "");
    else
        GeneralPageSteps::ShowAddress(page, editId, handle);
}

BOOL DeviceLogPageSteps::CheckField(CWnd& page, int editId, int kind, int32_t protocolKind)
{
    AddressTextRequest request;
    request.m_Usage = kind;
    request.m_TextKind = protocolKind;
    return AddressCheck::CheckEdit(page, editId, request, false);
}

uint32_t DeviceLogPageSteps::RegisterField(CWnd& page, int editId, int kind)
{
    AddressHandle handle = 0;
    CBasePSheet::FindTagByName(kind, GeneralPageSteps::TextOf(page, editId), &handle);
    return handle;
}

int DeviceLogPageSteps::NumberAt(CWnd& page, int editId)
{
    return std::atoi(GeneralPageSteps::TextOf(page, editId));
}

bool DeviceLogPageSteps::IsEmpty(CWnd& page, int editId)
{
    return GeneralPageSteps::TextOf(page, editId).IsEmpty();
}

BOOL DeviceLogPageSteps::CheckNumber(CWnd& page, int editId, int lowest, int highest, int message,
                                     bool formatted)
{
    const int value = NumberAt(page, editId);
    // Emptiness is tested apart because an empty edit reads as 0: with a range of 0 to 10 it would
    // otherwise pass. Text after the digits does not matter here, so "12a" is accepted as 12 where
    // 12 is in range.
    if (!IsEmpty(page, editId) && value >= lowest && value <= highest)
        return TRUE;
    CString text = MessageText(message);
    if (formatted)
    {
        // Format writes into text, so the pattern is read from a copy.
        CString format = text;
        text.Format(format, lowest, highest);
    }
    Refuse(page, editId, text);
    return FALSE;
}

void DeviceLogPageSteps::Refuse(CWnd& page, int editId, const CString& text, UINT icon)
{
    AfxShowMessageBox(page.GetSafeHwnd(), text, nullptr, MB_OK | icon, 0);
    // An edit number of 0 shows the message alone and leaves the focus where it is.
    if (editId != 0)
        GeneralPageSteps::FocusAndSelect(page, editId);
}

CString DeviceLogPageSteps::ListText(const CStringArray& list, int index)
{
    return index >= 0 && index < list.GetSize() ? list[index] : CString();
}

void DeviceLogPageSteps::SetListText(CStringArray& list, int index, const CString& text)
{
    if (index < 0)
        return;
    // Writing index 4 into a list of two makes it five long; places 2 and 3 are then empty texts.
    if (index >= list.GetSize())
        list.SetSize(index + 1);
    list[index] = text;
}
