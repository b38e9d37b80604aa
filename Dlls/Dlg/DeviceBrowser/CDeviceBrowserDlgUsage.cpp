// The device browser's usage list and screen filter: filling the list, its expansion styles, the
// comment field, the jumps from a use to its object, and the filter box with its screen list.
#include "DeviceBrowser/CDeviceBrowserDlg.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "Contracts/Controls/TreeListMessages.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DeviceBrowser/DeviceBrowserControlIds.h"
#include "Frame/DialogLibraryState.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

using namespace DeviceBrowserIds;

namespace
{
constexpr int kCommentLength = 80;
constexpr int kDisplayModeTags = 2;
// The editor's own object lists: two sections, group markers 100 and 99.
constexpr ObjectGroupLayout kSelectionLayout = {2, 0, 100, 1, 100, 99};

// The buffer has room for the limit plus the terminating zero, so longer text is cut to the limit.
// ReleaseBuffer must come before the string is used, as it sets the length from that zero.
CString ControlText(HWND dialog, int id, int limit = 256)
{
    CString text;
    ::GetDlgItemTextA(dialog, id, text.GetBuffer(limit + 1), limit + 1);
    text.ReleaseBuffer();
    return text;
}

// Accepts the -1 of a failed search as well as an index past the end and returns null for both, so
// callers test only the pointer. The entry is borrowed from the request and must not be deleted.
BrowserAddressEntry* EntryAt(const DeviceBrowserRequest& request, int index)
{
    return index >= 0 && index < request.m_Addresses.GetSize()
               ? static_cast<BrowserAddressEntry*>(request.m_Addresses[index])
               : nullptr;
}
} // namespace

// Sets up in a fixed order: station range, list window, filter box. The last call then does the
// first fill, which needs both the list and the filter.
void CDeviceBrowserDlg::InitUsageList()
{
    // The station range the register command checks and the station spin keeps to: the project
    // manager's, else the core's.
    uint16_t low = 0;
    // The range 0 to 255 stands when neither source writes one.
    uint16_t high = 255;
    if (SendToProjectManager(WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&low),
                   reinterpret_cast<LPARAM>(&high)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&low),
                   reinterpret_cast<LPARAM>(&high));
    m_stationLow = static_cast<int16_t>(low);
    m_stationHigh = static_cast<int16_t>(high);
    // The window and its columns are made once; a later call finds the window and keeps it.
    if (m_usageList.GetSafeHwnd() == nullptr && m_usageList.CreateIn(*this, kPlaceholder))
        m_usageList.InitColumns();
    // The stored index goes in and the filter's own index is read back, so that m_filterIndex
    // agrees with what the filter really uses.
    m_screenFilter.Attach(*this, m_filterIndex);
    m_filterIndex = m_screenFilter.Index();
    OnScreenFilterChanged();
}

int CDeviceBrowserDlg::UsageRowCount() const
{
    return m_usageList.GetSafeHwnd() != nullptr ? m_usageList.CountNodes() : 0;
}

void CDeviceBrowserDlg::RefillUsageList(const DeviceBrowserRequest& source, int clearFirst, bool ownRequest)
{
    FillUsageList(source, clearFirst, ownRequest);
}

// Gathers the filter, the area and the style from the dialog's present state, then lets the list
// do the filling. The request given supplies the rows, while the context still comes from
// m_request; the two can be different objects.
void CDeviceBrowserDlg::FillUsageList(const DeviceBrowserRequest& request, int clearFirst, bool ownRequest)
{
    if (GetSafeHwnd() == nullptr)
        return;
    CDeviceUsageList::FillScope scope;
    scope.filter = &m_screenFilter;
    scope.keepUnused = IsPicking(m_request.m_Context);
    scope.areaOnly = ::IsDlgButtonChecked(m_hWnd, kAreaOnly) == BST_CHECKED;
    if (const DeviceListEntry* area = SelectedArea())
    {
        scope.hasArea = true;
        scope.area = area->m_DeviceNumber;
    }
    scope.style = m_expansionStyle;
    // Content that is not the browser's own request is marked as partial for the list.
    scope.partial = !ownRequest;
    // The list is cleared when the caller asks for it or while RefillUsageListFiltered is running.
    m_usageList.Fill(request, clearFirst != 0 || m_refilling != 0, scope);
}

