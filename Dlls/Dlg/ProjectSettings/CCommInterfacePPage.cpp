/*
 * Lets the user choose what each communication port of a project is used for and edits that port's
 * settings directly in the project record. The constructor brings the port uses into a usable
 * state, OnInitDialog lists the ports and selects one, and SelectPort fills the controls from that
 * port's entry. OnCommand and OnNotify then route user input to handlers such as ChangeUse, which
 * write to the entry and refresh the rows that depend on it. Which uses are offered is held in
 * m_useAvailable, a scratch table for one row at a time, so RefreshAvailability must run for a row
 * before IsAvailable or FirstAvailableUse is asked about it. While m_filling is set, control
 * messages are not treated as user input.
 */
#include "ProjectSettings/CCommInterfacePPage.h"

#include <commctrl.h>

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/ColumnWidths.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaCommInterfacePageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CCommInterfacePPage, CPropertyPage)

using namespace CommInterface;

namespace
{
constexpr char kColumnKey[] = "COMMUNICATION_INTERFACE_KEY";
constexpr int kColumnMinimum = 25;


// The uses a list variant and port kind take away from a port.
struct AvailabilityRule
{
    int variant;
    int kind;
    // An initializer_list does not own its elements. They stay alive here because the table below
    // is brace-initialised at namespace scope, so a rule should not be built from a temporary
    // list.
    std::initializer_list<int> cleared;
};
// A use is removed when both variant and kind match: with variant 0, SERIAL1 loses host and both
// O/I Link roles, while Ethernet loses only host. Variant 2 has no rows because its rules depend
// on the other ports' current uses, which RefreshAvailability works out in code.
const AvailabilityRule kAvailabilityRules[] = {
    {0, PORT_OILINK, {USE_OILINK_MASTER, USE_OILINK_SLAVE}},
    {0, PORT_SERIAL1, {USE_HOST, USE_OILINK_MASTER, USE_OILINK_SLAVE}},
    {0, PORT_SERIAL2, {USE_HOST, USE_OILINK_MASTER, USE_OILINK_SLAVE}},
    {0, PORT_ETHERNET, {USE_HOST}},
    {1, PORT_ETHERNET, {USE_HOST}},
    {3, PORT_ETHERNET, {USE_HOST}},
};

// Drops the message's result. Callers that need it, such as the index returned by CB_ADDSTRING,
// call SendDlgItemMessageA directly.
void SendCombo(CWnd& page, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), id, message, wParam, lParam);
}
} // namespace

// Leaves m_record null, as run-time class creation has no record to pass. OnInitDialog,
// OnSetActive, OnCommand and OnNotify test for that before they touch any port.
CCommInterfacePPage::CCommInterfacePPage() : CPropertyPage(IDD_SEVA_COMM_INTERFACE_PAGE) {}

CCommInterfacePPage::CCommInterfacePPage(ProjectSettings* record)
    : CPropertyPage(IDD_SEVA_COMM_INTERFACE_PAGE), m_record(record)
{
    m_psp.dwFlags |= PSP_HASHELP;
    for (int i = 0; i < kUseCount; ++i)
        m_useNames[i] = UiText(kUses[i].text);
    m_useAvailable.fill(1);
    // The use names above are loaded even without a record; everything below reads or changes the
    // record and has to stay behind this test.
    if (m_record == nullptr)
        return;
    m_record->PortList().m_SubMode = 0;
    CString hostType = m_record->m_ProtocolName;
    const bool stepMode = static_cast<int32_t>(m_record->m_OperationCode) == CProjectSettingPSheet::kStepMode;
    // Only step mode asks the project database for the port list and its variant. This has to come
    // before the entries are looked up below, because both the rows and the availability rules
    // depend on the answer.
    if (stepMode)
    {
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_TYPES, 0, reinterpret_cast<LPARAM>(&m_record->PortList()));
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROTOCOL_LIST_MODE, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&m_record->PortList().m_PortListVariant));
    }
    // SERIAL2 is asked for only where the series lets it carry host communication. Entry turns the
    // -1 of a missing port into null, so an absent port sends nothing.
    for (int kind : {PORT_SERIAL1, PORT_SERIAL2})
        if (LinkSetting* entry = kind == PORT_SERIAL1 || Serial2Host() ? Entry(RowOfKind(kind)) : nullptr)
            SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_OFFERED_PORT_VALUES, reinterpret_cast<WPARAM>(&hostType),
                       reinterpret_cast<LPARAM>(entry));
    if (stepMode)
        AssignDefaultUses();
    else
    {
        // Existing uses are kept outside step mode. The first of O/I Link, SERIAL1 and SERIAL2
        // that has an O/I Link role supplies m_LinkFunction; if O/I Link is unused and SERIAL1 is
        // master, the loop stops at SERIAL1 and SERIAL2 is not looked at.
        TakeActivationUses();
        for (int kind : {PORT_OILINK, PORT_SERIAL1, PORT_SERIAL2})
        {
            if (kind == PORT_SERIAL2 && !Serial2Host())
                continue;
            const int use = CurrentUse(kind, 0);
            if (RowOfKind(kind) >= 0 && IsOiLinkRole(use))
            {
                m_record->m_LinkFunction = use;
                break;
            }
        }
        DeriveLinkPort();
        SummarisePorts();
    }
    // Any stored value other than 1 counts as the simple view, so m_details starts as exactly 0 or
    // 1.
    m_details = m_record->m_ShowDetails == 1 ? 1 : 0;
}

