#include "ProjectSettings/HostLinkAddressBlock.h"

#include <commctrl.h>

#include <cstdlib>

#include "Frame/DialogLibraryState.h"
#include "Frame/AddressCheck.h"
#include "CWnd.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
using Steps = GeneralPageSteps;

constexpr LRESULT kStationInvalid = 4;
constexpr LRESULT kRangeOf0To255 = 5;
constexpr WPARAM kBrowseContext = 35;
constexpr uint32_t kNoAddress = 0xFFFFFFFFu;

const std::initializer_list<int> kCountControls = {IDC_HIF_COUNT_CAPTION, IDC_HIF_BLOCK_COUNT,
                                                   IDC_HIF_BLOCK_COUNT_SPIN, IDC_HIF_COUNT_UNIT};

// the build's numbers of the block's two checks and browse button
const DialogSeries::HostPageButtons& Buttons()
{
    return DialogLibraryState::Series().hostPageButtons;
}

bool CountEdited()
{
    return DialogLibraryState::Series().hostStationCountEdit;
}

bool HasAddress(uint32_t handle)
{
    return handle != 0 && handle != kNoAddress;
}

void SetText(CWnd& page, int id, const CString& text)
{
    ::SetDlgItemTextA(page.GetSafeHwnd(), id, text);
}

ReferenceUse Owner()
{
    ReferenceUse use;
    use.m_UsageKind = HostLinkAddressBlock::kReferenceOwner;
    use.m_SubKind = HostLinkAddressBlock::kReferenceOwner;
    return use;
}
} // namespace

HostLinkAddressBlock::HostLinkAddressBlock(CWnd& page, ProjectSettings* record)
    : m_page(page), m_record(record)
{
}

// A series without the block never shows, checks or stores it.
bool HostLinkAddressBlock::NetworkMode() const
{
    return DialogLibraryState::Series().hostLinkAddresses && m_record != nullptr && m_record->m_LinkFlag == 1;
}

int HostLinkAddressBlock::StationCount() const
{
    return m_record != nullptr ? m_record->m_NumberRangeLast - m_record->m_NumberRangeFirst + 1 : 0;
}

void HostLinkAddressBlock::Load()
{
    if (m_record == nullptr)
        return;
    m_count = m_record->m_StationBlockCount;
    m_linkOn = m_record->m_LinkAddressEnabled == 1;
    if (!CountEdited() && m_linkOn)
    {
        uint16_t stations = 0;
        SendToDeviceManager(WM_DM_GET_STATION_COUNT, 0, reinterpret_cast<LPARAM>(&stations));
        m_count = stations;
    }
    if (!NetworkMode() || !m_linkOn)
        return;
    m_optionA = m_record->m_LinkOptionA == 1;
    m_optionB = m_record->m_LinkOptionB == 1;
    m_blockOn = m_record->m_StationBlockEnabled == 1;
    if (m_record->m_LinkAddressHandle != kNoAddress)
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_record->m_LinkAddressHandle,
                   reinterpret_cast<LPARAM>(&m_linkText));
    if (m_blockOn && m_record->m_StationBlockHandle != kNoAddress)
        SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, m_record->m_StationBlockHandle,
                   reinterpret_cast<LPARAM>(&m_blockText));
}

void HostLinkAddressBlock::SubclassEdits()
{
    if (m_linkEdit.GetSafeHwnd() == nullptr)
        m_linkEdit.SubclassWindow(::GetDlgItem(m_page.GetSafeHwnd(), IDC_HIF_LINK_ADDRESS));
    if (m_blockEdit.GetSafeHwnd() == nullptr)
        m_blockEdit.SubclassWindow(::GetDlgItem(m_page.GetSafeHwnd(), IDC_HIF_BLOCK_ADDRESS));
}

