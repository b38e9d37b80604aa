/*
 * Keeps the choice of screens as rows of a list control and turns it back into record entries when
 * the page is applied. OnInitDialog fills the controls and enters the mode that lists everything;
 * after that OnCommand and OnNotify route clicks and keys to the methods that refill, extend or
 * shorten the list, and the option controls are switched by whether it has rows. A row holds just
 * text, so the screen number in column 0 and the kind text in column 2 together identify a screen.
 * OnApply checks the scale first, then looks each row up again among the record's screens and
 * stores the options.
 */
#include "Print/CPrnScreenPPage.h"

#include <cstdlib>

#include "Frame/ColumnWidths.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPrintPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Print/PrintSettings.h"
#include "Screens/ScreenListRows.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CPrnScreenPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr LPCSTR kWidthKey = "PRINT";
constexpr int kColumns = 3;
constexpr int kKindColumnWidth = 80;
constexpr int kScaleLength = 3;
constexpr int kOwnerDrawn = 2;
const int kHeadings[kColumns] = {TXT_UI_SCREEN_COLUMN_NUMBER, TXT_UI_SCREEN_COLUMN_NAME, TXT_UI_SCREEN_COLUMN_KIND};
// The position in this array is the combo box index that OnApply stores as m_ScreenImageMode, so
// reordering the texts changes the meaning of stored values: 0 is the first image, 1 the second, 2
// both.
const int kVariants[3] = {TXT_UI_PRINT_IMAGE_FIRST, TXT_UI_PRINT_IMAGE_SECOND, TXT_UI_PRINT_IMAGE_BOTH};
// Every control the section switch turns on and off.
const std::initializer_list<int> kSectionControls = {
    IDC_PRNSCR_FILTER,    IDC_PRNSCR_ALL,         IDC_PRNSCR_PRIMARY,  IDC_PRNSCR_ADDED,     IDC_PRNSCR_LIST,
    IDC_PRNSCR_IMAGE_ONLY, IDC_PRNSCR_OBJECTS,    IDC_PRNSCR_ADDRESSES, IDC_PRNSCR_VARIANT,  IDC_PRNSCR_SCALE,
    IDC_PRNSCR_SCALE_SPIN, IDC_PRNSCR_INVERT,     IDC_PRNSCR_BASE_STEP, IDC_PRNSCR_OPTION_SECOND, IDC_PRNSCR_OPTION_DRAW};

// Kind 0 gives the base screen text and any other value the popup text. OnAdd and OnApply compare
// against these texts, so the two must differ.
CString KindText(uint32_t kind)
{
    return UiText(kind == 0 ? TXT_UI_KIND_BASE_SCREEN : TXT_UI_KIND_POPUP_SCREEN);
}
} // namespace

// The page keeps the pointer and writes through it in OnAdd and OnApply, so the record has to
// outlive the page. A null record is accepted: the list stays empty and nothing is stored.
CPrnScreenPPage::CPrnScreenPPage(PrintSettings* record) : CPropertyPage(IDD_SEVA_PRN_SCREEN), m_record(record)
{
}

BOOL CPrnScreenPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_PRNSCR_LIST));
    m_list.PreSubclassWindow();
    ::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_SCALE, EM_LIMITTEXT, kScaleLength, 0);
    Steps::SetSpinRange(*this, IDC_PRNSCR_SCALE_SPIN, kSmallestScale, kLargestScale);
    std::vector<int> widths = ColumnWidths::Load(kWidthKey, kColumns, 10);
    // The kind column has a fixed width, so whatever was loaded for it is replaced; just the first
    // two columns follow the saved widths.
    widths[2] = kKindColumnWidth;
    for (int column = 0; column < kColumns; ++column)
        m_list.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT, widths[column]);
    m_list.SetDrawMode(kOwnerDrawn);
    m_list.EnableWindow(FALSE);
    // FillList tests the index of these entries, so their order matters: 0 lists both kinds, 1
    // base screens, 2 popup screens.
    for (int text : {TXT_UI_SCREEN_KIND_ALL, TXT_UI_KIND_BASE_SCREEN, TXT_UI_KIND_POPUP_SCREEN})
        ::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_FILTER, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_FILTER, CB_SETCURSEL, 0, 0);
    ::SetDlgItemInt(m_hWnd, IDC_PRNSCR_SCALE, m_record != nullptr ? m_record->m_ScreenZoom : 100, TRUE);
    Steps::Check(*this, IDC_PRNSCR_ALL, true);
    // OnCommand calls OnMode for a click, so the starting mode is entered by hand here. This makes
    // the first FillList, which reads the filter selection and therefore has to follow the filling
    // of the combo box.
    OnMode(IDC_PRNSCR_ALL);
    for (int text : kVariants)
        ::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_VARIANT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    ::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_VARIANT, CB_SETCURSEL, 0, 0);
    // Add and Remove are not in kSectionControls, so they stay off after the call below. The other
    // four are in it and take the state of the section switch.
    Steps::Enable(*this, {IDC_PRNSCR_ADD, IDC_PRNSCR_REMOVE, IDC_PRNSCR_VARIANT, IDC_PRNSCR_BASE_STEP, IDC_PRNSCR_OBJECTS,
                          IDC_PRNSCR_ADDRESSES},
                  false);
    EnableBySection();
    return TRUE;
}

