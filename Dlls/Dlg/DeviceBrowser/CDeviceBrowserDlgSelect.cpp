// The select command of the device browser: the pick of several rows, a device address, a controller
// tag or a point, and the hand-back that ends the picker's loop and resets the browser to a plain
// whole-project view. A pick ends only with an accepted, formatted address: a refusal shows why and
// leaves the browser open, so that the caller's old text is never taken for the pick.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "DeviceBrowser/DeviceBrowserTagPanel.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Devices/TreeListRow.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int IDC_DEVICE_KIND = 5231;
constexpr int IDC_STATION = 5109;
constexpr int IDC_ADDRESS = 1126;
constexpr int IDC_BIT = 1127;
constexpr int IDC_COMMENT = 1128;
constexpr int IDC_EDITOR_LINK = 5122;
constexpr int IDC_SCREEN_FILTER = 5127;
// An area with this format number takes only the digits 0 to 7 in its address field.
constexpr int32_t kOctalFormat = 17;
// This answer of the address check and the next one choose the field that gets the focus after a
// refusal; SelectDeviceAddress maps them.
constexpr LRESULT kOutsideAreas = -102;
constexpr LRESULT kBadBitOrStation = -103;

// Reads at most 255 characters. The buffer starts zeroed, so a control that does not exist reads
// as empty text, which StationText relies on.
CString ItemText(HWND dialog, int id)
{
    char buffer[256] = {};
    ::GetDlgItemTextA(dialog, id, buffer, sizeof(buffer));
    return buffer;
}

void FocusAndSelect(HWND dialog, int id)
{
    if (HWND item = ::GetDlgItem(dialog, id))
    {
        ::SetFocus(item);
        ::SendMessageA(item, EM_SETSEL, 0, -1);
    }
}

// The text comes in by value, so the hub works on a copy and the caller's string stays as it was.
// The result starts at 0, so a check that writes no result counts as a refusal.
bool HubSays(UINT check, CString text)
{
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&valid));
    return valid == 1;
}
} // namespace

// Appends to the array without clearing it and returns how many texts this call added. The count
// can be 0 although rows are selected, since rows of other levels are skipped.
int CDeviceBrowserDlg::SelectedRowTexts(CStringArray& texts) const
{
    // Only address rows are picked: a screen or a use row names no address the caller could store.
    const CDeviceUsageList& list = m_usageList;
    int count = 0;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
    {
        const TreeListNode* node = list.GetNodeAt(row);
        if (node == nullptr || node->record == nullptr ||
            node->record->m_Level != CDeviceUsageList::kLevelAddress)
            continue;
        texts.Add(list.GetItemText(row, 0));
        ++count;
    }
    return count;
}

CString CDeviceBrowserDlg::StationText() const
{
    // A field that is not there, or shows nothing (a project without stations), reads as station 0.
    const CString text = ItemText(m_hWnd, IDC_STATION);
    return text.IsEmpty() ? CString("0") : text;
}

// Writes the station only on success. The radix picks both the check and the conversion: "17"
// gives 17 in radix 10, 15 in radix 8 and 23 otherwise. A failure shows its own message and puts
// the focus on the field, so the caller just returns.
bool CDeviceBrowserDlg::ReadStationField(uint8_t& station) const
{
    CString text = StationText();
    long value = -1;
    bool valid = false;
    if (m_stationRadix == 10)
    {
        valid = HubSays(WM_HUB_VALIDATE_INTEGER, text);
        value = valid ? std::strtol(text, nullptr, 10) : -1;
    }
    else if (m_stationRadix == 8)
    {
        // The integer check alone would let 8 and 9 through, and strtol stops at the first digit
        // it cannot use: "19" would be read as 1. Comparing the lengths demands that the whole
        // text is octal.
        valid = HubSays(WM_HUB_VALIDATE_INTEGER, text) &&
                text.SpanIncluding("01234567").GetLength() == text.GetLength();
        value = valid ? std::strtol(text, nullptr, 8) : -1;
    }
    else
    {
        // Upper case comes first, so that one replacement covers both "x" and "X". "0x1f" becomes
        // "0X1F", then "001F", which gives 31.
        text.MakeUpper();
        text.Replace('X', '0');
        valid = HubSays(WM_HUB_VALIDATE_HEX, text);
        value = valid ? static_cast<long>(std::strtoul(text, nullptr, 16)) : -1;
    }
    // The low and high limits are those InitUsageList fetched. The extra limit of 255 protects the
    // cast below: 256 would otherwise become station 0.
    if (!valid || value < m_stationLow || value > m_stationHigh || value > 255)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_ADDRESS_STATION_INVALID), nullptr, MB_OK | MB_ICONERROR,
                          0);
        FocusAndSelect(m_hWnd, IDC_STATION);
        return false;
    }
    station = static_cast<uint8_t>(value);
    return true;
}

