/*
 * Shows the O/I Link role of a project and edits its station number or its list of linked
 * stations. Each activation works out the role from the record through LinkRole and rebuilds the
 * controls in FillControls. WriteBack returns them to the record when the page is left or the
 * sheet is confirmed. The enabled state of the station boxes links the two directions: WriteBack
 * saves switches only from enabled boxes, so a role that disables them leaves the stored switches
 * untouched.
 */
#include "ProjectSettings/COILinkPPage.h"

#include "ProjectSettings/CommInterfaceTables.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"

IMPLEMENT_DYNCREATE(COILinkPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;
using namespace CommInterface;

// The station boxes are reached as IDC_OIL_STATION_1 + i, so their fifteen identifiers must be
// consecutive.
constexpr int kStations = 15;
} // namespace

COILinkPPage::COILinkPPage() : CProjectSettingsPage(IDD_SEVA_OI_LINK_PAGE, nullptr, kHelpContext) {}

COILinkPPage::COILinkPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_OI_LINK_PAGE, record, kHelpContext)
{
}

COILinkPPage::~COILinkPPage() = default;

// Where the series says so, the uses of the O/I Link, SERIAL1 and SERIAL2 ports decide beside
// LinkFunction; a master use wins.
COILinkPPage::Role COILinkPPage::LinkRole()
{
    bool master = m_record->m_LinkFunction == USE_OILINK_MASTER;
    bool slave = m_record->m_LinkFunction == USE_OILINK_SLAVE;
    const bool fromPorts = DialogLibraryState::Series().oiLinkRoleFromPorts;
    // When the series does not use the ports, each pointer is null and the loop changes nothing. A
    // kind without a port is passed over in the same way.
    for (int kind : {PORT_OILINK, PORT_SERIAL1, PORT_SERIAL2})
        if (const LinkSetting* port = fromPorts ? PortOfKind(kind) : nullptr)
        {
            master = master || port->Function() == USE_OILINK_MASTER;
            slave = slave || port->Function() == USE_OILINK_SLAVE;
        }
    // Tested before the slave case: a slave LinkFunction together with a port used as master gives
    // Master.
    if (master)
    {
        m_selected = m_record->m_OiLinkStationRole;
        return Role::Master;
    }
    if (slave)
    {
        // Slave stations count from 1 and list items from 0, so station 5 is item 4.
        m_selected = m_record->m_OiLinkStationRole - 1;
        return Role::Slave;
    }
    return Role::None;
}

// Without fromRecord the boxes are cleared on screen while the record keeps its switches. The
// label's enabled state follows shown, so it stays readable above disabled boxes.
void COILinkPPage::ShowStations(bool shown, bool enabled, bool fromRecord)
{
    for (int i = 0; i < kStations; ++i)
    {
        const int box = IDC_OIL_STATION_1 + i;
        Steps::Check(*this, box,
                     fromRecord && m_record->m_OiLinkStationSwitches[static_cast<size_t>(i)] == 1);
        Steps::Show(*this, {box}, shown);
        Steps::Enable(*this, {box}, enabled);
    }
    Steps::Show(*this, {IDC_OIL_LABEL_STATIONS}, shown);
    Steps::Enable(*this, {IDC_OIL_LABEL_STATIONS}, shown);
}

void COILinkPPage::FillControls(Role role)
{
    CWnd* combo = GetDlgItem(IDC_OIL_STATION);
    combo->SendMessage(CB_RESETCONTENT);
    if (role == Role::Master)
    {
        const int item = static_cast<int>(combo->SendMessage(
            CB_ADDSTRING, 0,
            reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(TXT_UI_OILINK_MASTER_STATION)))));
        combo->SendMessage(CB_SETITEMDATA, item, 0);
        // The master list has a single entry, so the index taken from the record is replaced by 0.
        m_selected = 0;
        Steps::Enable(*this, {IDC_OIL_STATION, IDC_OIL_LABEL_STATION}, false);
        ShowStations(true, true, true);
    }
    else if (role == Role::Slave)
    {
        const CString prefix = UiText(TXT_UI_OILINK_SLAVE_STATION);
        for (int station = 1; station <= kStations; ++station)
        {
            CString text;
            text.Format("%s%d", static_cast<LPCSTR>(prefix), station);
            const int item = static_cast<int>(
                combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(text))));
            // The station number travels as item data at the index the combo box returned, and
            // WriteBack reads it from there instead of from the text.
            combo->SendMessage(CB_SETITEMDATA, item, station);
        }
        Steps::Enable(*this, {IDC_OIL_STATION, IDC_OIL_LABEL_STATION}, true);
        ShowStations(false, false, false);
        Steps::Show(*this, {IDC_OIL_LABEL_STATIONS}, false);
    }
    else
    {
        Steps::Enable(*this, {IDC_OIL_STATION, IDC_OIL_LABEL_STATION}, false);
        ShowStations(true, false, false);
    }
    // With no role the list is empty and nothing gets selected; a slave index below 0 also leaves
    // the selection blank.
    combo->SendMessage(CB_SETCURSEL, m_selected);
}

BOOL COILinkPPage::OnSetActive()
{
    // Refilled at each activation because the link use in the record may have changed since the
    // page was last shown.
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
        FillControls(LinkRole());
    return CProjectSettingsPage::OnSetActive();
}

// The stations are written up to the first disabled box: as slave or without a link none.
void COILinkPPage::WriteBack()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return;
    CWnd* combo = GetDlgItem(IDC_OIL_STATION);
    const int count = static_cast<int>(combo->SendMessage(CB_GETCOUNT));
    int item = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
    m_selected = item;
    // A list without a selection counts as its first entry: as slave, station 1 is stored.
    if (item < 0)
        item = 0;
    // The master entry stores 0, a slave entry 1 to 15, and an empty list, meaning no link, -1.
    m_record->m_OiLinkStationRole =
        count == 0 ? -1 : static_cast<int32_t>(combo->SendMessage(CB_GETITEMDATA, item));
    for (int i = 0; i < kStations; ++i)
    {
        const int box = IDC_OIL_STATION_1 + i;
        if (!Steps::IsEnabled(*this, box))
            break;
        m_record->m_OiLinkStationSwitches[static_cast<size_t>(i)] = Steps::IsChecked(*this, box) ? 1 : 0;
    }
}

BOOL COILinkPPage::OnKillActive()
{
    WriteBack();
    return CProjectSettingsPage::OnKillActive();
}

// The sheet's OK leaves the page it applied last active without leaving it: its stations are written
// here too, so that they are not lost when this page is the last one shown.
void COILinkPPage::OnOK()
{
    WriteBack();
    CProjectSettingsPage::OnOK();
}

CPropertyPage* __cdecl CreateOILinkPage(void* record)
{
    return new COILinkPPage(static_cast<ProjectSettings*>(record));
}