void CDeviceBrowserDlg::RefillUsageListFiltered()
{
    m_refilling = 1;
    FillUsageList(m_request, 1, true);
    m_refilling = 0;
}

// Puts the stored style back on the radio buttons and the list. The button is found by adding the
// style to the first id: style 2 checks kStyleAddresses + 2, so the three ids must stay
// consecutive.
void CDeviceBrowserDlg::ApplyExpansionStyle()
{
    if (GetSafeHwnd() == nullptr)
        return;
    ::CheckRadioButton(m_hWnd, kStyleAddresses, kStyleUses, kStyleAddresses + m_expansionStyle);
    OnExpansionStyle(m_expansionStyle);
}

// A style outside 0 to 2 is dropped and the old one kept. A valid one is stored even before the
// list window exists, and the next fill passes it on.
void CDeviceBrowserDlg::OnExpansionStyle(int style)
{
    if (style < 0 || style > 2)
        return;
    m_expansionStyle = style;
    if (m_usageList.GetSafeHwnd() != nullptr)
        m_usageList.ApplyStyle(style);
}

void CDeviceBrowserDlg::OnAreaFilterClicked()
{
    // The request keeps the choice as 1 or 0, while the fill below reads the button itself.
    m_request.m_ShowSelectedDevice = ::IsDlgButtonChecked(m_hWnd, kAreaOnly) == BST_CHECKED ? 1 : 0;
    FillUsageList(m_request, 1, true);
    if (m_usageList.GetSafeHwnd() != nullptr)
        m_usageList.Invalidate();
    UpdateListButtons();
}

// Brings the uses of newly read content into m_request, matching entries by address text. An
// unknown address is added whole; a known one has only its use data replaced, so its comment and
// edit marks survive.
void CDeviceBrowserDlg::MergeScreenContent(const DeviceBrowserRequest& content)
{
    for (int i = 0; i < content.m_Addresses.GetSize(); ++i)
    {
        const BrowserAddressEntry* fresh = EntryAt(content, i);
        if (fresh == nullptr)
            continue;
        BrowserAddressEntry* own = EntryAt(m_request, FindEntryByAddressText(fresh->m_AddressText, 0));
        if (own == nullptr)
        {
            // A new object is added because the entry in the content belongs to another request.
            m_request.m_Addresses.Add(TakeOwnership(new BrowserAddressEntry(*fresh)));
            continue;
        }
        // These four are replaced together, so that the texts, references and section starts all
        // come from the same reading.
        own->m_SectionStarts = fresh->m_SectionStarts;
        own->m_ReferenceTexts = fresh->m_ReferenceTexts;
        own->m_References = fresh->m_References;
        own->m_ScreenContent = fresh->m_ScreenContent;
    }
}

// Sends all of m_request. Only the answer 1 clears the modified mark; otherwise the edits stay
// pending, and the select command still asks about them.
LRESULT CDeviceBrowserDlg::HandOver()
{
    const LRESULT answer =
        SendToDeviceManager(WM_DM_APPLY_BROWSER_EDITS, 0, reinterpret_cast<LPARAM>(&m_request));
    if (answer == 1)
        m_modified = 0;
    return answer;
}

// An equal text changes nothing, so leaving the comment field untouched does not mark the entry or
// the browser as edited. The comparison is case-sensitive.
void CDeviceBrowserDlg::SetEntryComment(BrowserAddressEntry& entry, const CString& comment)
{
    if (entry.m_Comment.Compare(comment) == 0)
        return;
    entry.m_Comment = comment;
    entry.m_StateBits |= BrowserAddressEntry::kTextsEdited;
    m_modified = 1;
}

