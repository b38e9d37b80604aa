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
// The device filter kinds that take any device's address: of any kind, a bit (a bit device's or a
// word's bit), a whole word of a word device.
constexpr int32_t kAnyAddress = 0;
constexpr int32_t kAnyBit = 3;
constexpr int32_t kAnyWord = 1;

// The kind of address a usage takes: a bit, a whole word, or either (kAnyAddress).
int32_t KindOfUsage(int32_t usage)
{
    switch (usage)
    {
    case 3:
    case 4:
    case 5:
    case 10:
        return kAnyBit;
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9:
        return kAnyWord;
    default:
        return kAnyAddress;
    }
}

bool PassesAs(const AddressTextRequest& request, int32_t usage, bool switchTagMode)
{
    AddressTextRequest asked(request);
    asked.m_Usage = usage;
    return AddressCheck::MessageOfAnswer(AddressCheck::Validate(asked, switchTagMode)) == 0;
}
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
    return CheckAnswer(page, editId, request, Validate(request, switchTagMode), switchTagMode);
}

BOOL AddressCheck::CheckEditOfKind(CWnd& page, int editId, AddressTextRequest& request, bool switchTagMode,
                                   int deviceNotTakenMessage)
{
    HWND edit = ::GetDlgItem(page.GetSafeHwnd(), editId);
    CString text;
    if (edit != nullptr)
        CWnd::FromHandle(edit)->GetWindowText(text);
    request.m_AddressText = text;
    const int refusal = text.IsEmpty() ? 0 : KindRefusal(request, switchTagMode, deviceNotTakenMessage);
    if (refusal != 0)
        return Refuse(page, edit, refusal);
    return CheckEdit(page, editId, request, switchTagMode);
}

// The field's own usage first; then whether the text is an address at all; then whether it is of the
// kind the usage takes, on any device.
int AddressCheck::KindRefusal(const AddressTextRequest& request, bool switchTagMode, int deviceNotTakenMessage)
{
    const int32_t kind = KindOfUsage(request.m_Usage);
    if (kind == kAnyAddress || PassesAs(request, request.m_Usage, switchTagMode) ||
        !PassesAs(request, kAnyAddress, switchTagMode))
        return 0;
    if (!PassesAs(request, kind, switchTagMode))
        return kind == kAnyBit ? TXT_MSG_BROWSER_BIT_REQUIRED : TXT_MSG_BROWSER_WORD_REQUIRED;
    return deviceNotTakenMessage != 0 ? deviceNotTakenMessage : TXT_MSG_BROWSER_ADDRESS_NOT_ACCEPTED;
}

BOOL AddressCheck::CheckAnswer(CWnd& page, int editId, const AddressTextRequest& request, LRESULT answer,
                               bool switchTagMode)
{
    const int message = RefusalOf(request, answer, switchTagMode);
    return message == 0 ? TRUE : Refuse(page, ::GetDlgItem(page.GetSafeHwnd(), editId), message);
}

// A field that takes one kind only refuses an address of the other kind by saying which kind it takes;
// any other refusal keeps the answer's own message.
int AddressCheck::RefusalOf(const AddressTextRequest& request, LRESULT answer, bool switchTagMode)
{
    const int message = MessageOfAnswer(answer);
    const int32_t kind = KindOfUsage(request.m_Usage);
    if (message == 0 || kind == kAnyAddress || request.m_AddressText.IsEmpty() ||
        !PassesAs(request, kAnyAddress, switchTagMode) || PassesAs(request, kind, switchTagMode))
        return message;
    return kind == kAnyBit ? TXT_MSG_BROWSER_BIT_REQUIRED : TXT_MSG_BROWSER_WORD_REQUIRED;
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