void HostLinkAddressBlock::OpenStationRange()
{
    if (m_record == nullptr)
        return;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_FILL_SHOWN_SETTINGS, 0, reinterpret_cast<LPARAM>(m_record));
    if (!CountEdited())
        return;
    m_count = StationCount();
    Steps::SetNumber(m_page, IDC_HIF_BLOCK_COUNT, m_count);
    HWND spin = ::GetDlgItem(m_page.GetSafeHwnd(), IDC_HIF_BLOCK_COUNT_SPIN);
    ::SendMessageA(spin, UDM_SETBASE, 10, 0);
    ::SendMessageA(spin, UDM_SETRANGE32, 1, StationCount());
    ::SendMessageA(spin, UDM_SETBUDDY,
                   reinterpret_cast<WPARAM>(::GetDlgItem(m_page.GetSafeHwnd(), IDC_HIF_BLOCK_COUNT)), 0);
    ::SendDlgItemMessageA(m_page.GetSafeHwnd(), IDC_HIF_BLOCK_COUNT, EM_LIMITTEXT, 2, 0);
}

void HostLinkAddressBlock::OpenShowControls()
{
    const bool shown = NetworkMode();
    Steps::Show(m_page,
                {IDC_HIF_BLOCK_CAPTION, Buttons().linkEnabled, IDC_HIF_LINK_OPTION_B, IDC_HIF_LINK_OPTION_A,
                 IDC_HIF_LINK_CAPTION, IDC_HIF_LINK_ADDRESS, Buttons().linkBrowse, Buttons().blockEnabled,
                 IDC_HIF_BLOCK_ADDRESS, IDC_HIF_BLOCK_BROWSE, IDC_HIF_BLOCK_LAST},
                shown);
    Steps::Show(m_page, kCountControls, shown && CountEdited());
    if (NetworkMode())
        Steps::ApplyImeSetting({&m_linkEdit, &m_blockEdit});
}

// Setting the texts runs the change handlers, so the edited count and the last address follow.
void HostLinkAddressBlock::OpenTexts()
{
    if (!NetworkMode())
        return;
    Steps::Enable(m_page, {IDC_HIF_LINK_ADDRESS}, true);
    SetText(m_page, IDC_HIF_LINK_ADDRESS, m_linkText);
    const int stored = m_record->m_StationBlockCount;
    const int shown = m_linkText.IsEmpty() || stored < 1 || stored > StationCount() ? StationCount() : stored;
    Steps::SetNumber(m_page, IDC_HIF_BLOCK_COUNT, shown);
    if (m_blockOn)
    {
        Steps::Enable(m_page, {IDC_HIF_BLOCK_ADDRESS}, true);
        SetText(m_page, IDC_HIF_BLOCK_ADDRESS, m_blockText);
        Steps::Enable(m_page, kCountControls, true);
    }
}

void HostLinkAddressBlock::ShowTexts()
{
    SetText(m_page, IDC_HIF_LINK_ADDRESS, m_linkText);
    SetText(m_page, IDC_HIF_BLOCK_ADDRESS, m_blockText);
    Steps::Check(m_page, IDC_HIF_LINK_OPTION_A, m_optionA);
    Steps::Check(m_page, IDC_HIF_LINK_OPTION_B, m_optionB);
    Steps::Check(m_page, Buttons().blockEnabled, m_blockOn);
}

void HostLinkAddressBlock::EnableLinkControls(bool linkOn)
{
    Steps::Enable(m_page,
                  {IDC_HIF_LINK_OPTION_B, IDC_HIF_LINK_OPTION_A, IDC_HIF_LINK_CAPTION, IDC_HIF_LINK_ADDRESS,
                   Buttons().linkBrowse, Buttons().blockEnabled},
                  linkOn);
    Steps::Enable(m_page, {IDC_HIF_BLOCK_ADDRESS, IDC_HIF_BLOCK_BROWSE}, linkOn && m_blockOn);
    Steps::Enable(m_page, kCountControls, linkOn && m_blockOn);
    Steps::Show(m_page, {IDC_HIF_BLOCK_LAST}, linkOn);
}