// The comment field names the entry of the selected address row, or else the address of the fields,
// built as the register command builds it and looked up by the device manager's text of it.
void CDeviceBrowserDlg::OnCommentKillFocus()
{
    // A row counts only when exactly one is selected. With none or several, the address in the
    // fields decides.
    TreeListNode* selected = nullptr;
    if (m_usageList.GetSafeHwnd() != nullptr &&
        ::SendMessageA(m_usageList.GetSafeHwnd(), LVM_GETSELECTEDCOUNT, 0, 0) == 1)
        selected = m_usageList.AddressRowOf(m_usageList.GetNodeAt(m_usageList.GetSelectedRow()));
    // If no search succeeds this stays -1, EntryAt gives null and no comment is written.
    int found = -1;
    CString fieldText;
    DeviceAddress fieldAddress;
    if (selected != nullptr && selected->record != nullptr)
        found = FindEntryByAddressText(selected->record->m_KeyText, 0);
    else if ((m_displayMode != kDisplayModeTags || DialogLibraryState::Series().browserCommentAreaInTagView) &&
             ComposeFieldAddress(fieldAddress, fieldText))
        found = FindEntryByAddressText(fieldText, 0);
    const CString comment = ControlText(m_hWnd, kComment, kCommentLength);
    BrowserAddressEntry* entry = EntryAt(m_request, found);
    const DeviceListEntry* area = SelectedArea();
    // The entry must belong to the device chosen in the dialog. Otherwise the field's text could
    // land on an entry of another area.
    if (entry != nullptr && m_displayMode != kDisplayModeTags && area != nullptr &&
        entry->m_Address.m_DeviceNumber == area->m_DeviceNumber)
    {
        // The address is composed again because the entry may come from the selected row while the
        // fields already name something else. Equal texts mean that both agree and the entry takes
        // the comment.
        DeviceAddress shown;
        CString shownText;
        if (ComposeFieldAddress(shown, shownText) && shownText.Compare(entry->m_AddressText) == 0)
        {
            SetEntryComment(*entry, comment);
            // Without a selected row the list is searched. The result may be null, for example
            // when the row is filtered out; the entry has its comment by then and only the display
            // update is skipped.
            TreeListNode* row =
                selected != nullptr ? selected : m_usageList.FindAddressRow(entry->m_AddressText);
            if (row != nullptr && row->record != nullptr)
            {
                // Column 1 shows the comment. The record is changed first, then the node's texts
                // and the row are renewed from it, which avoids refilling the list.
                row->record->SetCellText(1, comment);
                m_usageList.RefreshNodeTexts(row);
                m_usageList.RedrawRow(m_usageList.RowOf(row));
            }
        }
        else if (!shownText.IsEmpty())
        {
            // The fields name another registered address: its row and entry take the comment.
            TreeListNode* row = m_usageList.FindAddressRow(shownText);
            BrowserAddressEntry* other = EntryAt(m_request, FindEntryByAddressText(shownText, 0));
            if (row != nullptr && other != nullptr)
            {
                row->record->SetCellText(1, comment);
                m_usageList.RefreshNodeTexts(row);
                SetEntryComment(*other, comment);
                // The selection moves to the row that took the comment, so the list shows the
                // address the fields name.
                m_usageList.SelectOnly(m_usageList.RowOf(row));
            }
        }
    }
    // This runs at each loss of focus, also when no comment changed, and so hands over edits still
    // pending from elsewhere.
    HandOver();
}

