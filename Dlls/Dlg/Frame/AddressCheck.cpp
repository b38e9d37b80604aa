#include "Frame/AddressCheck.h"

#include "CWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr LRESULT kOutOfRange = static_cast<LRESULT>(0x80004005);
constexpr LRESULT kStationInvalid = 4;
constexpr LRESULT kRangeOf0To255 = 5;
constexpr uint32_t kTagNameProtocolKind = 2;

} // namespace

int AddressCheck::MessageOfAnswer(LRESULT answer)
{
    return MessageOfAnswer(answer, DialogLibraryState::Series());
}

// The out-of-range code is negative but names no message: a series without its own message for it
// refuses it as an invalid address.
int AddressCheck::MessageOfAnswer(LRESULT answer, const DialogSeries& series)
{
    if (answer == 0)
        return TXT_MSG_ADDRESS_INVALID;
    if (answer == kOutOfRange)
        return series.addressRangeRefusals ? TXT_MSG_ADDRESS_OUT_OF_RANGE : TXT_MSG_ADDRESS_INVALID;
    if (answer < 0)
        return static_cast<int>(-answer);
    if (!series.addressRangeRefusals)
        return 0;
    if (answer == kStationInvalid)
        return TXT_MSG_ADDRESS_STATION_INVALID;
    if (answer == kRangeOf0To255)
        return TXT_MSG_ADDRESS_RANGE_0_255;
    return 0;
}

CString AddressCheck::MessageTextOf(int messageNumber)
{
    CString text = MessageText(messageNumber);
    CString formatted;
    if (messageNumber == TXT_MSG_ADDRESS_OUT_OF_RANGE)
        formatted.Format(text, 65534, 65535);
    else if (messageNumber == TXT_MSG_ADDRESS_RANGE_0_255)
        formatted.Format(text, 0, 255);
    else
        return text;
    return formatted;
}

bool AddressCheck::IsTagNameProject()
{
    if (!DialogLibraryState::Series().addressTags)
        return false;
    ProjectSettings settings;
    if (SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) == 0)
        return false;
    return IsTagNameProject(settings);
}

bool AddressCheck::IsTagNameProject(const ProjectSettings& settings)
{
    return settings.m_TagProtocolKind == kTagNameProtocolKind ||
           settings.m_ProtocolName.CompareNoCase("Ethernet/IP(Logix Native Tag)") == 0;
}

bool AddressCheck::KeepsTagNames()
{
    if (!DialogLibraryState::Series().addressTags)
        return false;
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    return settings.m_TagProtocolKind == kTagNameProtocolKind;
}

int32_t AddressCheck::TextKindOfCheck(int32_t protocolKind)
{
    return DialogLibraryState::Series().addressTags ? protocolKind : DM_TEXT_DEVICE_ADDRESS;
}

LRESULT AddressCheck::Validate(AddressTextRequest& request, bool switchTagMode)
{
    TagNameMode mode(switchTagMode && IsTagNameProject());
    return SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, reinterpret_cast<LPARAM>(&request));
}

BOOL AddressCheck::CheckEdit(CWnd& page, int editId, AddressTextRequest& request, bool switchTagMode)
{
    HWND edit = ::GetDlgItem(page.GetSafeHwnd(), editId);
    CString text;
    if (edit != nullptr)
        CWnd::FromHandle(edit)->GetWindowText(text);
    request.m_AddressText = text;
    if (text.IsEmpty())
        return Refuse(page, edit, TXT_MSG_ADDRESS_EMPTY);
    return CheckAnswer(page, editId, Validate(request, switchTagMode));
}

BOOL AddressCheck::CheckAnswer(CWnd& page, int editId, LRESULT answer)
{
    const int message = MessageOfAnswer(answer);
    return message == 0 ? TRUE : Refuse(page, ::GetDlgItem(page.GetSafeHwnd(), editId), message);
}

bool AddressCheck::IsRangeRefusal(LRESULT answer)
{
    return IsRangeRefusal(answer, DialogLibraryState::Series());
}

bool AddressCheck::IsRangeRefusal(LRESULT answer, const DialogSeries& series)
{
    return series.addressRangeRefusals && (answer == kStationInvalid || answer == kRangeOf0To255);
}

BOOL AddressCheck::ShowRefusal(CWnd& page, LRESULT answer)
{
    return Refuse(page, nullptr, MessageOfAnswer(answer));
}

BOOL AddressCheck::Refuse(CWnd& page, HWND edit, int message)
{
    AfxShowMessageBox(page.GetSafeHwnd(), MessageTextOf(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    if (edit != nullptr)
    {
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
    }
    return FALSE;
}

// The tag test's answer starts at 0: the device manager sets it only for a name it knows.
bool AddressCheck::NamesTag(const CString& text)
{
    int32_t namesTag = 0;
    CString asked = text;
    SendToDeviceManager(WM_DM_TAG_NAME_EXISTS, reinterpret_cast<WPARAM>(&namesTag),
               reinterpret_cast<LPARAM>(&asked));
    return namesTag != 0;
}

void AddressCheck::ApplyUpperCaseRule(CString& text)
{
    if (!NamesTag(text))
        text.MakeUpper();
}