CCommInterfacePPage::~CCommInterfacePPage() = default;

// Gives null when the page has no parent or the parent is another kind of window, so callers test
// the result before using it.
CProjectSettingPSheet* CCommInterfacePPage::Sheet() const
{
    CWnd* parent = GetParent();
    return parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CProjectSettingPSheet))
               ? static_cast<CProjectSettingPSheet*>(parent)
               : nullptr;
}

int CCommInterfacePPage::EntryCount() const
{
    return m_record == nullptr ? 0 : static_cast<int>(m_record->PortList().m_Links.GetSize());
}

// Bounds-checked access to the record's own list; the pointer is borrowed and must not be deleted.
// Because -1 gives null, the result of RowOfKind or SelectedRow can be passed in without a
// separate test.
LinkSetting* CCommInterfacePPage::Entry(int row) const
{
    if (row < 0 || row >= EntryCount())
        return nullptr;
    return static_cast<LinkSetting*>(m_record->PortList().m_Links.GetAt(row));
}

int CCommInterfacePPage::KindOf(int row) const
{
    const LinkSetting* entry = Entry(row);
    return entry == nullptr ? -1 : entry->m_Kind;
}

// Returns the first row of that kind, or -1. Were a kind listed twice, the later entry would not
// be found by this lookup.
int CCommInterfacePPage::RowOfKind(int kind) const
{
    for (int row = 0; row < EntryCount(); ++row)
        if (KindOf(row) == kind)
            return row;
    return -1;
}

int CCommInterfacePPage::SelectedRow() const
{
    if (m_ports.GetSafeHwnd() == nullptr)
        return -1;
    // Starting from -1 makes the search include row 0. With nothing selected the answer is -1,
    // which Entry rejects.
    const int row = static_cast<int>(::SendMessageA(m_ports.GetSafeHwnd(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1),
                                                    LVNI_SELECTED));
    return Entry(row) != nullptr ? row : -1;
}

// The downcast is valid only for channel kinds, so the kind is tested first. A channel the current
// series does not know also gives null.
NetworkChannelSetting* CCommInterfacePPage::ChannelOf(int row) const
{
    return IsChannelPort(KindOf(row)) ? static_cast<NetworkChannelSetting*>(Entry(row)) : nullptr;
}

// absent is returned only when the port is missing from the list; a listed port whose use is still
// unset returns its own -1.
int CCommInterfacePPage::CurrentUse(int kind, int absent) const
{
    const LinkSetting* entry = Entry(RowOfKind(kind));
    return entry == nullptr ? absent : entry->Function();
}

// --- the uses a port may take

void CCommInterfacePPage::RefreshAvailability(int row)
{
    // Starts again from everything available, so nothing carries over from the row examined
    // before.
    m_useAvailable.fill(1);
    const int kind = KindOf(row);
    const int variant = m_record->PortList().m_PortListVariant;
    const auto clear = [this](int use) { m_useAvailable[UseIndex(use)] = 0; };
    for (const auto& rule : kAvailabilityRules)
        if (rule.variant == variant && rule.kind == kind)
            for (int use : rule.cleared)
                clear(use);
    // Applies whatever the variant is, on top of the table, because a series without host support
    // on SERIAL2 cannot offer the O/I Link roles there either.
    if (kind == PORT_SERIAL2 && !Serial2Host())
        for (int use : {USE_HOST, USE_OILINK_MASTER, USE_OILINK_SLAVE})
            clear(use);
    if (variant != 2)
        return;
    if (kind == PORT_SERIAL1)
    {
        // Under variant 2 SERIAL1 never offers host. It also loses the slave role once m_SubMode
        // is 1 or 2, which is why StoreLinkByte has to run before the other rows are refreshed.
        clear(USE_HOST);
        if (m_record->PortList().m_SubMode == 1 || m_record->PortList().m_SubMode == 2)
            clear(USE_OILINK_SLAVE);
    }
    else if (kind == PORT_ETHERNET)
    {
        // Under variant 2 Ethernet gives up exactly one of two uses. If some port is O/I Link
        // slave, host is removed; if none is, "not used" is removed, so Ethernet must then take
        // another use.
        bool slaveTaken = false;
        for (int other = 0; other < EntryCount(); ++other)
            slaveTaken = slaveTaken || Entry(other)->Function() == USE_OILINK_SLAVE;
        clear(slaveTaken ? USE_HOST : USE_NONE);
    }
}

bool CCommInterfacePPage::IsAvailable(int use) const
{
    // A value that is not one of the known uses, such as the unset -1, must be caught here before
    // it is used as an array index.
    const int index = UseIndex(use);
    return index >= 0 && m_useAvailable[index] == 1;
}

// Follows the order of the entry's own allowed list, so that order decides the fallback. Returns
// -1 for a missing row or when every allowed use has been cleared; the answer is valid only for
// the row last given to RefreshAvailability.
int CCommInterfacePPage::FirstAvailableUse(int row) const
{
    const LinkSetting* entry = Entry(row);
    if (entry == nullptr)
        return -1;
    for (INT_PTR i = 0; i < entry->AllowedFunctions().GetSize(); ++i)
    {
        const int use = static_cast<int>(entry->AllowedFunctions().GetAt(i));
        if (IsAvailable(use))
            return use;
    }
    return -1;
}