// Takes one of three ways to fill m_request, then hands it back only if that way succeeded. The
// text kind is read at the start because HandBack needs the kind the pick was made with.
void CDeviceBrowserDlg::OnSelect()
{
    const int addressClass = m_request.m_TextKind;
    const int kindLine = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_GETCURSEL, 0, 0));
    CStringArray rows;
    bool picked = false;
    // Rows are collected only for the copy-back context. A single selected address row is no
    // multiple pick, so it goes on to the tag panel or the address fields below.
    if (m_request.m_Context == DM_BROWSER_COPY_BACK && SelectedRowTexts(rows) > 1)
    {
        m_request.m_SpareTexts.Append(rows);
        m_usageList.SaveColumns();
        picked = true;
    }
    else if ((addressClass == DM_TEXT_CONTROLLER_TAG || addressClass == DM_TEXT_ROC_TAG) && kindLine == 0 &&
             m_tagPanel != nullptr)
        picked = m_tagPanel->Compose(m_request, m_current);
    else
        picked = SelectDeviceAddress();
    if (picked)
        HandBack(addressClass);
}

// Builds m_current from the fields part by part, then has the device manager check and format it.
// m_request is written only after both succeed; a refusal on the way can leave m_current partly
// updated.
bool CDeviceBrowserDlg::SelectDeviceAddress()
{
    const DeviceListEntry* area = SelectedArea();
    // Shows the message and returns false, so that each check can end with one return. Field 0
    // means that no control gets the focus.
    auto refuse = [this](int field)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED), nullptr,
                          MB_OK | MB_ICONERROR, 0);
        if (field != 0)
            if (HWND item = ::GetDlgItem(m_hWnd, field))
                ::SetFocus(item);
        return false;
    };
    if (area == nullptr)
        return refuse(0);
    m_current.m_DeviceNumber = area->m_DeviceNumber;
    // This must run before the address is read below, because it rewrites the address and bit
    // fields with the plain number.
    if (m_notation == 1 && FromAlternateNotation(*area) == 0)
        return refuse(IDC_ADDRESS);
    const CString text = ItemText(m_hWnd, IDC_ADDRESS);
    if (m_stationUsed == 1)
    {
        uint8_t station = 0;
        // A stationless device skips the field and gets station 0. ReadStationField has already
        // told the user what is wrong, so refuse is not called and no second message appears.
        if (!DeviceNumberRules::IsStationless(area->m_DeviceNumber) && !ReadStationField(station))
            return false;
        m_current.m_StationNumber = station;
    }
    // An empty text passes this test, as both lengths are 0; the next check refuses it.
    if (area->m_FormatNumber == kOctalFormat &&
        text.SpanIncluding("01234567").GetLength() != text.GetLength())
        return refuse(IDC_ADDRESS);
    if (text.IsEmpty() || text.SpanIncluding("0123456789abcdefABCDEF").GetLength() != text.GetLength())
        return refuse(IDC_ADDRESS);
    // The digits are read as hexadecimal whatever the area's format, so each keeps its own four
    // bits: "17" is stored as 0x17, also in an octal area. The digit checks above keep strtoul
    // from stopping early.
    m_current.m_AddressNumber = static_cast<uint32_t>(std::strtoul(text, nullptr, 16));
    const HWND bitField = ::GetDlgItem(m_hWnd, IDC_BIT);
    // A missing, disabled or empty bit field leaves the bit number that m_current already holds.
    if (bitField != nullptr && ::IsWindowEnabled(bitField))
    {
        const CString bit = ItemText(m_hWnd, IDC_BIT);
        if (!bit.IsEmpty())
            m_current.m_BitNumber = static_cast<int16_t>(std::atoi(bit));
    }
    m_current.m_AddressKind = DM_TEXT_DEVICE_ADDRESS;
    const LRESULT answer =
        SendToDeviceManager(WM_DM_CHECK_ADDRESS_DEVICE, 0, reinterpret_cast<LPARAM>(&m_current));
    if (answer != 1)
        return refuse(answer == kOutsideAreas ? IDC_ADDRESS : answer == kBadBitOrStation ? IDC_BIT : 0);
    CString formatted;
    // An address the device manager cannot write out is no pick: the caller would keep its old text
    // and take it for the chosen one.
    if (SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&m_current),
                   reinterpret_cast<LPARAM>(&formatted)) == 0 ||
        formatted.IsEmpty())
        return refuse(IDC_ADDRESS);
    m_request.m_SpareTexts.Add(formatted);
    m_request.m_AddressText = formatted;
    m_request.m_Address.CopyFrom(m_current);
    m_request.m_ChosenComment = ItemText(m_hWnd, IDC_COMMENT);
    // The tests run from left to right: without edits there is no question, and after Cancel
    // nothing is sent. The pick goes on in each case; m_modified is cleared only when the device
    // manager answers 1.
    if (m_modified == 1 &&
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_BROWSER_APPLY_CHANGES), nullptr,
                          MB_OKCANCEL | MB_ICONQUESTION, 0) == IDOK &&
        SendToDeviceManager(WM_DM_APPLY_BROWSER_EDITS, 0, reinterpret_cast<LPARAM>(&m_request)) ==
            1)
        m_modified = 0;
    m_usageList.SaveColumns();
    return true;
}

