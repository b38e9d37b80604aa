// The communication interface page's Ethernet port and network channels: the packed addresses and
// options, a channel's mode, remote address, two ports and device tag, and the port-number checks.
#include "ProjectSettings/CCommInterfacePPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

using namespace CommInterface;

namespace
{
// Moves the Ethernet and network channel settings between the controls, the port entries and the
// mirror fields in m_record, which have to change together. Tag ticks, tag texts and references
// are held per channel in arrays indexed by the channel's kind minus PORT_NET_CHANNEL1. Choosing a
// mode clears the channel, rearranges its controls and shows the values again. A dropped tag
// reference is queued, and ReleaseQueuedReferences removes its use later, when OnApply has
// committed the ticked tags. PortNumbersFree then checks the ports of all channels together.
const int kAddressControls[3] = {IDC_CIF_ADDRESS_1, IDC_CIF_ADDRESS_2, IDC_CIF_ADDRESS_3};
const int kTagChecks[3] = {IDC_CIF_TAG_CHECK_1, IDC_CIF_TAG_CHECK_2, IDC_CIF_TAG_CHECK_3};
const int kTagEdits[3] = {IDC_CIF_TAG_1, IDC_CIF_TAG_2, IDC_CIF_TAG_3};
constexpr int kTagKind = 9;
constexpr int kPortHighest = 65535;
// The port numbers the panel keeps for itself.
constexpr uint32_t kReservedPorts[] = {2537, 2538, 2101};
// Differs from the -1 that PortNumbersFree uses for an absent web or extension port, so an unused
// channel does not match a missing port.
constexpr int32_t kNotInUse = -2;

// The parameter is signed 64-bit, so a marker such as -2 stays negative in the comparison and
// cannot wrap round to a large unsigned port.
bool IsReserved(int64_t port)
{
    for (uint32_t reserved : kReservedPorts)
        if (port == reserved)
            return true;
    return false;
}

// Both 0 and -1 mean no reference: 0 is what a handle starts with in CommitChannelTag, and -1 is
// written when a tag is dropped.
bool HasReference(int32_t reference)
{
    return reference != 0 && reference != -1;
}

// The device list the channel tags are registered in.
ReferenceUse ChannelDeviceList()
{
    // Adding and removing a use pass the same two kinds, so both requests name the same list.
    ReferenceUse list;
    list.m_UsageKind = 28;
    list.m_SubKind = 28;
    return list;
}

// A packed address holds the first dotted field in its lowest byte.
uint32_t AddressOf(HWND control)
{
    DWORD address = 0;
    ::SendMessageA(control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address));
    return static_cast<uint32_t>(FIRST_IPADDRESS(address)) | static_cast<uint32_t>(SECOND_IPADDRESS(address)) << 8 |
           static_cast<uint32_t>(THIRD_IPADDRESS(address)) << 16 | static_cast<uint32_t>(FOURTH_IPADDRESS(address)) << 24;
}

void ShowAddress(HWND control, uint32_t packed)
{
    ::SendMessageA(control, IPM_SETADDRESS, 0,
                   MAKEIPADDRESS(packed & 0xFF, (packed >> 8) & 0xFF, (packed >> 16) & 0xFF, packed >> 24));
}

void ShowControls(HWND page, std::initializer_list<int> ids, bool shown)
{
    for (int id : ids)
        ::ShowWindow(::GetDlgItem(page, id), shown ? SW_SHOW : SW_HIDE);
}

void EnableControls(HWND page, std::initializer_list<int> ids, bool enabled)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(page, id), enabled ? TRUE : FALSE);
}
} // namespace

// --- the Ethernet port

void CCommInterfacePPage::ShowEthernetAddresses()
{
    // The cast comes before the kind is known, so nothing beyond m_Kind may be read until the test
    // below has passed.
    auto* ethernet = static_cast<LinkSetting4*>(Entry(SelectedRow()));
    if (ethernet == nullptr || ethernet->m_Kind != PORT_ETHERNET)
        return;
    for (int number = 1; number <= 3; ++number)
        ShowAddress(::GetDlgItem(m_hWnd, kAddressControls[number - 1]), ethernet->EthernetValue(number));
}

// The number must be 1 to 3, as it picks the control by number - 1. The address goes to the entry
// and to the record, so the two stay equal.
void CCommInterfacePPage::StoreEthernetAddress(int number)
{
    auto* ethernet = static_cast<LinkSetting4*>(Entry(RowOfKind(PORT_ETHERNET)));
    if (ethernet == nullptr)
        return;
    const uint32_t packed = AddressOf(::GetDlgItem(m_hWnd, kAddressControls[number - 1]));
    ethernet->EthernetValue(number) = packed;
    m_record->EthernetValue(number) = packed;
}