CString CCommInterfacePPage::UseName(int use) const
{
    const int index = UseIndex(use);
    return index < 0 ? CString() : m_useNames[index];
}

// Records the O/I Link port's role for the variant 2 rules: master gives 1, slave gives 2 and any
// other use gives 0.
void CCommInterfacePPage::StoreLinkByte(int oiLinkUse)
{
    m_record->PortList().m_SubMode = oiLinkUse == USE_OILINK_MASTER ? 1 : oiLinkUse == USE_OILINK_SLAVE ? 2 : 0;
}

// Step mode: every port in turn takes its first allowed use that is available.
void CCommInterfacePPage::AssignDefaultUses()
{
    // Rows are handled in list order and each use is written before the next row is examined, so
    // under variant 2 the check for an existing slave sees the choices already made above it.
    for (int row = 0; row < EntryCount(); ++row)
    {
        LinkSetting* entry = Entry(row);
        int use = entry->AllowedFunctions().GetSize() > 0 ? static_cast<int>(entry->AllowedFunctions().GetAt(0)) : -1;
        RefreshAvailability(row);
        if (use == -1 || !IsAvailable(use))
            use = FirstAvailableUse(row);
        // A port with nothing to offer ends the whole pass; the rows after it keep the uses they
        // had.
        if (use == -1)
            return;
        entry->Function() = use;
        const int kind = entry->m_Kind;
        if (kind == PORT_OILINK)
            m_record->OiLinkStationSwitches().fill(0);
        // Both ports write the same field, so if both are listed the one further down the list
        // decides.
        if (kind == PORT_OILINK || kind == PORT_SERIAL1)
            m_record->m_LinkFunction = use;
        if (use == USE_PRINTER)
            m_record->m_PrinterMarker = USE_PRINTER;
        if (use == USE_OILINK_MASTER)
        {
            m_record->OiLinkStationSwitches()[0] = 1;
            m_record->m_OiLinkStationRole = 0;
        }
        else
            m_record->m_OiLinkStationRole = m_record->m_LinkFunction == USE_OILINK_SLAVE ? 1 : -1;
        PutSerialDefaults(row, true);
        ClearEthernetAddresses(row);
    }
}

// --- the port list

bool CCommInterfacePPage::Serial2Host()
{
    return DialogLibraryState::Series().commSerial2Host;
}

// Accepts 0 up to one less than the series' number of kinds, and nothing beyond the third network
// channel. The -1 that KindOf gives for a missing row is refused, which lets callers pass that
// result straight in.
bool CCommInterfacePPage::IsKnownKind(int kind)
{
    return kind >= 0 && kind < DialogLibraryState::Series().commPortKinds && kind <= PORT_NET_CHANNEL3;
}

bool CCommInterfacePPage::IsChannelPort(int kind)
{
    return IsKnownKind(kind) && IsChannel(kind);
}

CString CCommInterfacePPage::PortName(int kind) const
{
    if (!IsKnownKind(kind))
        return CString();
    return UiText(PortNameText(kind, m_record->m_ModelCode));
}