// Copies the pick to the caller's request, ends the loop, then reopens the browser on a fresh
// request. The copying comes first because the reopening works with new content.
void CDeviceBrowserDlg::HandBack(int addressClass)
{
    // CB_GETCURSEL gives -1 when no line is selected; the stored filter index is kept then.
    const int filter = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_SCREEN_FILTER, CB_GETCURSEL, 0, 0));
    if (filter >= 0)
        m_filterIndex = filter;
    if (m_callerRequest != nullptr)
    {
        m_callerRequest->m_AddressText = m_request.m_AddressText;
        m_callerRequest->m_SpareTexts.Copy(m_request.m_SpareTexts);
        m_callerRequest->m_Address.CopyFrom(m_request.m_Address);
        m_callerRequest->m_ChosenComment = m_request.m_ChosenComment;
    }
    // The statements after this call still run, so the browser is reset within the same command.
    EndModalLoop(static_cast<int>(BROWSER_ADDRESS_CHOSEN));
    ReleaseMainWindow();

    const int kindLine = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_DEVICE_KIND, CB_GETCURSEL, 0, 0));
    DeviceBrowserRequest fresh;
    SendToDeviceManager(WM_DM_GET_BROWSER_DEVICES, 0, reinterpret_cast<LPARAM>(&fresh));
    fresh.m_Context = DM_BROWSER_WHOLE_PROJECT;
    fresh.m_Notation = m_request.m_Notation;
    fresh.m_StationMode = m_request.m_StationMode;
    fresh.m_StationRadix = m_request.m_StationRadix;
    fresh.m_AddressText = m_request.m_AddressText;
    fresh.m_SpareTexts.Copy(m_request.m_SpareTexts);
    int displayMode = 0;
    // With the first kind line, text kinds 0, 2 and 3 carry over: a pick of kind 2 reopens in
    // display mode 2. The second line gives mode 1, and other cases give mode 0.
    if (kindLine == 0 && (addressClass == 0 || addressClass == 2 || addressClass == 3))
    {
        displayMode = addressClass;
        fresh.m_TextKind = addressClass;
    }
    else if (kindLine == 1)
        displayMode = 1;
    // The flag is raised only for the reopening. m_displayMode is set after it, so the mode worked
    // out above stands whatever the call stored.
    m_reloadSuppress = 1;
    OpenWithRequest(CWnd::FromHandle(m_owner), &fresh);
    m_reloadSuppress = 0;
    m_displayMode = displayMode;

    if (m_wasVisible == 0)
        CheckEditorLink(FALSE);
    // With an enabled link box, an unchecked box hides the browser. A checked one leaves it shown,
    // but disables it unless its owner is the main window.
    const HWND link = ::GetDlgItem(m_hWnd, IDC_EDITOR_LINK);
    if (link != nullptr && ::IsWindowEnabled(link))
    {
        CWnd* main = AfxGetMainWnd();
        if (::IsDlgButtonChecked(m_hWnd, IDC_EDITOR_LINK) != BST_CHECKED)
            ShowWindow(SW_HIDE);
        else if (main == nullptr || main->GetSafeHwnd() != m_owner)
            EnableWindow(FALSE);
    }
    int32_t shown = m_displayMode;
    SendToDeviceManager(WM_DM_SET_TAG_PROTOCOL_KIND_B, reinterpret_cast<WPARAM>(&shown), 0);
    if (m_tagPanel != nullptr)
        m_tagPanel->EmptyTagTree();
}