void CPrnScreenPPage::EnableBySection()
{
    // A missing record counts as a section that is off, as does any switch value other than 1.
    const bool on = m_record != nullptr && m_record->m_SectionSwitches[PRINT_SCREENS] == 1;
    Steps::Enable(*this, kSectionControls, on);
}

void CPrnScreenPPage::AddRow(const ScreenViewInfo& entry)
{
    // The number is written as plain decimal because OnAdd compares this text and OnApply reads it
    // back with atoi.
    CString number;
    number.Format("%d", entry.m_ScreenNumber);
    const int row = m_list.InsertItem(m_list.GetItemCount(), number);
    m_list.SetItemText(row, 1, entry.m_Title);
    m_list.SetItemText(row, 2, KindText(entry.m_ScreenKind));
}

void CPrnScreenPPage::FillList()
{
    // The list is emptied before the record is tested, so a page without a record shows no rows
    // rather than old ones.
    m_list.DeleteAllItems();
    if (m_record == nullptr)
        return;
    const int filter = static_cast<int>(::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_FILTER, CB_GETCURSEL, 0, 0));
    const CDWordArray& all = m_record->m_ScreenChoice.m_Screens;
    for (int i = 0; i < all.GetSize(); ++i)
    {
        const ScreenViewInfo* entry = ScreenListRows::EntryAt(all, i);
        // An entry has to pass both the kind filter and the mode. With filter 2 and mode 1, a
        // screen of kind 0 is skipped, one of kind 1 with m_Open 0 is skipped too, and one of kind
        // 1 with m_Open 1 is listed. With no selection the combo box gives -1, which matches
        // neither filter test, so both kinds pass.
        if (entry == nullptr || (filter == 1 && entry->m_ScreenKind != 0) || (filter == 2 && entry->m_ScreenKind != 1) ||
            (m_mode == 1 && entry->m_Open == 0))
            continue;
        AddRow(*entry);
    }
}

void CPrnScreenPPage::ApplyImageOnlyRule()
{
    const bool imageOnly = Steps::IsChecked(*this, IDC_PRNSCR_IMAGE_ONLY);
    // Ticking the box clears the two list options as well as disabling them, so OnApply stores 0
    // for both. Unticking it enables them again but does not bring back their earlier ticks.
    if (imageOnly)
    {
        Steps::Check(*this, IDC_PRNSCR_OBJECTS, false);
        Steps::Check(*this, IDC_PRNSCR_ADDRESSES, false);
    }
    Steps::Enable(*this, {IDC_PRNSCR_OBJECTS, IDC_PRNSCR_ADDRESSES}, !imageOnly);
}

void CPrnScreenPPage::UpdateDependentControls()
{
    const bool rows = m_list.GetItemCount() > 0;
    // These controls depend on the row count alone. The object and address boxes are left out
    // because they also depend on the image-only box, and so are handled below.
    Steps::Enable(*this, {IDC_PRNSCR_IMAGE_ONLY, IDC_PRNSCR_INVERT, IDC_PRNSCR_BASE_STEP, IDC_PRNSCR_OPTION_SECOND,
                          IDC_PRNSCR_OPTION_DRAW, IDC_PRNSCR_SCALE_LABEL, IDC_PRNSCR_VARIANT_LABEL, IDC_PRNSCR_VARIANT,
                          IDC_PRNSCR_SCALE, IDC_PRNSCR_SCALE_SPIN},
                  rows);
    if (rows)
        ApplyImageOnlyRule();
    else
        Steps::Enable(*this, {IDC_PRNSCR_OBJECTS, IDC_PRNSCR_ADDRESSES}, false);
}