// Inserts the items at the same index as their entries, so a list row can be used directly as an
// entry row throughout the page. Uses that are unset or no longer available are replaced in the
// record while the list is built.
void CCommInterfacePPage::FillPortList()
{
    const std::vector<int> widths = ColumnWidths::Load(kColumnKey, 2, kColumnMinimum);
    m_ports.InsertColumn(0, UiText(TXT_UI_COMM_COLUMN_PORT), LVCFMT_LEFT, widths[0]);
    m_ports.InsertColumn(1, UiText(TXT_UI_COMM_COLUMN_USE), LVCFMT_LEFT, widths[1]);
    m_ports.SetExtendedStyle(m_ports.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    for (int row = 0; row < EntryCount(); ++row)
    {
        LinkSetting* entry = Entry(row);
        RefreshAvailability(row);
        if (entry->Function() == -1 || !IsAvailable(entry->Function()))
            entry->Function() = FirstAvailableUse(row);
        // Stopping here leaves the list control with fewer rows than the record has entries, hence
        // the item count tests in SelectPort and RefreshUseColumn.
        if (entry->Function() == -1)
            break;
        // Stored before the next row is reached, because the availability of later ports can
        // depend on it.
        if (entry->m_Kind == PORT_OILINK)
            StoreLinkByte(entry->Function());
        m_ports.InsertItem(row, PortName(entry->m_Kind));
        m_ports.SetItemText(row, 1, UseName(entry->Function()));
    }
    // Has to wait until the rows are in place, since the Ethernet text also depends on the
    // channels further down.
    UpdateEthernetRowText();
}

// Moves the selection to a row and rebuilds the controls beside the list from its entry. This is
// not purely display: a use that is no longer offered is replaced in the record. Rows without an
// entry or a list item are ignored.
void CCommInterfacePPage::SelectPort(int row)
{
    LinkSetting* entry = Entry(row);
    if (entry == nullptr || row >= m_ports.GetItemCount())
        return;
    // Keeps OnCommand and OnNotify from treating messages raised by the filling below as changes
    // made by the user.
    m_filling = true;
    m_ports.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SendCombo(*this, IDC_CIF_USE, CB_RESETCONTENT);
    RefreshAvailability(row);
    ShowDefaultButton(row, entry->Function());
    const bool ethernet = entry->m_Kind == PORT_ETHERNET;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_CIF_OPTION_A), ethernet ? SW_SHOW : SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_CIF_LABEL_5118), ethernet ? SW_SHOW : SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_CIF_OPTION_B), SW_HIDE);
    int matched = -1;
    for (INT_PTR i = 0; i < entry->AllowedFunctions().GetSize(); ++i)
    {
        const int use = static_cast<int>(entry->AllowedFunctions().GetAt(i));
        if (!IsAvailable(use))
            continue;
        // The returned index is used instead of a running count, so each use is attached to the
        // right item even if the list sorts its strings. ChangeUse reads the use back from this
        // item data, not from the text or position.
        const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_CIF_USE, CB_ADDSTRING, 0,
                                                   reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UseName(use))));
        SendCombo(*this, IDC_CIF_USE, CB_SETITEMDATA, static_cast<WPARAM>(item), use);
        if (use == entry->Function())
            matched = static_cast<int>(item);
    }
    // The port's use was not among those offered, so the first item is taken and written to the
    // entry. With an empty list CB_GETITEMDATA gives CB_ERR and the stored use is left alone.
    if (matched < 0)
    {
        SendCombo(*this, IDC_CIF_USE, CB_SETCURSEL, 0);
        const LRESULT use = ::SendDlgItemMessageA(m_hWnd, IDC_CIF_USE, CB_GETITEMDATA, 0, 0);
        if (use != CB_ERR)
            entry->Function() = static_cast<int>(use);
        UpdateRowText(row);
    }
    else
        SendCombo(*this, IDC_CIF_USE, CB_SETCURSEL, static_cast<WPARAM>(matched));
    // Follows the correction above, because the layout must match the use the entry finally holds.
    ApplyLayout(entry->m_Kind, entry->Function());
    FillSerialLists(row);
    ShowEthernetAddresses();
    FillModeList(row);
    m_filling = false;
}

void CCommInterfacePPage::ShowDefaultButton(int row, int use)
{
    const int kind = KindOf(row);
    HWND button = ::GetDlgItem(m_hWnd, IDC_CIF_DEFAULT);
    // Channels have no use for the button, so it is hidden as well as disabled.
    if (IsChannelPort(kind))
    {
        ::ShowWindow(button, SW_HIDE);
        ::EnableWindow(button, FALSE);
        return;
    }
    ::ShowWindow(button, SW_SHOW);
    // Disabled where the use has no settings to reset. Ethernet shows its addresses even when
    // unused and SERIAL2 shows serial settings for a printer, so these two stay enabled: a printer
    // on O/I Link disables the button, a printer on SERIAL2 does not.
    const bool disabled = (use == USE_NONE && kind != PORT_ETHERNET) || (use == USE_PRINTER && kind != PORT_SERIAL2);
    ::EnableWindow(button, disabled ? FALSE : TRUE);
}

// Does more than repaint: for a use that is set it also writes m_LinkFunction in the record.
void CCommInterfacePPage::UpdateRowText(int row)
{
    LinkSetting* entry = Entry(row);
    if (entry == nullptr)
        return;
    CString text;
    // An unset use is shown as the first allowed one, but nothing is stored.
    if (entry->Function() == -1)
    {
        if (entry->AllowedFunctions().GetSize() > 0)
            text = UseName(static_cast<int>(entry->AllowedFunctions().GetAt(0)));
    }
    else
    {
        text = UseName(entry->Function());
        m_record->m_LinkFunction = entry->Function();
    }
    m_ports.SetItemText(row, 1, text);
    // Run after the row's own text, so that the combined Ethernet wording is not overwritten by
    // the plain use name when the row is Ethernet.
    UpdateEthernetRowText();
}

// The Ethernet row names what the Ethernet port and the network channels carry together.
void CCommInterfacePPage::UpdateEthernetRowText()
{
    const int ethernetRow = RowOfKind(PORT_ETHERNET);
    if (ethernetRow < 0 || m_ports.GetSafeHwnd() == nullptr)
        return;
    const auto nameOf = [this](int kind)
    {
        const LinkSetting* entry = Entry(RowOfKind(kind));
        return entry == nullptr ? CString() : UseName(entry->Function());
    };
    const CString notUsed = UseName(USE_NONE);
    const CString host = UseName(USE_HOST);
    const CString network = UiText(kNetworkUserCommText);
    const CString ethernet = nameOf(PORT_ETHERNET);
    const CString channels[3] = {nameOf(PORT_NET_CHANNEL1), nameOf(PORT_NET_CHANNEL2), nameOf(PORT_NET_CHANNEL3)};
    // The empty test matters because searching for an empty string succeeds in any name.
    const auto anyContains = [&channels](const CString& text)
    {
        for (const CString& name : channels)
            if (!text.IsEmpty() && name.Find(text) >= 0)
                return true;
        return false;
    };
    // A channel missing from the list yields an empty name, which differs from the "not used"
    // text. allUnused is therefore true only when Ethernet and all three channels are listed and
    // unused.
    bool allUnused = ethernet.CompareNoCase(notUsed) == 0;
    for (const CString& name : channels)
        allUnused = allUnused && name.CompareNoCase(notUsed) == 0;
    // Example: Ethernet as host with channel 1 carrying user communication shows the combined host
    // and user text, and with no such channel but one unused it shows host. If no case fits, the
    // row keeps its present text.
    CString text;
    if (allUnused)
        text = notUsed;
    else if (ethernet.CompareNoCase(notUsed) == 0 && anyContains(network))
        text = network;
    else if (ethernet.CompareNoCase(host) == 0 && anyContains(network))
        text = UiText(TXT_UI_COMM_HOST_AND_USER);
    else if (ethernet.CompareNoCase(host) == 0 && anyContains(notUsed))
        text = host;
    else
        return;
    m_ports.SetItemText(ethernetRow, 1, text);
}