void CCommInterfacePPage::ClearEthernetAddresses(int row)
{
    LinkSetting* entry = Entry(row);
    // Addresses are wiped when the port has no use or serves the host; with any other use they are
    // kept.
    if (entry == nullptr || entry->m_Kind != PORT_ETHERNET || (entry->Function() != USE_NONE && entry->Function() != USE_HOST))
        return;
    for (int number = 1; number <= 3; ++number)
        static_cast<LinkSetting4*>(entry)->EthernetValue(number) = 0;
}

void CCommInterfacePPage::FlipEthernetOption(bool optionB)
{
    auto* ethernet = static_cast<LinkSetting4*>(Entry(RowOfKind(PORT_ETHERNET)));
    if (ethernet == nullptr)
        return;
    uint32_t& option = optionB ? ethernet->OptionB() : ethernet->OptionA();
    // The value 2 is left alone, neither flipped nor copied to the record. Otherwise 1 becomes 0,
    // and 0 or any remaining value becomes 1.
    if (option == 2)
        return;
    option = option == 1 ? 0 : 1;
    // The record numbers its Ethernet values 1 to 3 for the addresses, 4 for option A and 5 for
    // option B.
    m_record->EthernetValue(optionB ? 5 : 4) = option;
    ::CheckDlgButton(m_hWnd, optionB ? IDC_CIF_OPTION_B : IDC_CIF_OPTION_A, option == 1 ? BST_CHECKED : BST_UNCHECKED);
}

// --- the network channels

void CCommInterfacePPage::FillModeList(int row)
{
    ::SendDlgItemMessageA(m_hWnd, IDC_CIF_CHANNEL_MODE, CB_RESETCONTENT, 0, 0);
    // The list has already been emptied, so a row that is no channel, or a channel without a use,
    // ends with an empty list.
    NetworkChannelSetting* channel = ChannelOf(row);
    if (channel == nullptr || channel->Function() == USE_NONE)
        return;
    if (IsUserComm(channel->Function()))
    {
        static const int kModeTexts[3] = {TXT_UI_COMM_MODE_1, TXT_UI_COMM_MODE_2, TXT_UI_COMM_MODE_3};
        for (int mode = 1; mode <= 3; ++mode)
        {
            // Each item carries its mode number, which ChooseMode reads back instead of relying on
            // the position.
            const LRESULT item = ::SendDlgItemMessageA(
                m_hWnd, IDC_CIF_CHANNEL_MODE, CB_ADDSTRING, 0,
                reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kModeTexts[mode - 1]))));
            ::SendDlgItemMessageA(m_hWnd, IDC_CIF_CHANNEL_MODE, CB_SETITEMDATA, static_cast<WPARAM>(item), mode);
        }
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_CIF_CHANNEL_MODE, CB_SETCURSEL, static_cast<WPARAM>(channel->m_Mode - 1), 0);
    // The group is rearranged only while the mode list is visible; the values are refreshed either
    // way.
    if (IsShown(IDC_CIF_CHANNEL_MODE))
        ArrangeChannelGroup(row, channel->m_Mode);
    ShowChannelValues(row, channel->m_Mode);
}

// User communication starts in mode 1 and no use gives mode 0. Any other use leaves the entry's
// mode as it was, and only user communication writes the record's mode.
void CCommInterfacePPage::SetModeForUse(int row, int use)
{
    NetworkChannelSetting* channel = ChannelOf(row);
    if (channel == nullptr)
        return;
    if (use == USE_NONE)
        channel->m_Mode = 0;
    else if (IsUserComm(use))
    {
        channel->m_Mode = 1;
        m_record->m_ChannelMode = 1;
    }
}

