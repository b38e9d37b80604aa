// The browser's commands over the device manager's tables: the address entry (command 5141), which has
// the address parts dialog compose an area's number in its grouped notation; showing the device in the
// external tag editor (command 5218), or the device manager's help when no tag editor is linked; and
// the comment import (command 1141): the comments of an address comment file, chosen through the
// project database and read by the device manager, are merged as the address import merges its
// entries; the edits are handed over as every other edit of the browser is.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <cstdlib>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubLinkMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "DeviceBrowser/DeviceBrowserTagPanel.h"
#include "MessageParam.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/OwnedPtrArray.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr int kAddressField = 1126;
constexpr int kStationField = 5109;
constexpr int kDeviceKindBox = 5231;
constexpr int kScopeBox = 1129;

CString SelectedLineText(HWND dialog, int box)
{
    const LRESULT line = ::SendDlgItemMessageA(dialog, box, CB_GETCURSEL, 0, 0);
    const LRESULT length = line < 0 ? CB_ERR : ::SendDlgItemMessageA(dialog, box, CB_GETLBTEXTLEN, line, 0);
    if (length < 0)
        return CString();
    std::vector<char> text(static_cast<size_t>(length) + 1, '\0');
    ::SendDlgItemMessageA(dialog, box, CB_GETLBTEXT, line, reinterpret_cast<LPARAM>(text.data()));
    return text.data();
}

} // namespace

void CDeviceBrowserDlg::OnAddressEntry()
{
    const DeviceListEntry* area = SelectedArea();
    if (area == nullptr)
        return;
    // The definition file may have been read again since the areas were listed.
    m_addressNotation.LoadRules();
    if (m_addressNotation.RuleOf(*area) == nullptr)
        return;
    const bool station = m_stationUsed != 0 && AddressNotation::IsControllerDevice(area->m_DeviceNumber);
    if (station)
    {
        char text[32] = {};
        ::GetDlgItemTextA(m_hWnd, kStationField, text, sizeof text);
        m_entryStationText = text;
    }
    char typed[64] = {};
    ::GetDlgItemTextA(m_hWnd, kAddressField, typed, sizeof typed);
    CString number = typed;
    if (m_addressNotation.RunEntryDialog(*area, station, m_entryStationText, number))
        SetDlgItemText(kAddressField, number);
}

void CDeviceBrowserDlg::OnShowInTagEditor()
{
    const bool tagView = m_displayMode == 2 || m_displayMode == 3;
    // An empty station field is station 0, as the select command composes the tag's text.
    const CString station = StationText();
    if (tagView)
    {
        // The device manager reads the tag view's device out of "station:tag"; a tag it does not know
        // leaves the request's own address, which the tag editor is shown then.
        AddressTextRequest copy(m_request);
        copy.m_AddressText.Format("%s:%s", static_cast<LPCSTR>(station),
                                  m_tagPanel != nullptr ? static_cast<LPCSTR>(m_tagPanel->ChosenTagName()) : "");
        copy.m_TextKind = m_displayMode;
        SendToDeviceManager(WM_DM_VALIDATE_ADDRESS, 0, Ptr(copy));
        m_current = copy.m_Address;
    }
    const int line = static_cast<int>(::SendDlgItemMessageA(m_hWnd, kDeviceKindBox, CB_GETCURSEL, 0, 0));
    int32_t kind = 0;
    if (line == 1)
        kind = 1;
    else if (line == 0 && tagView)
        kind = m_displayMode;
    if (!tagView)
        if (const DeviceListEntry* area = SelectedArea())
            m_current.m_DeviceNumber = area->m_DeviceNumber;
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, Ptr(settings));
    // The tag files' folder is named only while the project is linked to the tag editor.
    const bool linked = !settings.m_field114.IsEmpty();
    if (!linked)
    {
        SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, DM_ADDRESS_HELP_MODE, 0);
        return;
    }
    BrowserAddressEntry entry;
    entry.m_Address = m_current;
    entry.m_Address.m_AddressKind = kind;
    if (kind == 2 || kind == 3)
    {
        // The tag editor names a tag protocol's device by its station, in decimal whatever the radix.
        int32_t device = static_cast<int32_t>(std::strtol(station, nullptr, 10));
        entry.m_TagName = "PLCDEVICE";
        entry.m_DeviceText = SelectedLineText(m_hWnd, kScopeBox);
        SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, Ptr(kind), Ptr(device));
        SendToDeviceManager(WM_DM_SHOW_DEVICE_TYPE, Ptr(entry), Ptr(device));
        return;
    }
    SendToSlot(SLOT_HUB, WM_HUB_ANNOUNCE_TAG_FILES, 0, 0);
    SendToDeviceManager(WM_DM_SHOW_DEVICE_TYPE, Ptr(entry), 0);
}

void CDeviceBrowserDlg::OnImportComments()
{
    CString file;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_CHOOSE_COMMENT_FILE, 0, Ptr(file)) != 1)
        return;
    OwnedPtrArray<BrowserAddressEntry> read;
    SendToDeviceManager(WM_DM_IMPORT_ADDRESS_LIST, Ptr(file), Ptr(read));
    if (!MergeReadEntries(read.Pointers()))
        return;
    RefillUsageListFiltered();
    HandOver();
    UpdateListButtons();
}