// After the O/I Link port's use changed: the other ports keep their use while it is available, else
// fall back to the first available one with its serial settings (but the baud rate) reset.
void CCommInterfacePPage::RefreshUseColumn()
{
    // Bounded by the item count too, because FillPortList may have stopped before the last entry.
    for (int row = 0; row < EntryCount() && row < m_ports.GetItemCount(); ++row)
    {
        LinkSetting* entry = Entry(row);
        if (entry->m_Kind == PORT_OILINK)
            continue;
        RefreshAvailability(row);
        if (!IsAvailable(entry->Function()))
        {
            const int use = FirstAvailableUse(row);
            // As in the other passes, a port left without any available use ends the refresh, and
            // the rows below are not updated.
            if (use == -1)
                return;
            entry->Function() = use;
            UpdateRowText(row);
            PutSerialDefaults(row, false);
            ClearEthernetAddresses(row);
            continue;
        }
        UpdateRowText(row);
    }
}

// Applies the use picked for the selected port: the entry is written first, then the ports that
// depend on it, and last the visible controls. Nothing happens without a selected port or a chosen
// item.
void CCommInterfacePPage::ChangeUse()
{
    const int row = SelectedRow();
    LinkSetting* entry = Entry(row);
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_CIF_USE, CB_GETCURSEL, 0, 0);
    if (entry == nullptr || item == CB_ERR)
        return;
    const int use = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_CIF_USE, CB_GETITEMDATA, item, 0));
    const int kind = entry->m_Kind;
    entry->Function() = use;
    ShowDefaultButton(row, use);
    if (IsChannelPort(kind) && use == USE_NONE)
        ClearChannelSettings(row);
    UpdateRowText(row);
    // The new role must be stored before the refresh, because the availability rules for the other
    // ports read it.
    if (kind == PORT_OILINK)
    {
        StoreLinkByte(use);
        RefreshUseColumn();
    }
    // These changes reset the port's serial settings except the baud rate, whether or not their
    // lists are visible, and then recheck the other ports.
    if (IsSerialPort(kind) || kind == PORT_USB || use == USE_SUBHOST)
    {
        PutSerialDefaults(row, false);
        RefreshUseColumn();
    }
    if (IsChannelPort(kind))
        SetModeForUse(row, use);
    m_filling = true;
    ApplyLayout(kind, use);
    // Indexed by the Serial enumeration through the casts below, so both must keep the same order.
    static const int kLists[SERIAL_SETTINGS] = {IDC_CIF_BAUD_RATE,  IDC_CIF_DATA_BITS,    IDC_CIF_STOP_BITS,
                                                IDC_CIF_PARITY,     IDC_CIF_FLOW_CONTROL, IDC_CIF_EXTENSION};
    // Visibility decides what is reset, so ApplyLayout has to come first. A baud rate list on view
    // is reset here too, although PutSerialDefaults above left that setting out.
    for (int setting = 0; setting < SERIAL_SETTINGS; ++setting)
        if (IsShown(kLists[setting]))
        {
            PutSerialDefault(row, static_cast<Serial>(setting));
            FillSerialList(row, static_cast<Serial>(setting));
        }
    // All three address fields are on view only in the Ethernet layout, so this clears the
    // addresses when that layout is in place.
    if (IsShown(IDC_CIF_ADDRESS_1) && IsShown(IDC_CIF_ADDRESS_2) && IsShown(IDC_CIF_ADDRESS_3))
    {
        ClearEthernetAddresses(row);
        ShowEthernetAddresses();
    }
    if (IsShown(IDC_CIF_CHANNEL_MODE))
    {
        SetModeForUse(row, use);
        ClearChannelSettings(row);
        FillModeList(row);
    }
    m_filling = false;
    // The page is made active again after the sheet has updated its pages, so the user stays on
    // the page where the use was changed.
    if (CProjectSettingPSheet* sheet = Sheet())
    {
        sheet->UpdatePageVisibility();
        sheet->SetActivePage(this);
    }
}