void HostLinkAddressBlock::Arrange()
{
    if (!NetworkMode())
        return;
    Steps::Check(m_page, Buttons().linkEnabled, m_linkOn);
    if (!m_linkOn)
    {
        m_linkText.Empty();
        m_blockText.Empty();
        m_optionA = m_optionB = true;
        m_blockOn = false;
    }
    else if (!m_blockOn)
        m_blockText.Empty();
    EnableLinkControls(m_linkOn);
    ShowTexts();
}

bool HostLinkAddressBlock::OnCommand(int id, int code)
{
    if (id == IDC_HIF_LINK_ADDRESS && code == EN_CHANGE)
    {
        m_linkText = Steps::TextOf(m_page, IDC_HIF_LINK_ADDRESS);
        return true;
    }
    if (id == IDC_HIF_BLOCK_ADDRESS && code == EN_CHANGE)
    {
        m_blockText = Steps::TextOf(m_page, IDC_HIF_BLOCK_ADDRESS);
        ComputeLastAddress();
        return true;
    }
    if (id == IDC_HIF_BLOCK_COUNT && code == EN_CHANGE)
    {
        if (!CountEdited())
            return true;
        const int count = Steps::NumberOf(m_page, IDC_HIF_BLOCK_COUNT);
        if (count >= 1 && m_record != nullptr && count <= m_record->m_NumberRangeLast)
        {
            m_count = count;
            ComputeLastAddress();
        }
        return true;
    }
    if (code != BN_CLICKED)
        return false;
    if (id == Buttons().linkEnabled)
        OnLinkEnabled();
    else if (id == Buttons().blockEnabled)
        OnBlockEnabled();
    else if (id == Buttons().linkBrowse)
        Browse(IDC_HIF_LINK_ADDRESS, m_linkText);
    else
        return OnOtherButton(id);
    return true;
}

bool HostLinkAddressBlock::OnOtherButton(int id)
{
    switch (id)
    {
    case IDC_HIF_LINK_OPTION_A:
        m_optionA = Steps::IsChecked(m_page, IDC_HIF_LINK_OPTION_A);
        return true;
    case IDC_HIF_LINK_OPTION_B:
        m_optionB = Steps::IsChecked(m_page, IDC_HIF_LINK_OPTION_B);
        return true;
    case IDC_HIF_BLOCK_BROWSE:
        Browse(IDC_HIF_BLOCK_ADDRESS, m_blockText);
        ComputeLastAddress();
        return true;
    default:
        return false;
    }
}

// Checking the link address empties the first station address, whatever the block's switch holds.
void HostLinkAddressBlock::OnLinkEnabled()
{
    m_linkOn = Steps::IsChecked(m_page, Buttons().linkEnabled);
    m_blockText.Empty();
    if (!m_linkOn)
    {
        m_linkText.Empty();
        m_optionA = m_optionB = true;
        m_blockOn = false;
        Steps::SetNumber(m_page, IDC_HIF_BLOCK_COUNT, StationCount());
    }
    EnableLinkControls(m_linkOn);
    SetText(m_page, IDC_HIF_BLOCK_LAST, "");
    ShowTexts();
}

void HostLinkAddressBlock::OnBlockEnabled()
{
    m_blockOn = Steps::IsChecked(m_page, Buttons().blockEnabled);
    m_blockText.Empty();
    SetText(m_page, IDC_HIF_BLOCK_ADDRESS, "");
    Steps::Enable(m_page, {IDC_HIF_BLOCK_ADDRESS, IDC_HIF_BLOCK_BROWSE}, m_blockOn);
    Steps::Enable(m_page, kCountControls, m_blockOn);
    Steps::Show(m_page, {IDC_HIF_BLOCK_LAST}, true);
    SetText(m_page, IDC_HIF_BLOCK_LAST, "");
    Steps::SetNumber(m_page, IDC_HIF_BLOCK_COUNT, m_blockOn ? m_count : StationCount());
}