void CPrnScreenPPage::OnMode(int id)
{
    if (id == IDC_PRNSCR_ADDED)
    {
        // Entering this mode drops the rows of the previous one, so the list starts empty and
        // grows through OnAdd. m_mode keeps its old value, which does no harm as the filter that
        // would call FillList is disabled.
        m_list.DeleteAllItems();
        m_list.EnableWindow(TRUE);
        Steps::Enable(*this, {IDC_PRNSCR_ADD}, true);
        Steps::Enable(*this, {IDC_PRNSCR_REMOVE, IDC_PRNSCR_FILTER}, false);
    }
    else
    {
        m_mode = id == IDC_PRNSCR_PRIMARY ? 1 : 0;
        m_list.EnableWindow(TRUE);
        Steps::Enable(*this, {IDC_PRNSCR_ADD, IDC_PRNSCR_REMOVE}, false);
        Steps::Enable(*this, {IDC_PRNSCR_FILTER}, true);
        FillList();
    }
    // This has to come after the list was emptied or refilled, since it counts the rows.
    UpdateDependentControls();
}

// The project manager's open-screens dialog chooses; a screen already listed is not listed again.
void CPrnScreenPPage::OnAdd()
{
    if (m_record == nullptr)
        return;
    // The request carries the address of the record's own m_ScreenChoice, and the loop below reads
    // the answer from its m_ChosenScreens. OnApply later rebuilds that same array from the rows.
    SendToProjectManager(WM_PM_CHOOSE_SCREENS_TO_OPEN, 0, reinterpret_cast<LPARAM>(&m_record->m_ScreenChoice));
    const CDWordArray& chosen = m_record->m_ScreenChoice.m_ChosenScreens;
    for (int i = 0; i < chosen.GetSize(); ++i)
    {
        const ScreenViewInfo* entry = ScreenListRows::EntryAt(chosen, i);
        if (entry == nullptr)
            continue;
        CString number;
        number.Format("%d", entry->m_ScreenNumber);
        bool listed = false;
        // Number and kind are compared together because a base screen and a popup screen may share
        // a number: base 5 and popup 5 make two rows, while a second base 5 is dropped.
        for (int row = 0; row < m_list.GetItemCount() && !listed; ++row)
            listed = m_list.GetItemText(row, 0) == number && m_list.GetItemText(row, 2) == KindText(entry->m_ScreenKind);
        if (!listed)
            AddRow(*entry);
    }
    if (m_list.GetItemCount() > 0)
        UpdateDependentControls();
}

void CPrnScreenPPage::OnRemove()
{
    std::vector<int> selected;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row != -1; row = m_list.GetNextItem(row, LVNI_SELECTED))
        selected.push_back(row);
    // Deleting from the bottom up keeps the remaining indexes valid. With rows 1 and 3 selected, 3
    // goes first and then 1; in the other order the old row 3 would have moved to 2 and its
    // neighbour would be deleted.
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        m_list.DeleteItem(*row);
    if (m_list.GetItemCount() == 0)
    {
        Steps::Enable(*this, {IDC_PRNSCR_REMOVE}, false);
        UpdateDependentControls();
    }
}

