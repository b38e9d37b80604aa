#include "ObjectPages/PartSheet/GeneralPageSteps.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "CustomControls/CImeControlEdit.h"
#include "CWnd.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaButtonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Module.h"
#include "Records/Project/ProjectFlagsSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TriggerConditionSetting.h"
#include "SlotTable.h"
#include "ObjectPages/Button/WordConstantText.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/SeriesRequests.h"

namespace
{
AddressTextRequest RequestOf(CWnd& page, const AddressField& field, int32_t protocolKind)
{
    AddressTextRequest request;
    request.m_Usage = field.kind;
    request.m_TextKind = protocolKind;
    request.m_AddressText = GeneralPageSteps::TextOf(page, field.edit);
    return request;
}

int32_t ProjectProtocolKind()
{
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return static_cast<int32_t>(settings.m_TagProtocolKind);
}
} // namespace

void GeneralPageSteps::ShowAddress(CWnd& page, int editId, uint32_t handle)
{
    CString text;
    SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    ::SetDlgItemTextA(page.GetSafeHwnd(), editId, text);
}

void GeneralPageSteps::ShowAddressWithCase(CWnd& page, int editId, uint32_t handle)
{
    ShowAddress(page, editId, handle);
    ApplyCaseStyle(page, editId);
}

void GeneralPageSteps::ApplyCaseStyle(CWnd& page, int editId)
{
    CString text = TextOf(page, editId);
    int32_t namesTag = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&namesTag), reinterpret_cast<LPARAM>(&text));
    HWND edit = ::GetDlgItem(page.GetSafeHwnd(), editId);
    if (namesTag == 0 && edit != nullptr)
        ::SetWindowLongA(edit, GWL_STYLE, ::GetWindowLongA(edit, GWL_STYLE) | ES_UPPERCASE);
}

void GeneralPageSteps::ApplyImeSetting(std::initializer_list<CImeControlEdit*> edits)
{
    ProjectFlagsSetting settings;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_ALL_SETTINGS, reinterpret_cast<LPARAM>(&settings));
    for (CImeControlEdit* edit : edits)
        edit->SetImeAllowed(settings.m_ImeInDeviceSettings != 0 ? TRUE : FALSE);
}

int32_t GeneralPageSteps::Browse(CWnd& page, CBasePSheet*, const AddressField& field)
{
    AddressTextRequest request = RequestOf(page, field, 1);
    request.m_SpareValue = field.browseFlag;
    const LRESULT chosen = CBasePSheet::ShowAddressHelp(&request);
    int32_t protocolKind = 1;
    AskTagProtocolKind(protocolKind);
    // Only a chosen address is the browser's text; a closed browser leaves the field as typed.
    if (chosen == 1)
        ::SetDlgItemTextA(page.GetSafeHwnd(), field.edit, request.m_AddressText);
    return protocolKind;
}

BOOL GeneralPageSteps::CheckAddress(CWnd& page, const AddressField& field, bool refuseTagAnswer, int32_t& protocolKind)
{
    protocolKind = ProjectProtocolKind();
    AddressTextRequest request = RequestOf(page, field, AddressCheck::TextKindOfCheck(protocolKind));
    if (!refuseTagAnswer || request.m_AddressText.IsEmpty())
        return AddressCheck::CheckEdit(page, field.edit, request);
    const LRESULT answer = AddressCheck::Validate(request);
    if (answer != kTagAnswer)
        return AddressCheck::CheckAnswer(page, field.edit, request, answer);
    ShowLibraryString(page, IDS_SEVA_FIRST_ADDRESS_TAG_REFUSED, MB_OK | MB_ICONSTOP);
    FocusAndSelect(page, field.edit);
    return FALSE;
}

AddressTextRequest GeneralPageSteps::AddressRequest(CWnd& page, const AddressField& field)
{
    return RequestOf(page, field, ProjectProtocolKind());
}

uint32_t GeneralPageSteps::StoreAddress(CWnd& page, CBasePSheet*, const AddressField& field)
{
    AddressHandle handle = 0;
    CBasePSheet::FindTagByName(field.kind, TextOf(page, field.edit), &handle);
    return handle;
}

BOOL GeneralPageSteps::CheckCount(CWnd& page, int editId, UINT icon)
{
    const CString text = TextOf(page, editId);
    const int count = NumberOf(page, editId);
    if (!text.IsEmpty() && count >= kCountMinimum && count <= kCountMaximum)
        return TRUE;
    AfxShowMessageBox(page.GetSafeHwnd(), MessageText(TXT_MSG_COUNT_RANGE_1_64), nullptr, MB_OK | icon, 0);
    FocusAndSelect(page, editId);
    return FALSE;
}