void CCommInterfacePPage::ChooseMode()
{
    const int row = SelectedRow();
    NetworkChannelSetting* channel = ChannelOf(row);
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_CIF_CHANNEL_MODE, CB_GETCURSEL, 0, 0);
    if (channel == nullptr || item == CB_ERR)
        return;
    if (channel->Function() == USE_NONE)
        channel->m_Mode = 0;
    else if (IsUserComm(channel->Function()))
    {
        channel->m_Mode = static_cast<int32_t>(::SendDlgItemMessageA(m_hWnd, IDC_CIF_CHANNEL_MODE, CB_GETITEMDATA, item, 0));
        m_record->m_ChannelMode = channel->m_Mode;
    }
    m_filling = true;
    // The new mode is stored first, then the old mode's address, ports and tag are dropped, so
    // ShowChannelValues shows an empty channel in the new mode.
    ClearChannelSettings(row);
    if (IsShown(IDC_CIF_CHANNEL_MODE))
        ArrangeChannelGroup(row, channel->m_Mode);
    ShowChannelValues(row, channel->m_Mode);
    m_filling = false;
}

// There is one slot per channel. A reference of 0 or -1 is ignored, so clearing a channel twice
// does not wipe out the reference queued the first time.
void CCommInterfacePPage::QueueRelease(int channel, int32_t reference)
{
    if (HasReference(reference))
        m_queuedReferences[channel] = reference;
}

void CCommInterfacePPage::ClearChannelSettings(int row)
{
    NetworkChannelSetting* channel = ChannelOf(row);
    if (channel == nullptr)
        return;
    const int index = channel->m_Kind - PORT_NET_CHANNEL1;
    // Must come before m_AddressReference is set to -1 below, or the reference would be lost and
    // its use never removed.
    QueueRelease(index, channel->m_AddressReference);
    channel->m_RemoteAddress = 0;
    m_record->m_ChannelAddress = 0;
    m_portA = m_portB = 0;
    channel->m_PortA = channel->m_PortB = 0;
    channel->m_TagFlag = 0;
    m_record->m_ChannelTagFlags[index] = 0;
    m_tagChecks[index] = 0;
    channel->m_AddressReference = -1;
    m_record->m_ChannelReferences[index] = -1; // the mirror, which the project keeps, follows
    m_tagTexts[index].Empty();
    // The cleared ticks and texts have to reach the controls here, because ShowChannelValues
    // starts by reading the controls back and would otherwise bring the old tag text into
    // m_tagTexts again.
    m_filling = true;
    ShowPageValues();
    ShowAddress(::GetDlgItem(m_hWnd, IDC_CIF_REMOTE_ADDRESS), 0);
    m_filling = false;
}

void CCommInterfacePPage::ArrangeChannelGroup(int row, int mode)
{
    NetworkChannelSetting* channel = ChannelOf(row);
    if (channel == nullptr || !IsUserComm(channel->Function()))
        return;
    const int own = channel->m_Kind - PORT_NET_CHANNEL1;
    const HWND page = m_hWnd;
    for (int i = 0; i < kChannelCount; ++i)
    {
        // The channels have separate tag controls, so those of the other channels are hidden; mode
        // 2 uses no tag and hides the channel's own as well.
        const bool shown = i == own && mode != 2;
        ShowControls(page, {kTagChecks[i], kTagEdits[i]}, shown);
        EnableControls(page, {kTagChecks[i]}, shown);
    }
    const bool address = mode != 2;
    ShowControls(page, {IDC_CIF_CHANNEL_MODE, IDC_CIF_LABEL_5119, IDC_CIF_REMOTE_ADDRESS, IDC_CIF_LABEL_5128,
                        IDC_CIF_LABEL_5332, IDC_CIF_PORT_A, IDC_CIF_PORT_A_SPIN, IDC_CIF_TAG_BROWSE},
                 address);
    // Port B belongs to modes 2 and 3, port A and the remote address to modes 1 and 3; mode 3
    // therefore shows both ports.
    ShowControls(page, {IDC_CIF_PORT_B, IDC_CIF_PORT_B_SPIN}, mode != 1);
    ShowControls(page, {IDC_CIF_LABEL_5339, IDC_CIF_LABEL_5351}, mode != 2);
    ShowControls(page, {IDC_CIF_LABEL_1139, IDC_CIF_LABEL_5340, IDC_CIF_LABEL_5352}, mode != 1);
    // This is a starting state: ShowChannelValues, which the callers run next, enables the browse
    // button again in mode 3 when the tag is ticked.
    if (mode != 1)
        EnableControls(page, {IDC_CIF_TAG_BROWSE}, false);
}