BOOL CPrnScreenPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && (id == IDC_PRNSCR_ALL || id == IDC_PRNSCR_PRIMARY || id == IDC_PRNSCR_ADDED))
        OnMode(id);
    else if (id == IDC_PRNSCR_FILTER && code == CBN_SELCHANGE)
        FillList(), UpdateDependentControls();
    else if (id == IDC_PRNSCR_ADD && code == BN_CLICKED)
        OnAdd();
    else if (id == IDC_PRNSCR_REMOVE && code == BN_CLICKED)
        OnRemove();
    else if (id == IDC_PRNSCR_IMAGE_ONLY && code == BN_CLICKED)
        ApplyImageOnlyRule();
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CPrnScreenPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* notice = reinterpret_cast<const NMHDR*>(lParam);
    // Rows can be removed by hand just in the mode of added screens; in the other modes the list
    // mirrors the filter, and the next FillList would bring them back.
    if (notice != nullptr && notice->idFrom == IDC_PRNSCR_LIST && Steps::IsChecked(*this, IDC_PRNSCR_ADDED))
    {
        // Any other key turns the Remove button on without looking at the selection. OnRemove
        // copes with that, as it deletes nothing when no row is selected.
        if (notice->code == LVN_KEYDOWN && reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey == VK_DELETE)
            OnRemove();
        else if (notice->code == LVN_KEYDOWN)
            Steps::Enable(*this, {IDC_PRNSCR_REMOVE}, true);
        else if (notice->code == NM_CLICK || notice->code == NM_SETFOCUS)
            Steps::Enable(*this, {IDC_PRNSCR_REMOVE}, ScreenListRows::SelectedCount(m_list) > 0);
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

BOOL CPrnScreenPPage::OnSetActive()
{
    // The section may have been switched on another page since this one was last shown. This call
    // sets the whole group at once, so the finer rules have to be applied again after it.
    EnableBySection();
    if (Steps::IsChecked(*this, IDC_PRNSCR_IMAGE_ONLY))
        ApplyImageOnlyRule();
    if (Steps::IsChecked(*this, IDC_PRNSCR_ADDED))
    {
        Steps::Enable(*this, {IDC_PRNSCR_ADD, IDC_PRNSCR_BASE_STEP}, true);
        Steps::Enable(*this, {IDC_PRNSCR_REMOVE, IDC_PRNSCR_FILTER}, false);
    }
    else
    {
        Steps::Enable(*this, {IDC_PRNSCR_ADD, IDC_PRNSCR_REMOVE}, false);
        Steps::Enable(*this, {IDC_PRNSCR_FILTER}, true);
    }
    // With no rows the options go off again, whatever the steps above enabled.
    if (m_list.GetItemCount() == 0)
        UpdateDependentControls();
    return CPropertyPage::OnSetActive();
}

BOOL CPrnScreenPPage::OnApply()
{
    // A page whose window was never created has nothing to read, so it accepts and leaves the
    // record alone.
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    BOOL translated = FALSE;
    const int scale = static_cast<int>(::GetDlgItemInt(m_hWnd, IDC_PRNSCR_SCALE, &translated, TRUE));
    // The range counts only while the spin control is enabled: 20 and 400 pass, 19, 401 or an
    // empty field are refused. The refusal comes before the first write, so the record is
    // unchanged by it.
    if (Steps::IsEnabled(*this, IDC_PRNSCR_SCALE_SPIN) && (!translated || scale < kSmallestScale || scale > kLargestScale))
    {
        CString text;
        text.Format(MessageText(TXT_MSG_PRINT_VALUE_RANGE), kSmallestScale, kLargestScale);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONEXCLAMATION, 0);
        Steps::FocusAndSelect(*this, IDC_PRNSCR_SCALE);
        return FALSE;
    }
    ScreenListRecord& screens = m_record->m_ScreenChoice;
    // The chosen screens are rebuilt from the rows, in row order. A row whose number and kind
    // match no entry of m_Screens adds nothing.
    screens.m_ChosenScreens.RemoveAll();
    for (int row = 0; row < m_list.GetItemCount(); ++row)
    {
        const int32_t number = std::atoi(m_list.GetItemText(row, 0));
        // The kind is recovered from the displayed text, the reverse of KindText: the base screen
        // text gives 0 and anything else 1.
        const uint32_t kind = m_list.GetItemText(row, 2) == UiText(TXT_UI_KIND_BASE_SCREEN) ? 0 : 1;
        for (int i = 0; i < screens.m_Screens.GetSize(); ++i)
        {
            const ScreenViewInfo* entry = ScreenListRows::EntryAt(screens.m_Screens, i);
            if (entry != nullptr && entry->m_ScreenNumber == number && entry->m_ScreenKind == kind)
                screens.m_ChosenScreens.Add(screens.m_Screens[i]);
        }
    }
    // A field that is not a number gets this far only with the spin control disabled, and the
    // stored zoom is then kept.
    if (translated)
        m_record->m_ScreenZoom = scale;
    m_record->m_ScreenImageMode = static_cast<int32_t>(::SendDlgItemMessageA(m_hWnd, IDC_PRNSCR_VARIANT, CB_GETCURSEL, 0, 0));
    m_record->m_ImageDrawOption = Steps::IsChecked(*this, IDC_PRNSCR_OPTION_DRAW) ? 1 : 0;
    m_record->m_ImageSecondOption = Steps::IsChecked(*this, IDC_PRNSCR_OPTION_SECOND) ? 1 : 0;
    m_record->m_BaseScreenDrawStep = Steps::IsChecked(*this, IDC_PRNSCR_BASE_STEP) ? 1 : 0;
    m_record->m_ObjectListSwitch = Steps::IsChecked(*this, IDC_PRNSCR_OBJECTS) ? 1 : 0;
    m_record->m_AddressListSwitch = Steps::IsChecked(*this, IDC_PRNSCR_ADDRESSES) ? 1 : 0;
    m_record->m_InvertImage = Steps::IsChecked(*this, IDC_PRNSCR_INVERT) ? 1 : 0;
    m_record->m_PictureOnlySwitch = Steps::IsChecked(*this, IDC_PRNSCR_IMAGE_ONLY) ? 1 : 0;
    // The widths are saved in column order under the key OnInitDialog loads them from, and just
    // after an accepted apply.
    std::vector<int> widths;
    for (int column = 0; column < kColumns; ++column)
        widths.push_back(m_list.GetColumnWidth(column));
    ColumnWidths::Save(kWidthKey, widths);
    return TRUE;
}

CPropertyPage* __cdecl CreatePrnScreenPPage(void* record)
{
    return new CPrnScreenPPage(static_cast<PrintSettings*>(record));
}
