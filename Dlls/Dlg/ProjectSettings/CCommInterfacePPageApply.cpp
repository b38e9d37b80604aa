// The communication interface page leaving, applying and closing: the refused port configurations,
// the channel tags' commit, the port-number check, and the project-wide fields derived from the uses.
#include "ProjectSettings/CCommInterfacePPage.h"

#include "ProjectSettings/CProjectSettingPSheet.h"
#include "Frame/ColumnWidths.h"
#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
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
// Checks the page's port uses when the property sheet applies it, and writes the project-wide
// results when the page is left or closed. OnApply refuses bad combinations of uses, commits the
// ticked channel tags, releases queued references and checks the port numbers, in that order,
// before the base class, whose default OnApply calls OnOK. OnKillActive derives the link, printer
// and user communication fields of m_record from the port entries. OnOK saves the column widths
// and clears the sub-host data when no port has that use. With a null m_record, these three
// handlers do only the base class's work.
constexpr char kColumnKey[] = "COMMUNICATION_INTERFACE_KEY";
} // namespace

// Brings the page to the front before the message, since another page may be active when the sheet
// applies. The result is false by design, so UsesAccepted can refuse and return in one statement.
bool CCommInterfacePPage::RefuseUses(int message)
{
    if (CProjectSettingPSheet* sheet = Sheet())
        sheet->SetActivePage(this);
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    return false;
}

bool CCommInterfacePPage::UsesAccepted()
{
    const auto hasUse = [this](int use)
    {
        for (int row = 0; row < EntryCount(); ++row)
            if (Entry(row)->Function() == use)
                return true;
        return false;
    };
    // USE_NONE is the one use that several ports may share; any other use found on two rows is
    // refused.
    for (int row = 0; row < EntryCount(); ++row)
        for (int other = 0; other < EntryCount(); ++other)
            if (other != row && Entry(row)->Function() != USE_NONE && Entry(row)->Function() == Entry(other)->Function())
                return RefuseUses(TXT_MSG_COMM_USE_TWICE);
    // Master and slave are different values, so the pair loop above lets them pass together; they
    // count as one O/I Link use and get the same message.
    if (hasUse(USE_OILINK_MASTER) && hasUse(USE_OILINK_SLAVE))
        return RefuseUses(TXT_MSG_COMM_USE_TWICE);
    CString hostType = m_record->m_ProtocolName;
    // The flag starts at 0, so the compact model rule below applies unless the project database
    // slot sets it to 1.
    int32_t flag = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_CONNECTION_MODE, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&flag));
    // A compact model needs exactly one of host and O/I Link slave: both together are refused, and
    // so is neither. With flag 1 or another model, the uses pass without this test.
    if (flag != 1 && IsCompactModel(m_record->m_ModelCode))
    {
        if (hasUse(USE_HOST) && hasUse(USE_OILINK_SLAVE))
            return RefuseUses(TXT_MSG_COMM_HOST_AND_SLAVE);
        if (!hasUse(USE_HOST) && !hasUse(USE_OILINK_SLAVE))
            return RefuseUses(TXT_MSG_COMM_NO_HOST_OR_SLAVE);
    }
    return true;
}

BOOL CCommInterfacePPage::OnApply()
{
    if (m_record == nullptr)
        return CPropertyPage::OnApply();
    if (!UsesAccepted())
        return FALSE;
    // Returning FALSE keeps the sheet open. Channels committed before a failing one stay
    // committed, and CommitChannelTag removes their old use before adding the new one on the next
    // attempt.
    for (int channel = 0; channel < kChannelCount; ++channel)
        if (m_tagChecks[channel] == 1 && !CommitChannelTag(channel))
            return FALSE;
    // Released after every ticked tag has been committed, so a refused tag leaves the queued
    // references waiting for the next apply.
    ReleaseQueuedReferences();
    if (!PortNumbersFree())
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_COMM_PORT_CONFLICT), nullptr, MB_OK | MB_ICONSTOP, 0);
        // PortNumbersFree marks port B through m_portValid[1]. Port A is looked at first, so an
        // earlier refusal left in m_portValid[0] takes the focus. The mark goes back to 1 once it
        // has been used.
        for (int i = 0; i < 2; ++i)
            if (m_portValid[i] == 0)
            {
                GeneralPageSteps::FocusAndSelect(*this, i == 0 ? IDC_CIF_PORT_A : IDC_CIF_PORT_B);
                m_portValid[i] = 1;
                break;
            }
        return FALSE;
    }
    return CPropertyPage::OnApply();
}

// The sheet also sends the kill-active notification to the active page before it applies, so the
// derived fields are up to date by the time OnApply runs there.
BOOL CCommInterfacePPage::OnKillActive()
{
    if (m_record != nullptr)
    {
        m_record->m_ShowDetails = m_details == 1 ? 1 : 0;
        DeriveLinkPort();
        SummarisePorts();
        ReplaceUnusedUserComms();
    }
    return CPropertyPage::OnKillActive();
}

void CCommInterfacePPage::OnOK()
{
    if (m_record != nullptr)
    {
        TakeControlValues();
        // The list has no window until the page has been created, and then there are no widths to
        // read.
        if (m_ports.GetSafeHwnd() != nullptr)
        {
            std::vector<int> widths;
            for (int column = 0; column < 2; ++column)
                widths.push_back(m_ports.GetColumnWidth(column));
            ColumnWidths::Save(kColumnKey, widths);
        }
        bool subHost = false;
        for (int row = 0; row < EntryCount(); ++row)
            subHost = subHost || Entry(row)->Function() == USE_SUBHOST;
        // Without a sub-host port the settings have no user, so the record's flags and list are
        // emptied and the device manager is told to clear its side too.
        if (!subHost)
        {
            TextListSetting& subHostData = m_record->m_TextList;
            subHostData.m_SubHostFlag1 = subHostData.m_SubHostFlag2 = subHostData.m_SubHostFlag3 = 0;
            subHostData.m_field2.RemoveAll();
            SendToDeviceManager(WM_DM_SUBHOST_CLEAR, 0, 0);
        }
    }
    CPropertyPage::OnOK();
}