void HostLinkAddressBlock::Browse(int edit, CString& text)
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = 1;
    request.m_AddressText = Steps::TextOf(m_page, edit);
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kBrowseContext,
                   reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    m_tagKind = 1;
    AskTagProtocolKind(m_tagKind);
    text = request.m_AddressText;
    SetText(m_page, edit, text);
}

int32_t HostLinkAddressBlock::FetchTagKind()
{
    ProjectSettings current;
    if (SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&current)) !=
        0)
        m_tagKind = static_cast<int32_t>(current.m_TagProtocolKind);
    return m_tagKind;
}

LRESULT HostLinkAddressBlock::ValidateText(const CString& text)
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = m_tagKind;
    request.m_AddressText = text;
    return AddressCheck::Validate(request);
}

// The first address stepped count - 1 times: an address past its device's limit, a step that fails or
// does not move marks the block as running over.
void HostLinkAddressBlock::ComputeLastAddress()
{
    if (m_blockText.IsEmpty())
        return;
    FetchTagKind();
    auto refuse = [this](LRESULT answer)
    {
        const int message = AddressCheck::MessageOfAnswer(answer);
        AfxShowMessageBox(m_page.GetSafeHwnd(), AddressCheck::MessageTextOf(message), nullptr,
                          MB_OK | MB_ICONSTOP, 0);
    };
    LRESULT answer = ValidateText(m_blockText);
    if (answer == kStationInvalid || answer == kRangeOf0To255 || answer <= 0)
    {
        if (answer == kStationInvalid || answer == kRangeOf0To255)
            refuse(answer);
        SetText(m_page, IDC_HIF_BLOCK_LAST, "");
        return;
    }
    AddressTextRequest address;
    address.m_Usage = kAddressKind;
    address.m_TextKind = m_tagKind;
    SendToDeviceManager(WM_DM_PARSE_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&m_blockText),
               reinterpret_cast<LPARAM>(&address));
    m_overflow = 0;
    CString previous = m_blockText;
    CString text = m_blockText;
    for (int step = 1; step < m_count; ++step)
    {
        SendToDeviceManager(WM_DM_NEXT_ADDRESS, 0, reinterpret_cast<LPARAM>(&address.m_Address));
        SendToDeviceManager(WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address.m_Address),
                   reinterpret_cast<LPARAM>(&text));
        int32_t atLimit = 0;
        AddressTextRequest limit = address;
        limit.m_AddressText = text;
        SendToDeviceManager(WM_DM_IS_AT_ADDRESS_LIMIT, reinterpret_cast<WPARAM>(&atLimit),
                   reinterpret_cast<LPARAM>(&limit));
        answer = ValidateText(text);
        if (answer == kStationInvalid || answer == kRangeOf0To255)
        {
            refuse(answer);
            return;
        }
        if (answer <= 0 || text == previous || (atLimit == 1 && step < m_count - 1))
        {
            m_overflow = 1;
            break;
        }
        previous = text;
    }
    SetText(m_page, IDC_HIF_BLOCK_LAST,
            "-  " + (m_overflow != 0 ? UiText(TXT_UI_STATION_BLOCK_OVERFLOW) : text));
}

LRESULT HostLinkAddressBlock::OnCountSpin(int delta)
{
    if (!CountEdited())
        return FALSE;
    int count = Steps::NumberOf(m_page, IDC_HIF_BLOCK_COUNT);
    if (delta > 0 && count < StationCount())
        ++count;
    else if (delta < 0 && m_record != nullptr && count > m_record->m_NumberRangeFirst)
        --count;
    if (count >= 1 && count <= StationCount())
    {
        m_count = count;
        ComputeLastAddress();
    }
    return FALSE;
}