// Reads the control's own style bit. IsWindowVisible would also require every parent to be visible
// and so give false while the page itself is hidden. A control that does not exist counts as not
// shown.
bool CCommInterfacePPage::IsShown(int id) const
{
    return (::GetWindowLongA(::GetDlgItem(m_hWnd, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// A port of a kind the series' page does not know (a damaged record's) shows no settings.
CCommInterfacePPage::Layout CCommInterfacePPage::LayoutOf(int kind, int use)
{
    if (!IsKnownKind(kind))
        return LAYOUT_NOTHING;
    // Picks the layout from the use first and the port second: user communication gives serial
    // settings on SERIAL1, channel settings on a network channel and nothing on USB.
    // LAYOUT_UNCHANGED means the controls already on view stay as they are.
    switch (use)
    {
    case USE_NONE:
        return kind == PORT_ETHERNET ? LAYOUT_ETHERNET : LAYOUT_NOTHING;
    case USE_HOST:
        return IsSerialPort(kind) ? LAYOUT_SERIAL : kind == PORT_ETHERNET ? LAYOUT_ETHERNET : LAYOUT_UNCHANGED;
    case USE_OILINK_MASTER:
    case USE_OILINK_SLAVE:
        // The O/I Link roles leave only the baud rate to choose, whichever port carries them.
        return LAYOUT_BAUD_ONLY;
    case USE_PRINTER:
        return kind == PORT_SERIAL2 ? LAYOUT_SERIAL : LAYOUT_NOTHING;
    case USE_USER_COMM1:
    case USE_USER_COMM2:
    case USE_USER_COMM3:
        if (kind == PORT_OILINK)
            return LAYOUT_SERIAL_USER_ON_OILINK;
        if (IsSerialPort(kind))
            return LAYOUT_SERIAL;
        if (kind == PORT_USB || kind == PORT_EXTRA)
            return LAYOUT_NOTHING;
        return IsChannelPort(kind) ? LAYOUT_CHANNEL : LAYOUT_UNCHANGED;
    case USE_SUBHOST:
        if (kind == PORT_OILINK)
            return LAYOUT_SERIAL_SUBHOST_ON_OILINK;
        return IsSerialPort(kind) ? LAYOUT_SERIAL : LAYOUT_UNCHANGED;
    default:
        return LAYOUT_UNCHANGED;
    }
}

namespace
{
// The position in this array is the bit number in LayoutRow::serial, so reordering it changes what
// each layout shows. The label array below works the same way.
const int kSerialLists[6] = {IDC_CIF_BAUD_RATE, IDC_CIF_DATA_BITS,    IDC_CIF_STOP_BITS,
                             IDC_CIF_PARITY,    IDC_CIF_FLOW_CONTROL, IDC_CIF_EXTENSION};
const int kAddressControls[3] = {IDC_CIF_ADDRESS_1, IDC_CIF_ADDRESS_2, IDC_CIF_ADDRESS_3};
const int kSettingLabels[9] = {IDC_CIF_LABEL_5109, IDC_CIF_LABEL_5110, IDC_CIF_LABEL_5111,
                               IDC_CIF_LABEL_5112, IDC_CIF_LABEL_5113, IDC_CIF_LABEL_5114,
                               IDC_CIF_LABEL_5115, IDC_CIF_LABEL_5116, IDC_CIF_LABEL_5117};
// These controls appear and disappear together, so one flag in the layout row covers them all.
const int kChannelGroup[] = {IDC_CIF_CHANNEL_MODE, IDC_CIF_REMOTE_ADDRESS, IDC_CIF_PORT_A,     IDC_CIF_PORT_A_SPIN,
                             IDC_CIF_PORT_B,       IDC_CIF_PORT_B_SPIN,    IDC_CIF_TAG_CHECK_1, IDC_CIF_TAG_CHECK_2,
                             IDC_CIF_TAG_CHECK_3,  IDC_CIF_TAG_1,          IDC_CIF_TAG_2,       IDC_CIF_TAG_3,
                             IDC_CIF_TAG_BROWSE,   IDC_CIF_LABEL_5119,     IDC_CIF_LABEL_5128,  IDC_CIF_LABEL_5332,
                             IDC_CIF_LABEL_1139,   IDC_CIF_LABEL_5339,     IDC_CIF_LABEL_5340,  IDC_CIF_LABEL_5351,
                             IDC_CIF_LABEL_5352};

// What a layout shows: bit i of serial for list i, of labels for label 5109 + i.
struct LayoutRow
{
    unsigned serial;
    bool addresses;
    unsigned labels;
    bool channels;
};
// Indexed by the Layout enumeration, so rows and enumerators must stay in the same order. 0x1F
// sets bits 0 to 4, every serial list but the extension; 0x1C0 sets bits 6 to 8, labels 5115 to
// 5117. LAYOUT_UNCHANGED has no row and must not be used as an index.
const LayoutRow kLayouts[] = {
    {0x00, false, 0x000, false}, // nothing
    {0x3F, false, 0x03F, false}, // serial
    {0x1F, false, 0x01F, false}, // serial, user communication on the O/I Link port
    {0x1F, false, 0x01F, false}, // serial, sub-host on the O/I Link port
    {0x01, false, 0x001, false}, // baud rate only
    {0x00, true, 0x1C0, false},  // Ethernet
    {0x00, false, 0x000, true},  // channel
};

// Enables the control unless told otherwise, even when hiding it, so a control greyed by an
// earlier layout does not stay greyed.
void ShowControl(HWND page, int id, bool shown, bool enabled = true)
{
    HWND control = ::GetDlgItem(page, id);
    ::ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
    ::EnableWindow(control, enabled ? TRUE : FALSE);
}
} // namespace

void CCommInterfacePPage::ApplyLayout(int kind, int use)
{
    const Layout layout = LayoutOf(kind, use);
    // LAYOUT_UNCHANGED is filtered out here because it lies past the end of kLayouts.
    if (layout != LAYOUT_UNCHANGED)
        ShowLayout(layout);
}

void CCommInterfacePPage::ShowLayout(Layout layout)
{
    const LayoutRow& row = kLayouts[layout];
    for (int i = 0; i < 6; ++i)
        ShowControl(m_hWnd, kSerialLists[i], (row.serial & (1u << i)) != 0);
    for (int id : kAddressControls)
        ShowControl(m_hWnd, id, row.addresses);
    for (int i = 0; i < 9; ++i)
        ShowControl(m_hWnd, kSettingLabels[i], (row.labels & (1u << i)) != 0);
    for (int id : kChannelGroup)
        ShowControl(m_hWnd, id, row.channels);
    // Must follow the loops above, which enable every control. On the O/I Link port flow control
    // stays visible but cannot be changed; its label, 5113, is greyed for user communication only.
    if (layout == LAYOUT_SERIAL_USER_ON_OILINK || layout == LAYOUT_SERIAL_SUBHOST_ON_OILINK)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_CIF_FLOW_CONTROL), FALSE);
    if (layout == LAYOUT_SERIAL_USER_ON_OILINK)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_CIF_LABEL_5113), FALSE);
}