void CCommInterfacePPage::ShowChannelValues(int row, int mode)
{
    NetworkChannelSetting* channel = ChannelOf(row);
    if (channel == nullptr || !IsUserComm(channel->Function()))
        return;
    // Reads the ticks first, since the enabling of the tag edit and browse button below depends on
    // m_tagChecks.
    TakeControlValues();
    const int own = channel->m_Kind - PORT_NET_CHANNEL1;
    if (mode != 2)
    {
        ShowAddress(::GetDlgItem(m_hWnd, IDC_CIF_REMOTE_ADDRESS), channel->m_RemoteAddress);
        EnableControls(m_hWnd, {kTagEdits[own], IDC_CIF_TAG_BROWSE}, m_tagChecks[own] == 1);
    }
    // A port the mode does not use is shown as 0, while the entry keeps its own value.
    m_portA = mode == 2 ? 0 : channel->m_PortA;
    m_portB = mode == 1 ? 0 : channel->m_PortB;
    // Setting the edit texts raises change notifications, so m_filling is on meanwhile. The former
    // value is put back rather than false, because a caller may already have switched it on.
    const bool filling = m_filling;
    m_filling = true;
    CString text;
    text.Format("%u", m_portA);
    ::SetDlgItemTextA(m_hWnd, IDC_CIF_PORT_A, text);
    text.Format("%u", m_portB);
    ::SetDlgItemTextA(m_hWnd, IDC_CIF_PORT_B, text);
    ShowPageValues();
    m_filling = filling;
}

// Writes the entry and the record together, and only for a selected channel that serves a user
// communication.
void CCommInterfacePPage::StoreRemoteAddress()
{
    NetworkChannelSetting* channel = ChannelOf(SelectedRow());
    if (channel == nullptr || !IsUserComm(channel->Function()))
        return;
    channel->m_RemoteAddress = AddressOf(::GetDlgItem(m_hWnd, IDC_CIF_REMOTE_ADDRESS));
    m_record->m_ChannelAddress = channel->m_RemoteAddress;
}

void CCommInterfacePPage::StorePort(bool portB)
{
    NetworkChannelSetting* channel = ChannelOf(SelectedRow());
    const int edit = portB ? IDC_CIF_PORT_B : IDC_CIF_PORT_A;
    HWND control = ::GetDlgItem(m_hWnd, edit);
    // Hidden or disabled edits are skipped, so the 0 shown for a port the mode does not use does
    // not overwrite the stored one.
    if (channel == nullptr || !IsUserComm(channel->Function()) || !IsShown(edit) || !::IsWindowEnabled(control))
        return;
    // Runs first to report a bad entry and to set the m_portValid mark that OnApply uses to place
    // the focus.
    ValidatePort(portB);
    const auto value = static_cast<uint32_t>(std::strtoul(GeneralPageSteps::TextOf(*this, edit), nullptr, 10));
    (portB ? m_portB : m_portA) = value;
    (portB ? channel->m_PortB : channel->m_PortA) = value;
}