LRESULT CDeviceBrowserDlg::OnUsageListClick()
{
    const int row = m_usageList.GetSelectedRow();
    TreeListNode* node = m_usageList.GetNodeAt(row);
    if (node == nullptr || node->record == nullptr)
        return 0;
    // A nonzero area code marks a row with an address, which goes into the fields. Another row
    // needs both a screen key and an object reference to be shown; a row with neither does
    // nothing.
    if (node->record->GetAreaCode() != 0)
        GoToAddress(node->record->m_KeyText, DeviceAddress());
    else if (node->record->GetUsageRef1() != 0 && node->record->GetUsageRef2() != 0)
        ShowUsageInScreen(node, 0);
    return 0;
}

LRESULT CDeviceBrowserDlg::OnUsageRowActivated(WPARAM, LPARAM)
{
    TreeListNode* node = m_usageList.GetNodeAt(m_usageList.GetSelectedRow());
    if (node == nullptr)
        return 0;
    // Only one of the two steps takes effect: ShowUsageInScreen returns at once unless the context
    // is browsing, and the command below is sent only when it is not.
    ShowUsageInScreen(node, 1);
    if (!IsBrowsing(m_request.m_Context) && node->record != nullptr &&
        node->record->m_Level == CDeviceUsageList::kLevelAddress)
        SendMessage(WM_COMMAND, MAKEWPARAM(1138, BN_CLICKED), 0);
    return 0;
}

namespace
{
// Returns null when no frame is reported or the handle is no longer a window. ShowUsageInScreen
// takes null as a screen that is not open.
HWND ActivateScreen(uint32_t screenKey)
{
    HWND frame = nullptr;
    SendToProjectManager(WM_PM_ACTIVATE_SCREEN, screenKey, reinterpret_cast<LPARAM>(&frame));
    return frame != nullptr && ::IsWindow(frame) ? frame : nullptr;
}

// Builds a list holding one object, made from the row's reference and value. The caller owns the
// list and must delete it.
CObjectGroupList* SelectionOf(const TreeListRow& row)
{
    auto* list = new CObjectGroupList;
    list->SetLayout(kSelectionLayout);
    list->InsertAt(
        new CObjectGroupItem(static_cast<uint32_t>(row.GetUsageRef2()), row.GetUsageRef3(), CString()), 1,
        -1);
    return list;
}

// The object reference of a use of the screen, in the screen's content, whose object number is the
// one given (the high word of its value); 0 when the content has none.
int32_t ReferenceOfUse(const DeviceBrowserRequest& content, uint32_t screenKey, int32_t value)
{
    // The first match wins. The values are compared unsigned by their upper 16 bits: 0x00050001
    // and 0x00050009 both have object number 5 and match.
    for (int i = 0; i < content.m_Addresses.GetSize(); ++i)
    {
        const auto* entry = static_cast<const BrowserAddressEntry*>(content.m_Addresses[i]);
        for (int j = 0; entry != nullptr && j < entry->m_References.GetSize(); ++j)
        {
            const auto* use = static_cast<const BrowserReferenceEntry*>(entry->m_References[j]);
            if (use != nullptr && use->m_UsageKind == screenKey && use->m_Use.m_Reference != 0 &&
                (static_cast<uint32_t>(use->m_Use.m_Value) >> 16) == (static_cast<uint32_t>(value) >> 16))
                return static_cast<int32_t>(use->m_Use.m_Reference);
        }
    }
    return 0;
}

HWND ViewOf(HWND frame)
{
    HWND view = nullptr;
    ::SendMessageA(frame, WM_CORE_FRAME_GET_VIEW_HWND, 0, reinterpret_cast<LPARAM>(&view));
    return view != nullptr && ::IsWindow(view) ? view : nullptr;
}
} // namespace