// Resets the settings of the selected port, this time including the baud rate, and keeps its use.
// The entry is written before the lists are refilled, since they show what it holds.
void CCommInterfacePPage::ResetToDefaults()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    m_filling = true;
    PutSerialDefaults(row, true);
    FillSerialLists(row);
    ClearEthernetAddresses(row);
    ShowEthernetAddresses();
    m_filling = false;
}

void CCommInterfacePPage::ToggleDetails()
{
    m_details = m_details == 1 ? 0 : 1;
    // The button names the view it leads to, not the current one: with details on (1) it offers
    // the simple view.
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetDetailButton(TRUE, UiText(m_details == 1 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
}

// --- the page's life

void CCommInterfacePPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // DoDataExchange runs on every UpdateData call, but a control may be subclassed only once, so
    // each is attached only while its wrapper has no window.
    if (m_ports.GetSafeHwnd() == nullptr)
        if (HWND list = pDX->PrepareCtrl(IDC_CIF_PORT_LIST))
            m_ports.SubclassWindow(list);
    static const int kTagEdits[kChannelCount] = {IDC_CIF_TAG_1, IDC_CIF_TAG_2, IDC_CIF_TAG_3};
    for (int i = 0; i < kChannelCount; ++i)
        if (m_tagEdits[i].GetSafeHwnd() == nullptr)
            if (HWND edit = pDX->PrepareCtrl(kTagEdits[i]))
                m_tagEdits[i].SubclassWindow(edit);
}

BOOL CCommInterfacePPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    UpdateData(FALSE);
    // Without a record the dialog still opens, but nothing below may run.
    if (m_record == nullptr)
        return TRUE;
    if (const LinkSetting* first = Entry(0))
    {
        if (first->Function() == USE_HOST)
            m_record->PortList().m_SubMode = 1;
        else if (first->Function() == USE_OILINK_MASTER)
            m_record->PortList().m_SubMode = 2;
    }
    FillPortList();
    // SERIAL1 is the preferred first selection, otherwise the top row. With an empty list
    // SelectPort returns without doing anything.
    const int serial1 = RowOfKind(PORT_SERIAL1);
    SelectPort(serial1 >= 0 ? serial1 : 0);
    // A project without ports (a new one before its model's ports are listed) shows the empty list
    // alone, not the controls of every port kind over each other.
    if (EntryCount() == 0)
    {
        ShowLayout(LAYOUT_NOTHING);
        for (int id : {IDC_CIF_USE, IDC_CIF_DEFAULT})
            ::EnableWindow(::GetDlgItem(m_hWnd, id), FALSE);
        for (int id : {IDC_CIF_OPTION_A, IDC_CIF_OPTION_B, IDC_CIF_LABEL_5118})
            ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    }
    if (const LinkSetting* first = Entry(0))
        if (first->Function() == USE_NONE)
            ::EnableWindow(::GetDlgItem(m_hWnd, IDC_CIF_DEFAULT), FALSE);
    // The cast relies on the entry of the Ethernet kind being a LinkSetting4, and a missing port
    // stays null. A stored option of 1 or 2 ticks its box; other values leave it clear.
    if (auto* ethernet = static_cast<LinkSetting4*>(Entry(RowOfKind(PORT_ETHERNET))))
    {
        ::CheckDlgButton(m_hWnd, IDC_CIF_OPTION_A, ethernet->OptionA() == 1 || ethernet->OptionA() == 2);
        ::CheckDlgButton(m_hWnd, IDC_CIF_OPTION_B, ethernet->OptionB() == 1 || ethernet->OptionB() == 2);
    }
    LoadChannelTags();
    // The spin range is the full range of port numbers. The text limit below bounds only the
    // length: five digits fit 65535 but also admit 99999.
    for (int spin : {IDC_CIF_PORT_A_SPIN, IDC_CIF_PORT_B_SPIN})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETRANGE32, 0, 65535);
    for (int edit : {IDC_CIF_PORT_A, IDC_CIF_PORT_B})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, 5, 0);
    ShowPageValues();
    return TRUE;
}