// A port is 0 to the spin's upper end; port B may not take a number the panel keeps.
bool CCommInterfacePPage::ValidatePort(bool portB)
{
    const int edit = portB ? IDC_CIF_PORT_B : IDC_CIF_PORT_A;
    // Held by reference, so the result outlives the call: 1 on success, 0 once a message has been
    // shown.
    int32_t& valid = m_portValid[portB ? 1 : 0];
    valid = 1;
    const CString text = GeneralPageSteps::TextOf(*this, edit);
    int lowest = 0;
    // Keeps 65535 as the upper end if the spin control does not answer the range request.
    int highest = kPortHighest;
    ::SendDlgItemMessageA(m_hWnd, portB ? IDC_CIF_PORT_B_SPIN : IDC_CIF_PORT_A_SPIN, UDM_GETRANGE32,
                          reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
    // Read as 64 bits so that large input is still caught: 70000 exceeds an upper end of 65535,
    // and digits too many for the type give the largest value, which is also out of range.
    const int64_t number = std::strtoll(text, nullptr, 10);
    int message = 0;
    if (text.IsEmpty() || number < 0 || number > highest)
        message = TXT_MSG_COMM_PORT_RANGE;
    else if (portB && IsReserved(number))
        message = TXT_MSG_COMM_PORT_CONFLICT;
    if (message == 0)
        return true;
    CString shown;
    // The range message takes the two limits as format arguments; the conflict message is shown as
    // it stands.
    if (message == TXT_MSG_COMM_PORT_RANGE)
        shown.Format(MessageText(message), 0, highest);
    else
        shown = MessageText(message);
    AfxShowMessageBox(m_hWnd, shown, nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, edit);
    valid = 0;
    return false;
}

// Reads all channels, not just the selected one, and overwrites m_tagChecks and m_tagTexts.
// Changes made only in these members are lost unless ShowPageValues has written them to the
// controls first.
void CCommInterfacePPage::TakeControlValues()
{
    for (int i = 0; i < kChannelCount; ++i)
    {
        m_tagChecks[i] = ::IsDlgButtonChecked(m_hWnd, kTagChecks[i]) == BST_CHECKED ? 1 : 0;
        m_tagTexts[i] = GeneralPageSteps::TextOf(*this, kTagEdits[i]);
    }
}

void CCommInterfacePPage::ShowPageValues()
{
    for (int i = 0; i < kChannelCount; ++i)
    {
        ::CheckDlgButton(m_hWnd, kTagChecks[i], m_tagChecks[i] == 1 ? BST_CHECKED : BST_UNCHECKED);
        ::SetDlgItemTextA(m_hWnd, kTagEdits[i], m_tagTexts[i]);
    }
}

void CCommInterfacePPage::ClickTagCheck(int channel)
{
    const int row = SelectedRow();
    NetworkChannelSetting* entry = ChannelOf(row);
    // Ignores a click for a channel other than the one selected in the port list, or one that does
    // not serve a user communication.
    if (entry == nullptr || entry->m_Kind - PORT_NET_CHANNEL1 != channel || !IsUserComm(entry->Function()))
        return;
    const bool ticked = ::IsDlgButtonChecked(m_hWnd, kTagChecks[channel]) == BST_CHECKED &&
                        ::IsWindowEnabled(::GetDlgItem(m_hWnd, kTagChecks[channel]));
    TakeControlValues();
    const int32_t flag = ticked ? 1 : 0;
    entry->m_TagFlag = flag;
    m_record->m_ChannelTagFlags[channel] = flag;
    m_tagChecks[channel] = flag;
    if (!ticked)
    {
        // Removal is put off until OnApply. The reference has to be queued before the entry and
        // the record are set to -1.
        QueueRelease(channel, entry->m_AddressReference);
        m_tagTexts[channel].Empty();
        entry->m_AddressReference = -1;
        m_record->m_ChannelReferences[channel] = -1;
    }
    EnableControls(m_hWnd, {kTagEdits[channel], IDC_CIF_TAG_BROWSE}, ticked);
    ShowPageValues();
}

void CCommInterfacePPage::BrowseTag()
{
    NetworkChannelSetting* entry = ChannelOf(SelectedRow());
    if (entry == nullptr)
        return;
    const int channel = entry->m_Kind - PORT_NET_CHANNEL1;
    TakeControlValues();
    // The result is kept in m_tagProtocolKind, which CommitChannelTag starts from when it checks
    // the address.
    m_tagProtocolKind = GeneralPageSteps::Browse(*this, Sheet(), {kTagEdits[channel], IDC_CIF_TAG_BROWSE, kTagKind, 1});
    m_tagTexts[channel] = GeneralPageSteps::TextOf(*this, kTagEdits[channel]);
}

void CCommInterfacePPage::LoadChannelTags()
{
    for (int i = 0; i < kChannelCount; ++i)
    {
        const NetworkChannelSetting* channel = ChannelOf(RowOfKind(PORT_NET_CHANNEL1 + i));
        // Flags 1 and 2 both show as ticked. A missing channel gives 0, so the request below does
        // not reach a null entry.
        m_tagChecks[i] = channel != nullptr && (channel->m_TagFlag == 1 || channel->m_TagFlag == 2) ? 1 : 0;
        m_tagTexts[i].Empty();
        if (m_tagChecks[i] == 1)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, static_cast<WPARAM>(channel->m_AddressReference),
                       reinterpret_cast<LPARAM>(&m_tagTexts[i]));
    }
}