BOOL HostLinkAddressBlock::CheckAddress(int edit)
{
    FetchTagKind();
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = m_tagKind;
    return AddressCheck::CheckEdit(m_page, edit, request);
}

BOOL HostLinkAddressBlock::Check()
{
    if (!NetworkMode())
        return TRUE;
    if (m_linkOn)
    {
        if (!CheckAddress(IDC_HIF_LINK_ADDRESS) || (m_blockOn && !CheckAddress(IDC_HIF_BLOCK_ADDRESS)))
            return FALSE;
        if (m_blockOn && m_overflow != 0 &&
            AfxShowMessageBox(m_page.GetSafeHwnd(), MessageText(TXT_MSG_STATION_BLOCK_PAST_LIMIT), nullptr,
                              MB_OKCANCEL | MB_ICONEXCLAMATION, 0) != IDOK)
        {
            Steps::FocusAndSelect(m_page, IDC_HIF_BLOCK_ADDRESS);
            return FALSE;
        }
    }
    if (!CountEdited())
        return TRUE;
    const CString countText = Steps::TextOf(m_page, IDC_HIF_BLOCK_COUNT);
    const int count = Steps::NumberOf(m_page, IDC_HIF_BLOCK_COUNT);
    if (countText.IsEmpty() || count < 1 || count > StationCount())
    {
        CString text;
        text.Format(MessageText(TXT_MSG_VALUE_OUT_OF_RANGE), 1, StationCount());
        AfxShowMessageBox(m_page.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONSTOP, 0);
        Steps::FocusAndSelect(m_page, IDC_HIF_BLOCK_COUNT);
        return FALSE;
    }
    return TRUE;
}

uint32_t HostLinkAddressBlock::RegisterAndReference(const CString& text)
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = 1;
    request.m_AddressText = text;
    uint32_t handle = 0;
    if (text.IsEmpty() || SendToDeviceManager(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request),
                                     reinterpret_cast<LPARAM>(&handle)) == 0)
        return 0;
    if (handle != 0)
    {
        ReferenceUse owner = Owner();
        SendToDeviceManager(WM_DM_ADD_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&owner));
    }
    return handle;
}

void HostLinkAddressBlock::Release(uint32_t handle)
{
    if (!HasAddress(handle))
        return;
    ReferenceUse owner = Owner();
    SendToDeviceManager(WM_DM_REMOVE_ADDRESS_USE, handle, reinterpret_cast<LPARAM>(&owner));
}

// A handle dropped from the record has its reference released first, so no reference is left behind.
void HostLinkAddressBlock::Store()
{
    if (m_record == nullptr || !DialogLibraryState::Series().hostLinkAddresses)
        return;
    ProjectSettings& r = *m_record;
    r.m_LinkAddressEnabled = m_linkOn ? 1 : 0;
    r.m_StationBlockCount = static_cast<int16_t>(m_count);
    if (NetworkMode() && m_linkOn)
    {
        r.m_LinkOptionA = m_optionA ? 1 : 0;
        r.m_LinkOptionB = m_optionB ? 1 : 0;
        r.m_StationBlockEnabled = m_blockOn ? 1 : 0;
        Release(r.m_LinkAddressHandle);
        Release(r.m_StationBlockHandle);
        r.m_LinkAddressHandle = RegisterAndReference(Steps::TextOf(m_page, IDC_HIF_LINK_ADDRESS));
        r.m_StationBlockHandle =
            m_blockOn ? RegisterAndReference(Steps::TextOf(m_page, IDC_HIF_BLOCK_ADDRESS)) : 0;
        return;
    }
    Release(r.m_LinkAddressHandle);
    Release(r.m_StationBlockHandle);
    r.m_LinkAddressEnabled = 0;
    r.m_LinkOptionA = 1;
    r.m_LinkOptionB = 1;
    r.m_StationBlockEnabled = 0;
    r.m_LinkAddressHandle = 0;
    r.m_StationBlockHandle = 0;
}