int GeneralPageSteps::NumberOf(CWnd& page, int editId)
{
    return std::atoi(TextOf(page, editId));
}

void GeneralPageSteps::SetNumber(CWnd& page, int editId, int value)
{
    CString text;
    text.Format("%d", value);
    ::SetDlgItemTextA(page.GetSafeHwnd(), editId, text);
}

void GeneralPageSteps::SetSpinRange(CWnd& page, int spinId, int lowest, int highest)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), spinId, UDM_SETRANGE32, static_cast<WPARAM>(lowest), highest);
}

void GeneralPageSteps::SpinRange(CWnd& page, int spinId, int& lowest, int& highest)
{
    lowest = 0;
    highest = 0;
    ::SendDlgItemMessageA(page.GetSafeHwnd(), spinId, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest),
                          reinterpret_cast<LPARAM>(&highest));
}

bool GeneralPageSteps::PutIntoSpinRange(CWnd& page, int editId, int spinId, int& bound)
{
    int lowest = 0;
    int highest = 0;
    SpinRange(page, spinId, lowest, highest);
    const int value = NumberOf(page, editId);
    if (value <= highest && value >= lowest)
        return false;
    bound = value > highest ? highest : lowest;
    SetNumber(page, editId, bound);
    return true;
}

bool GeneralPageSteps::InSpinRange(CWnd& page, int editId, int spinId, int& value)
{
    int lowest = 0;
    int highest = 0;
    SpinRange(page, spinId, lowest, highest);
    const CString text = TextOf(page, editId);
    value = NumberOf(page, editId);
    return !text.IsEmpty() && WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text) && value >= lowest &&
           value <= highest;
}

// The first and second condition kinds, their detail values and both condition numbers.
void GeneralPageSteps::ResetDetailTrigger(TriggerConditionSetting& trigger)
{
    trigger.m_ConditionKind = 0;
    trigger.m_ModeWord = 0;
    trigger.m_SecondConditionKind = 65;
    trigger.m_SecondModeWord = 0;
    trigger.m_ConditionNumbers = {0, 0};
}

void GeneralPageSteps::Enable(CWnd& page, std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        if (HWND control = ::GetDlgItem(page.GetSafeHwnd(), id))
            ::EnableWindow(control, enable ? TRUE : FALSE);
}

void GeneralPageSteps::Show(CWnd& page, std::initializer_list<int> ids, bool show)
{
    for (int id : ids)
        if (HWND control = ::GetDlgItem(page.GetSafeHwnd(), id))
            ::ShowWindow(control, show ? SW_SHOW : SW_HIDE);
}

void GeneralPageSteps::Check(CWnd& page, int id, bool checked)
{
    ::CheckDlgButton(page.GetSafeHwnd(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool GeneralPageSteps::IsChecked(CWnd& page, int id)
{
    return ::IsDlgButtonChecked(page.GetSafeHwnd(), id) == BST_CHECKED;
}

bool GeneralPageSteps::IsEnabled(CWnd& page, int id)
{
    HWND control = ::GetDlgItem(page.GetSafeHwnd(), id);
    return control != nullptr && ::IsWindowEnabled(control) != FALSE;
}

CString GeneralPageSteps::TextOf(CWnd& page, int id)
{
    CString text;
    if (HWND control = ::GetDlgItem(page.GetSafeHwnd(), id))
        CWnd::FromHandle(control)->GetWindowText(text);
    return text;
}

int GeneralPageSteps::ShowLibraryString(CWnd& page, UINT stringId, UINT type)
{
    char text[512] = {};
    ::LoadStringA(AfxGetResourceHandle(), stringId, text, sizeof text);
    return AfxShowMessageBox(page.GetSafeHwnd(), text, nullptr, type, 0);
}

void GeneralPageSteps::FocusAndSelect(CWnd& page, int editId)
{
    if (HWND edit = ::GetDlgItem(page.GetSafeHwnd(), editId))
    {
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
    }
}

void GeneralPageSteps::MarkUpperCaseWhenNoTag(CWnd& page, int editId, const CString& text)
{
    if (text.IsEmpty())
        return;
    int32_t namesTag = 1;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&namesTag),
               reinterpret_cast<LPARAM>(&text));
    HWND edit = ::GetDlgItem(page.GetSafeHwnd(), editId);
    if (namesTag == 0 && edit != nullptr)
        ::SetWindowLongA(edit, GWL_STYLE, ::GetWindowLongA(edit, GWL_STYLE) | ES_UPPERCASE);
}