// With activate 0 the object is only selected, and only if its screen is open. With 1 the view is
// told to edit the selection, after loading the screen if needed. It needs a browsing context and
// a checked editor link.
void CDeviceBrowserDlg::ShowUsageInScreen(TreeListNode* node, int activate)
{
    if (node == nullptr || node->record == nullptr || !IsBrowsing(m_request.m_Context) ||
        ::IsDlgButtonChecked(m_hWnd, kEditorLink) != BST_CHECKED)
        return;
    const TreeListRow& row = *node->record;
    const auto screenKey = static_cast<uint32_t>(row.GetUsageRef1());
    // A use read with the project has no object reference until its screen is loaded: only the
    // double click, which opens the screen, can still find its object.
    if (screenKey == 0 || (row.GetUsageRef2() == 0 && activate == 0))
        return;
    // Copies, as the refill below replaces the row records.
    const int32_t reference = row.GetUsageRef2();
    const int32_t value = row.GetUsageRef3();
    // A row of its own carries the two values, so that a selection can be built again after the
    // list's records are gone.
    TreeListRow use;
    use.SetUsageRef2(reference);
    use.SetUsageRef3(value);
    CObjectGroupList* selection = SelectionOf(use);
    HWND frame = ActivateScreen(screenKey);
    // Only a double click gets here with reference 0, as a single click has returned above. The
    // screen is open but the row names no object in it, so there is nothing to select.
    if (reference == 0 && frame != nullptr)
    {
        delete selection;
        return;
    }
    // The frame is raised and focused first; the browser then gets its own kill-focus message.
    auto focusFrame = [this](HWND target)
    {
        ::BringWindowToTop(target);
        ::SendMessageA(target, WM_SETFOCUS, 0, 0);
        SendMessage(WM_KILLFOCUS, 0, 0);
    };
    if (activate == 0)
    {
        if (frame != nullptr)
        {
            focusFrame(frame);
            ::SendMessageA(frame, WM_CORE_FRAME_SET_SELECTION, 0, reinterpret_cast<LPARAM>(selection));
        }
    }
    else if (frame != nullptr)
    {
        // No selection is sent on this path: the view edits the one the frame already has, which a
        // single click on the row sets.
        focusFrame(frame);
        // The message is posted, so editing starts only after this handler has returned.
        if (HWND view = ViewOf(frame))
            ::PostMessageA(view, WM_CORE_VIEW_EDIT_SELECTION, 0, 0);
    }
    else
    {
        // The screen must be open before its devices are read, as the references come from its
        // loaded objects. The lookup, the refill and the new selection then follow in that order.
        SendToProjectManager(WM_PM_OPEN_SCREEN_AND_NOTIFY, screenKey, 1);
        DeviceBrowserRequest screen;
        screen.m_Context = m_request.m_Context;
        SendToDeviceManager(WM_DM_GET_BROWSER_SCREEN_DEVICES, screenKey,
                   reinterpret_cast<LPARAM>(&screen));
        // The screen's objects are new: a reference the row kept names an object of an earlier
        // load (or none), so the object is found again by its number.
        use.SetUsageRef2(ReferenceOfUse(screen, screenKey, value));
        // The content is a local object passed by address, which works because the call is direct
        // and ends before the object does. From here on, neither node nor row may be used.
        OnApplyBrowseContent(1, reinterpret_cast<LPARAM>(&screen));
        // The first selection was built with the row's old reference, so it is freed and replaced
        // by one with the reference just found.
        delete selection;
        selection = SelectionOf(use);
        // The frame was null before the opening, so it is asked for again; if it is still null,
        // nothing is selected.
        frame = ActivateScreen(screenKey);
        if (frame != nullptr)
        {
            ::SendMessageA(frame, WM_CORE_FRAME_SET_SELECTION, 0, reinterpret_cast<LPARAM>(selection));
            focusFrame(frame);
            if (HWND view = ViewOf(frame))
            {
                ::PostMessageA(view, WM_CORE_VIEW_EDIT_SELECTION, 0, 0);
                ::PostMessageA(view, WM_CORE_VIEW_SET_REDRAW, 1, 0);
            }
        }
    }
    // SendMessageA returns only after the frame has handled the list, so it can be freed here. A
    // posted message would leave the frame with a dangling pointer.
    delete selection;
}

// ---- the screen filter -------------------------------------------------------------------------