BOOL CCommInterfacePPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        // Both values are read afresh on each activation, because the record may have changed
        // while another page was in front.
        m_details = m_record->m_ShowDetails == 1 ? 1 : 0;
        TakeActivationUses();
    }
    return CPropertyPage::OnSetActive();
}

// Keeps a snapshot of the uses in the fixed order O/I Link, SERIAL1, SERIAL2. A port missing from
// the list leaves its slot untouched, so the initial -1, 0 and 0 remain for ports never seen.
void CCommInterfacePPage::TakeActivationUses()
{
    const int kinds[3] = {PORT_OILINK, PORT_SERIAL1, PORT_SERIAL2};
    for (int i = 0; i < 3; ++i)
        if (RowOfKind(kinds[i]) >= 0)
            m_activationUses[i] = CurrentUse(kinds[i], 0);
}

BOOL CCommInterfacePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // Messages raised while the page fills its own controls go straight to the base class, so they
    // are not stored as user input.
    if (m_filling || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    if (code == CBN_SELCHANGE)
    {
        switch (id)
        {
        case IDC_CIF_USE: ChangeUse(); return TRUE;
        case IDC_CIF_BAUD_RATE: StoreSerial(SERIAL_BAUD_RATE); return TRUE;
        case IDC_CIF_DATA_BITS: StoreSerial(SERIAL_DATA_BITS); return TRUE;
        case IDC_CIF_STOP_BITS: StoreSerial(SERIAL_STOP_BITS); return TRUE;
        case IDC_CIF_PARITY: StoreSerial(SERIAL_PARITY); return TRUE;
        case IDC_CIF_FLOW_CONTROL: StoreSerial(SERIAL_FLOW_CONTROL); return TRUE;
        case IDC_CIF_EXTENSION: StoreSerial(SERIAL_EXTENSION); return TRUE;
        case IDC_CIF_CHANNEL_MODE: ChooseMode(); return TRUE;
        default: break;
        }
    }
    // Turns the control id into an address number from 1 to 3, which needs the three ids to be
    // consecutive. The edit notifications here do not return early, so the base class sees them as
    // well.
    if (code == EN_KILLFOCUS && id >= IDC_CIF_ADDRESS_1 && id <= IDC_CIF_ADDRESS_3)
        StoreEthernetAddress(id - IDC_CIF_ADDRESS_1 + 1);
    if (code == EN_CHANGE && id == IDC_CIF_REMOTE_ADDRESS)
        StoreRemoteAddress();
    // The flag tells StorePort which field changed: false for port A, true for port B.
    if (code == EN_CHANGE && id == IDC_CIF_PORT_A)
        StorePort(false);
    if (code == EN_CHANGE && id == IDC_CIF_PORT_B)
        StorePort(true);
    if (code != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_CIF_DEFAULT: ResetToDefaults(); return TRUE;
    case IDC_CIF_OPTION_A: FlipEthernetOption(false); return TRUE;
    case IDC_CIF_OPTION_B: FlipEthernetOption(true); return TRUE;
    case CProjectSettingPSheet::ID_DETAILS_BUTTON: ToggleDetails(); return TRUE;
    case IDC_CIF_TAG_CHECK_1: ClickTagCheck(0); return TRUE;
    case IDC_CIF_TAG_CHECK_2: ClickTagCheck(1); return TRUE;
    case IDC_CIF_TAG_CHECK_3: ClickTagCheck(2); return TRUE;
    case IDC_CIF_TAG_BROWSE: BrowseTag(); return TRUE;
    default: return CPropertyPage::OnCommand(wParam, lParam);
    }
}

BOOL CCommInterfacePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record != nullptr && !m_filling && header != nullptr)
    {
        // Uses the list's selection mark and runs the full SelectPort, so clicking a row also
        // rebuilds the settings beside the list.
        if (header->idFrom == IDC_CIF_PORT_LIST && header->code == NM_CLICK)
        {
            const int mark = static_cast<int>(::SendMessageA(m_ports.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
            if (Entry(mark) != nullptr)
                SelectPort(mark);
            *pResult = 0;
            return TRUE;
        }
        if (header->idFrom == IDC_CIF_PORT_LIST && header->code == LVN_KEYDOWN)
        {
            const auto* key = reinterpret_cast<const NMLVKEYDOWN*>(lParam);
            int mark = static_cast<int>(::SendMessageA(m_ports.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
            if (Entry(mark) != nullptr)
            {
                // Works out the target row from the mark: Down on row 2 gives 3, Up on row 0 gives
                // -1. The second Entry test drops targets beyond either end, and any other key
                // selects the marked row again.
                mark += key->wVKey == VK_UP ? -1 : key->wVKey == VK_DOWN ? 1 : 0;
                if (Entry(mark) != nullptr)
                    SelectPort(mark);
            }
            *pResult = 0;
            return TRUE;
        }
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

// Plain C entry point, so the page can be created without naming its class. The pointer must
// really be a ProjectSettings or null, as the cast cannot check it. The page comes from new and
// keeps using the record, which must outlive it.
extern "C" CPropertyPage* __cdecl CreateCommInterfacePPage(void* record)
{
    return new CCommInterfacePPage(static_cast<ProjectSettings*>(record));
}