// A ticked channel tag is checked and registered when the channel itself serves a user
// communication, whichever port is selected in the list.
bool CCommInterfacePPage::CommitChannelTag(int channel)
{
    NetworkChannelSetting* entry = ChannelOf(RowOfKind(PORT_NET_CHANNEL1 + channel));
    if (entry == nullptr)
        return false;
    TakeControlValues();
    // A channel with another use has no tag to register, which counts as success and lets OnApply
    // go on.
    if (!IsUserComm(entry->Function()))
        return true;
    // A copy is passed, so the check leaves m_tagProtocolKind as it was.
    int32_t protocolKind = m_tagProtocolKind;
    const AddressField field = {kTagEdits[channel], IDC_CIF_TAG_BROWSE, kTagKind, 1};
    if (!GeneralPageSteps::CheckAddress(*this, field, false, protocolKind))
        return false;
    ReferenceUse devices = ChannelDeviceList();
    // The old use goes before the new one is added, so the entry does not hold two at once. This
    // comes after the address check, so a refused tag keeps its registration.
    if (HasReference(entry->m_AddressReference))
        SendToDeviceManager(WM_DM_REMOVE_ADDRESS_USE, static_cast<WPARAM>(entry->m_AddressReference),
                   reinterpret_cast<LPARAM>(&devices));
    // Stays 0 when there is no sheet to ask. The entry and the record then hold 0, and no use is
    // added.
    AddressHandle handle = 0;
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->FindTagByName(kTagKind, m_tagTexts[channel], &handle);
    entry->m_AddressReference = static_cast<int32_t>(handle);
    m_record->m_ChannelReferences[channel] = entry->m_AddressReference;
    if (HasReference(entry->m_AddressReference))
        SendToDeviceManager(WM_DM_ADD_ADDRESS_USE, static_cast<WPARAM>(entry->m_AddressReference),
                   reinterpret_cast<LPARAM>(&devices));
    ShowPageValues();
    return true;
}

void CCommInterfacePPage::ReleaseQueuedReferences()
{
    for (int32_t& reference : m_queuedReferences)
    {
        if (HasReference(reference))
        {
            ReferenceUse devices = ChannelDeviceList();
            SendToDeviceManager(WM_DM_REMOVE_ADDRESS_USE, static_cast<WPARAM>(reference),
                       reinterpret_cast<LPARAM>(&devices));
        }
        // Emptied so that a second apply does not remove the same use again.
        reference = 0;
    }
}

// No two channels may listen on one port, nor on the web server's, the host port extension's or a
// port the panel keeps.
bool CCommInterfacePPage::PortNumbersFree()
{
    // The value -1 means no such port. A channel gives 0 or more, or -2, so it cannot equal -1 by
    // accident.
    int64_t webPort = -1;
    int64_t extensionPort = -1;
    if (CProjectSettingPSheet* sheet = Sheet())
    {
        extensionPort = sheet->HostPortExtensionPort();
        // The web server port counts only when the sheet contains the web server page, recognised
        // by its class name. The number itself comes from the Ethernet port's entry.
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (CString(sheet->GetPage(i)->GetRuntimeClass()->m_lpszClassName) == "CWebServerPPage")
                if (auto* ethernet = static_cast<LinkSetting4*>(Entry(RowOfKind(PORT_ETHERNET))))
                    webPort = ethernet->WebServerPort();
    }
    const CString notUsed = UiText(TXT_UI_USER_PROTOCOL);
    int64_t portB[3] = {0, 0, 0};
    int64_t modeTwoPort[3] = {0, 0, 0};
    for (int i = 0; i < kChannelCount; ++i)
    {
        const int row = RowOfKind(PORT_NET_CHANNEL1 + i);
        const NetworkChannelSetting* channel = ChannelOf(row);
        if (channel == nullptr)
            continue;
        // Whether a channel is in use is read from the second column of the port list, without
        // regard to case, so the list must be up to date when this runs.
        if (m_ports.GetItemText(row, 1).CompareNoCase(notUsed) == 0)
        {
            portB[i] = modeTwoPort[i] = kNotInUse;
            continue;
        }
        // Mode 1 has no port B to check. Mode 2 enters its port in both arrays; mode 3 enters it
        // in portB alone and leaves 0 in the other.
        portB[i] = channel->m_Mode == 1 ? kNotInUse : static_cast<int64_t>(channel->m_PortB);
        modeTwoPort[i] = channel->m_Mode == 2 ? portB[i] : 0;
    }
    // Equal ports count only when they are real: two mode 2 channels on 5000 conflict, while 0
    // with 0 or -2 with -2 do not.
    const auto set = [](int64_t port) { return port != 0 && port != kNotInUse; };
    bool conflict = (set(modeTwoPort[0]) && (modeTwoPort[0] == modeTwoPort[1] || modeTwoPort[0] == modeTwoPort[2])) ||
                    (set(modeTwoPort[1]) && set(modeTwoPort[2]) && modeTwoPort[1] == modeTwoPort[2]);
    for (int64_t port : portB)
        conflict = conflict || port == webPort || port == extensionPort || IsReserved(port);
    // OnApply reads this mark to put the focus on port B after the message.
    if (conflict)
        m_portValid[1] = 0;
    return !conflict;
}