void CDeviceBrowserDlg::OnScreenFilterChanged()
{
    // The filter must take the box's line first, since the index, the buttons and the refill all
    // depend on it.
    m_screenFilter.TakeSelection();
    m_filterIndex = m_screenFilter.Index();
    // Removing is switched off at each change of filter, whereas adding depends on the
    // chosen-screens filter being active.
    EnableItem(kRemoveScreen, false);
    EnableItem(kAddScreens, m_filterIndex == CUsageScreenFilter::kChosenScreens);
    // The refill precedes the style, so that the style is applied to the rows just put in.
    RefillUsageListFiltered();
    ApplyExpansionStyle();
    UpdateListButtons();
}

void CDeviceBrowserDlg::OnAddFilterScreens()
{
    m_screenFilter.Screens().AddChosenScreens();
    // Removing becomes possible only if the list really has rows, as the adding may have brought
    // none.
    EnableItem(kRemoveScreen, m_screenFilter.Screens().RowCount() != 0);
    RefillUsageListFiltered();
    ApplyExpansionStyle();
}

void CDeviceBrowserDlg::OnRemoveFilterScreen()
{
    // When nothing was removed, the shown rows are still right and the refill is saved.
    if (!m_screenFilter.Screens().RemoveSelected())
        return;
    if (m_screenFilter.Screens().RowCount() == 0)
        EnableItem(kRemoveScreen, false);
    RefillUsageListFiltered();
    ApplyExpansionStyle();
}

// ---- dispatch ------------------------------------------------------------------------------------

bool CDeviceBrowserDlg::OnUsageCommand(WPARAM wParam, LPARAM)
{
    // The low word is the control and the high word its notification. True means the command was
    // dealt with here; false leaves it to the caller.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kFilterBox)
    {
        if (code == CBN_SELCHANGE)
            OnScreenFilterChanged();
        return code == CBN_SELCHANGE;
    }
    if (id == kComment && code == EN_KILLFOCUS)
    {
        OnCommentKillFocus();
        return true;
    }
    // The filter box and the comment field are dealt with above because their codes are not
    // clicks. What follows handles clicks only.
    if (code != BN_CLICKED)
        return false;
    switch (id)
    {
    case kStyleAddresses:
    case kStyleGroups:
    case kStyleUses:
        // The distance from the first id is the style, the reverse of what ApplyExpansionStyle
        // does, so the order of the ids is the order of the styles.
        OnExpansionStyle(id - kStyleAddresses);
        return true;
    case kAreaOnly:
        OnAreaFilterClicked();
        return true;
    case kAddScreens:
        OnAddFilterScreens();
        return true;
    case kRemoveScreen:
        OnRemoveFilterScreen();
        return true;
    case kRegister:
        OnRegisterAddress();
        return true;
    case kDeleteUnused:
        OnDeleteAddressesNotInUse();
        return true;
    case kDelete:
        OnDeleteAddresses();
        return true;
    case kFind:
        OnFind();
        return true;
    case kChange:
        OnChangeAddresses();
        return true;
    case kImport:
        OnImportAddresses();
        return true;
    case kExport:
        OnExportAddresses();
        return true;
    default:
        return false;
    }
}

bool CDeviceBrowserDlg::OnUsageNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    // Notifications of other controls are turned away by id before the code is looked at, since a
    // code alone does not say which control sent it.
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header == nullptr || header->idFrom != static_cast<UINT_PTR>(CDeviceUsageList::kControlId))
        return false;
    if (header->code == NM_CLICK)
    {
        if (pResult != nullptr)
            *pResult = OnUsageListClick();
        return true;
    }
    if (header->code == LVN_KEYDOWN)
    {
        // The cast holds only for LVN_KEYDOWN, so the code is tested first. Other keys do nothing
        // here, yet the notification still counts as handled.
        if (reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnDeleteAddresses();
        if (pResult != nullptr)
            *pResult = 0;
        return true;
    }
    return false;
}