// The link port is the one of the O/I Link, SERIAL1 and SERIAL2 ports whose use changed during this
// visit of the page; when two changed, the one with an O/I Link role.
void CCommInterfacePPage::DeriveLinkPort()
{
    const int kinds[3] = {PORT_OILINK, PORT_SERIAL1, PORT_SERIAL2};
    int uses[3];
    bool changed[3];
    int changes = 0;
    // The index i stands for the same port in kinds, uses, changed and m_activationUses: 0 for O/I
    // Link, 1 for SERIAL1, 2 for SERIAL2.
    for (int i = 0; i < 3; ++i)
    {
        uses[i] = CurrentUse(kinds[i], m_activationUses[i]);
        changed[i] = uses[i] != m_activationUses[i];
        changes += changed[i] ? 1 : 0;
    }
    if (changes == 1)
    {
        const int port = changed[0] ? 0 : changed[1] ? 1 : 2;
        bool otherHasRole = false;
        for (int i = 0; i < 3; ++i)
            otherHasRole = otherHasRole || (i != port && IsOiLinkRole(uses[i]));
        // A port that did not change but holds an O/I Link role keeps the record's link fields. If
        // SERIAL2 stays slave while SERIAL1 goes from none to printer, nothing is applied.
        if (!otherHasRole)
            ApplyLinkPort(RowOfKind(kinds[port]));
    }
    else if (changes == 2)
    {
        int port = -1;
        // Moving the slave role from the O/I Link port to SERIAL1 changes two ports; uses[1] now
        // has the role, so port becomes 1 and SERIAL1 is applied.
        for (int i = 0; i < 3 && port < 0; ++i)
            if (IsOiLinkRole(uses[i]))
                port = i;
        if (port >= 0)
            ApplyLinkPort(RowOfKind(kinds[port]));
        else
        {
            // Both calls write the same record fields, so when both rows exist the values of
            // SERIAL1 remain.
            ApplyLinkPort(RowOfKind(PORT_OILINK));
            ApplyLinkPort(RowOfKind(PORT_SERIAL1));
        }
    }
    // Worked out from every row whatever the number of changes; with none or three changed ports
    // this flag is the only link field written here.
    bool oiLink = false;
    for (int row = 0; row < EntryCount(); ++row)
        oiLink = oiLink || IsOiLinkRole(Entry(row)->Function());
    m_record->m_OiLinkFlag = oiLink ? 1 : 0;
}

void CCommInterfacePPage::ApplyLinkPort(int row)
{
    const LinkSetting* entry = Entry(row);
    if (entry == nullptr)
        return;
    // The switches are cleared first so that a former master's switch 0 does not survive a change
    // of role. The station role becomes 0 for master, 1 for slave and -1 for any other use.
    m_record->OiLinkStationSwitches().fill(0);
    m_record->m_LinkFunction = entry->Function();
    if (m_record->m_LinkFunction == USE_OILINK_MASTER)
    {
        m_record->m_OiLinkStationRole = 0;
        m_record->OiLinkStationSwitches()[0] = 1;
    }
    else
        m_record->m_OiLinkStationRole = m_record->m_LinkFunction == USE_OILINK_SLAVE ? 1 : -1;
}

void CCommInterfacePPage::SummarisePorts()
{
    // Both fields are reset before the scan, so a use that has been taken off its port does not
    // linger in the record.
    m_record->m_PrinterMarker = -1;
    m_record->m_UserCommFlag = 0;
    for (int row = 0; row < EntryCount(); ++row)
    {
        const int use = Entry(row)->Function();
        if (use == USE_PRINTER)
            m_record->m_PrinterMarker = USE_PRINTER;
        if (IsUserComm(use))
            m_record->m_UserCommFlag = 1;
    }
}

// A user communication no port serves any longer gets a fresh entry of no protocol in its place.
void CCommInterfacePPage::ReplaceUnusedUserComms()
{
    CProjectSettingPSheet* sheet = Sheet();
    auto& interfaces = m_record->m_CommInterfaces.m_Interfaces;
    const int uses[3] = {USE_USER_COMM1, USE_USER_COMM2, USE_USER_COMM3};
    // The loop also stops at the list's size: with two interfaces, only the first two user
    // communications are looked at.
    for (int position = 0; position < 3 && position < interfaces.GetSize(); ++position)
    {
        if (sheet == nullptr || sheet->HasPortFunction(uses[position]) != 0)
            continue;
        const CString useName = UseName(uses[position]);
        for (INT_PTR i = 0; i < interfaces.GetSize(); ++i)
        {
            auto* old = static_cast<CommInterfaceSetting*>(interfaces.GetAt(i));
            if (old == nullptr || old->m_InterfaceName != useName)
                continue;
            auto* fresh = new CommInterfaceSetting;
            // The fresh entry keeps the interface name, by which this loop finds it next time. The
            // name is copied before SetAt, because the old entry must not be touched afterwards.
            fresh->m_ProtocolName = UseName(USE_NONE);
            fresh->m_InterfaceName = old->m_InterfaceName;
            interfaces.SetAt(i, TakeOwnership(fresh)); // the old interface goes
            break;
        }
    }
}
