/*
 * Edits a screen record's display mode, background colour, security group, popup options and
 * overlay rows. The constructor copies the record into members, OnInitDialog fills the controls
 * for a popup or for another kind of screen, and the click handlers keep dependent controls in
 * step. After that the controls themselves hold the user's edits: OnApply checks the overlay rows
 * and calls OnOK, which reads the controls back and writes the record. The colour and a group
 * picked through ChooseGroup reach the record at once, before any OK. The page keeps a bare
 * pointer to the record, which must outlive it.
 */
#include "Screens/CScreenPropOptionsPPage.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "CFormView.h"
#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DialogLibrary/ScreenPropertiesMode.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaScreenPropertyIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/RecordListCopy.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "CommonPages/SecurityGroupLists.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CScreenPropOptionsPPage, CPropertyPage)

namespace
{
using Steps = GeneralPageSteps;

constexpr int32_t kPopupKind = 1;
constexpr int32_t kPresetLargestNumber = 3000;
// Limits the typed position to three characters, so 999 is the largest one that can be entered by
// hand.
constexpr int kPositionLength = 3;
constexpr int kStyleWithPercent = 2;
constexpr int kStyleWithoutOptions = 1;
constexpr int kLastBaseChoice = 3;
// A single blank, not an empty text, marks a row without a screen. NumberText and OnRowSwitch
// write it and CheckOverlayScreens compares against it exactly, so all of them must share this
// constant.
constexpr LPCSTR kUnusedRow = " ";
// The percentages offered where the template brings none.
constexpr int kPercentStep = 10;

// The controls of one overlay row, in the order they are enabled together.
struct RowControls
{
    // kRowControls fills these by position, so a field added or moved here has to be added or
    // moved in each of its rows too.
    int check, numberLabel, number, numberSpin, xLabel, positionLabel, x, xSpin, yLabel, y, ySpin;
};
// The index of a row here is also its index in m_rows, and OnOK stores it plus one as the row's
// number.
const RowControls kRowControls[CScreenPropOptionsPPage::kRows] = {
    {IDC_OVERLAY_ROW_1, IDC_OVERLAY_NUMBER_LABEL_1, IDC_OVERLAY_NUMBER_1, IDC_OVERLAY_NUMBER_SPIN_1, 1013, 1018, 1139,
     IDC_OVERLAY_X_SPIN_1, 1023, 1144, 1370},
    {IDC_OVERLAY_ROW_2, IDC_OVERLAY_NUMBER_LABEL_2, IDC_OVERLAY_NUMBER_2, IDC_OVERLAY_NUMBER_SPIN_2, 1014, 1019, 1140,
     IDC_OVERLAY_X_SPIN_2, 1024, 1145, 1371},
    {IDC_OVERLAY_ROW_3, IDC_OVERLAY_NUMBER_LABEL_3, IDC_OVERLAY_NUMBER_3, IDC_OVERLAY_NUMBER_SPIN_3, 1015, 1020, 1141,
     IDC_OVERLAY_X_SPIN_3, 1025, 1146, 1372},
    {IDC_OVERLAY_ROW_4, IDC_OVERLAY_NUMBER_LABEL_4, IDC_OVERLAY_NUMBER_4, IDC_OVERLAY_NUMBER_SPIN_4, 1016, 1021, 1142,
     IDC_OVERLAY_X_SPIN_4, 1026, 1147, 1373},
    {IDC_OVERLAY_ROW_5, IDC_OVERLAY_NUMBER_LABEL_5, IDC_OVERLAY_NUMBER_5, IDC_OVERLAY_NUMBER_SPIN_5, 1017, 1022, 1143,
     IDC_OVERLAY_X_SPIN_5, 1027, 1148, 1374},
};
// The build's option checks, in the order of the record's option words.
const int* PopupOptionIds()
{
    // The ids depend on the series, and callers index them from 0 to kPopupOptionFlags - 1, so a
    // series must bring that many.
    return DialogLibraryState::Series().popupOptionChecks;
}

int OptionWordOf(int check)
{
    // Finds the record's option word behind a check box, since the same check may stand at another
    // place in another series. A check the series does not list gives word 0; OnInitDialog can
    // bear that because it clears word 0 anyway.
    for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
        if (PopupOptionIds()[i] == check)
            return i;
    return 0;
}
// The position in this table is the value kept in the record's option byte, so the order is fixed
// and the last index must stay equal to kLastBaseChoice.
const int kBaseChoiceTexts[4] = {TXT_UI_BASE_CHOICE_0, TXT_UI_BASE_CHOICE_1, TXT_UI_BASE_CHOICE_2, TXT_UI_BASE_CHOICE_3};

int32_t ValueOf(HWND page, int id)
{
    // A box without a readable number gives 0; the flag that tells the two apart is dropped.
    BOOL translated = FALSE;
    return static_cast<int32_t>(::GetDlgItemInt(page, id, &translated, TRUE));
}

// A whole decimal number, possibly signed, with nothing else but blanks around it.
bool ReadsAsNumber(const CString& text, int32_t& value)
{
    CString trimmed = text;
    trimmed.Trim();
    // Needed because strtol reads nothing from an empty text and leaves the end at its terminator,
    // which the test below would take for a good 0.
    if (trimmed.IsEmpty())
        return false;
    char* end = nullptr;
    const long read = std::strtol(trimmed, &end, 10);
    // Anything after the digits refuses the text: "12" gives 12, "12a" stops at the a. The value
    // is left untouched on refusal. A number too large for long is clamped by strtol rather than
    // refused, so callers still check the range.
    if (end == nullptr || *end != '\0')
        return false;
    value = static_cast<int32_t>(read);
    return true;
}
} // namespace

CScreenPropOptionsPPage::CScreenPropOptionsPPage(ScreenFileRequest* record)
    : CPropertyPage(IDD_SEVA_SCREEN_PROP_OPTIONS), m_record(record)
{
    // A page without a record stays inert: OnInitDialog, OnCommand, OnApply and OnOK all test for
    // it before they touch the record.
    if (m_record == nullptr)
        return;
    m_displayMode = static_cast<int>(m_record->m_InputFormat);
    for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
        m_options[i] = m_record->PopupOptionFlag(i);
    m_style = m_record->m_PopupMode;
    m_percent = m_record->m_ZoomText;
    // Entries go to rows by their place in the list, not by the row number stored in them, so gaps
    // close up: entries saved from rows 1 and 3 come back in rows 1 and 2. Entries beyond kRows
    // are ignored.
    for (int i = 0; i < kRows && i < m_record->m_Flags.GetSize(); ++i)
        if (const auto* entry = static_cast<const SmallFlagsRecord*>(m_record->m_Flags.GetAt(i)))
            m_rows[i] = {entry->ScreenNumber(), entry->X(), entry->Y()};
    // Stays 0 by 0 if the database writes nothing. The size bounds the overlay positions, both in
    // the spins and in OnApply.
    int32_t size[2] = {0, 0};
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_SIZE, static_cast<WPARAM>(m_record->m_ScreenKind),
               reinterpret_cast<LPARAM>(size));
    m_screenWidth = size[0];
    m_screenHeight = size[1];
    m_overlaySelection = static_cast<int>(m_record->m_OwnIndex);
}

CScreenPropOptionsPPage::~CScreenPropOptionsPPage()
{
    // The button is made in OnInitDialog and owned by the page; if the dialog was never opened
    // there is nothing to delete.
    delete m_colourButton;
}

bool CScreenPropOptionsPPage::IsPopup() const
{
    return m_record != nullptr && m_record->m_ScreenKind == kPopupKind;
}

void CScreenPropOptionsPPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Radio(pDX, IDC_SCREEN_DISPLAY_MODE, m_displayMode);
    for (int i = 0; i < kRows; ++i)
    {
        const RowControls& row = kRowControls[i];
        // A local text, so on saving the typed number is read and dropped here. OnOK takes numbers
        // and positions from the controls itself, which is why m_rows does not follow the user's
        // edits.
        CString number = NumberText(i);
        DDX_Text(pDX, row.number, number);
        if (!pDX->m_bSaveAndValidate)
        {
            ::SetDlgItemInt(m_hWnd, row.x, static_cast<UINT>(m_rows[i].x), TRUE);
            ::SetDlgItemInt(m_hWnd, row.y, static_cast<UINT>(m_rows[i].y), TRUE);
        }
    }
}

CString CScreenPropOptionsPPage::NumberText(int row) const
{
    CString text;
    // Number 0 means the row is unused, the same test that decides in OnInitDialog whether the row
    // starts checked.
    if (m_rows[row].number == 0)
        return kUnusedRow;
    text.Format("%d", m_rows[row].number);
    return text;
}

BOOL CScreenPropOptionsPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The preset holds if the database leaves the value alone.
    int32_t largest = kPresetLargestNumber;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCREEN_NUMBER_LIMIT, 0, reinterpret_cast<LPARAM>(&largest));
    // the position spins keep to the build's grid of popup positions, a held arrow stepping a whole
    // grid step after a second
    const int step = DialogLibraryState::Series().popupPositionStep;
    UDACCEL gridSteps = {1, static_cast<UINT>(step)};
    for (const RowControls& row : kRowControls)
    {
        Steps::SetSpinRange(*this, row.numberSpin, 1, largest);
        // The range ends at the last grid position that still lies inside the screen: with a width
        // of 320 and a step of 20 the spin runs from 0 to 300. Typed positions are freer, as
        // OnApply accepts up to 319 there.
        Steps::SetSpinRange(*this, row.xSpin, 0, m_screenWidth - step);
        Steps::SetSpinRange(*this, row.ySpin, 0, m_screenHeight - step);
        if (step > 1)
            for (int spin : {row.xSpin, row.ySpin})
                ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&gridSteps));
        ::SendDlgItemMessageA(m_hWnd, row.x, EM_LIMITTEXT, kPositionLength, 0);
        ::SendDlgItemMessageA(m_hWnd, row.y, EM_LIMITTEXT, kPositionLength, 0);
    }
    // Filled only when empty, or the entries of a template that brings its own would appear twice.
    // The loop adds ten entries, from "10%" to "100%".
    if (::SendDlgItemMessageA(m_hWnd, IDC_POPUP_STYLE_PERCENT, CB_GETCOUNT, 0, 0) == 0)
        for (int percent = kPercentStep; percent <= 100; percent += kPercentStep)
        {
            CString text;
            text.Format("%d%%", percent);
            ::SendDlgItemMessageA(m_hWnd, IDC_POPUP_STYLE_PERCENT, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(text)));
        }
    if (!IsPopup())
    {
        Steps::Show(*this, {IDC_POPUP_STYLE_LABEL, IDC_POPUP_STYLE_0, IDC_POPUP_STYLE_1, IDC_POPUP_STYLE_2,
                            IDC_POPUP_STYLE_PERCENT},
                    false);
        for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
            Steps::Show(*this, {PopupOptionIds()[i]}, false);
        for (int i = 0; i < kRows; ++i)
        {
            // The checks must be set before FillOverlaySelection below, which counts them to
            // decide how many entries to offer.
            Steps::Check(*this, kRowControls[i].check, m_rows[i].number != 0);
            EnableRow(i, m_rows[i].number != 0);
        }
        // the fill starts the choice over: the record's own choice is shown again after it
        const int kept = m_overlaySelection;
        FillOverlaySelection();
        // The box is enabled only when at least one row is checked. Without any it has no entries,
        // and the choice stays at the 0 set by the fill.
        if (::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_OVERLAY_SELECTION)))
        {
            m_overlaySelection = kept;
            ::SendDlgItemMessageA(m_hWnd, IDC_OVERLAY_SELECTION, CB_SETCURSEL, m_overlaySelection, 0);
        }
    }
    else
    {
        for (const RowControls& row : kRowControls)
            Steps::Show(*this, {row.check}, false);
        Steps::Show(*this, {IDC_OVERLAY_SELECTION, IDC_OVERLAY_SELECTION_LABEL}, false);
        for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
            Steps::Show(*this, {PopupOptionIds()[i]}, true);
        if (DialogLibraryState::Series().popupStyleChoice)
        {
            // The radio ids must be consecutive, as the style is added to the first. A stored
            // style above 2 is shown as style 0, and OnOK then stores that 0.
            Steps::Check(*this, IDC_POPUP_STYLE_0 + static_cast<int>(m_style > 2 ? 0 : m_style), true);
            Steps::Enable(*this, {IDC_POPUP_STYLE_PERCENT}, m_style == kStyleWithPercent);
            if (m_style == kStyleWithoutOptions)
                Steps::Enable(*this, {IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_5}, false);
        }
        const uint32_t mode = m_record->m_CreateMode;
        // These two modes start without the first option and the fourth. The words are cleared in
        // the record as well as in the page, right away and not at OK, and before the loop below
        // shows them as checks.
        if (mode == SCREEN_PROP_NEW_INPUT_POPUP || mode == SCREEN_PROP_NEW_REFERENCED_POPUP)
        {
            Steps::Enable(*this, {IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3}, false);
            const int fourth = OptionWordOf(IDC_POPUP_OPTION_4);
            m_options[0] = m_options[fourth] = 0;
            m_record->PopupOptionFlag(0) = m_record->PopupOptionFlag(fourth) = 0;
        }
        for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
            Steps::Check(*this, PopupOptionIds()[i], m_options[i] != 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_POPUP_STYLE_PERCENT, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                              reinterpret_cast<LPARAM>(LPCSTR(m_percent)));
    }
    // Built with the record's colour before it takes over the dialog's control, so that it paints
    // the right colour from the start.
    m_colourButton = new CColorButton(m_record->m_BackgroundColor, 0);
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_BACKGROUND));
    m_groups.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCREEN_GROUP));
    FillGroups();
    for (int text : kBaseChoiceTexts)
        ::SendDlgItemMessageA(m_hWnd, IDC_BASE_CHOICE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
    // A byte above 3 has no text and becomes -1, which leaves the box without a selection. If the
    // user picks nothing either, OnOK writes 0 in its place.
    const int choice = m_record->m_ScreenOptionByte <= kLastBaseChoice ? m_record->m_ScreenOptionByte : -1;
    ::SendDlgItemMessageA(m_hWnd, IDC_BASE_CHOICE, CB_SETCURSEL, static_cast<WPARAM>(choice), 0);
    // Puts the display mode and the row texts from the members into the controls; the later steps
    // of the page read those texts, not m_rows.
    UpdateData(FALSE);
    return TRUE;
}

void CScreenPropOptionsPPage::EnableRow(int row, bool enable)
{
    // The row's check box is left out on purpose of the list: it has to stay usable so that a
    // switched-off row can be switched on again.
    const RowControls& c = kRowControls[row];
    Steps::Enable(*this, {c.numberLabel, c.number, c.numberSpin, c.xLabel, c.positionLabel, c.x, c.xSpin, c.yLabel,
                          c.y, c.ySpin},
                  enable);
}

void CScreenPropOptionsPPage::ShowRows(bool show)
{
    // The check boxes are not included, so callers show or hide them on their own. The base choice
    // and the overlay selection go along with the rows.
    for (const RowControls& c : kRowControls)
        Steps::Show(*this, {c.numberLabel, c.number, c.numberSpin, c.xLabel, c.positionLabel, c.x, c.xSpin, c.yLabel,
                            c.y, c.ySpin},
                    show);
    Steps::Show(*this, {IDC_BASE_CHOICE_LABEL, IDC_BASE_CHOICE, IDC_OVERLAY_SELECTION, IDC_OVERLAY_SELECTION_LABEL}, show);
}

BOOL CScreenPropOptionsPPage::OnSetActive()
{
    if (m_record != nullptr && IsPopup())
    {
        Steps::Show(*this, {IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3, IDC_POPUP_OPTION_4}, true);
        Steps::Enable(*this, {IDC_OVERLAY_ROWS_LABEL}, false);
        Steps::Show(*this, {IDC_OVERLAY_ROWS_LABEL}, false);
        // The second and third options depend on the first one, so their state is worked out again
        // from its check on each activation.
        const bool first = Steps::IsChecked(*this, IDC_POPUP_OPTION_1);
        Steps::Enable(*this, {IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3}, first);
        for (int i = 0; i < kRows; ++i)
        {
            Steps::Enable(*this, {kRowControls[i].check}, false);
            Steps::Show(*this, {kRowControls[i].check}, false);
            // Unchecking alone would not be enough: OnRowSwitch also blanks the number, and OnOK
            // stores an entry for any row whose number reads above 0. This way a popup ends up
            // with no overlay entries.
            Steps::Check(*this, kRowControls[i].check, false);
            OnRowSwitch(i);
        }
        ShowRows(false);
    }
    else if (m_record != nullptr)
    {
        Steps::Show(*this, {IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3, IDC_POPUP_OPTION_4}, false);
        Steps::Enable(*this, {IDC_OVERLAY_ROWS_LABEL}, true);
        Steps::Show(*this, {IDC_OVERLAY_ROWS_LABEL}, true);
        // Only the checks are enabled here. The other controls of a row keep the state that its
        // own check gave them through EnableRow.
        for (const RowControls& c : kRowControls)
        {
            Steps::Enable(*this, {c.check}, true);
            Steps::Show(*this, {c.check}, true);
        }
        ShowRows(true);
    }
    return CPropertyPage::OnSetActive();
}

// A checked row proposes screen 1 at 0, 0; an unchecked one holds no number.
void CScreenPropOptionsPPage::OnRowSwitch(int row)
{
    const RowControls& c = kRowControls[row];
    const bool checked = Steps::IsChecked(*this, c.check);
    if (checked)
    {
        ::SetDlgItemTextA(m_hWnd, c.number, "1");
        // Positions typed before the row was unchecked are kept and only an empty box gets 0,
        // whereas the number starts again at 1. A row at 40, 20 that is switched off and on
        // returns as screen 1 at 40, 20.
        for (int id : {c.x, c.y})
            if (Steps::TextOf(*this, id).IsEmpty())
                ::SetDlgItemTextA(m_hWnd, id, "0");
    }
    else
        ::SetDlgItemTextA(m_hWnd, c.number, kUnusedRow);
    EnableRow(row, checked);
    // The number of entries follows the number of checked rows, so the list is rebuilt on each
    // switch, which also sets the selection back to 0.
    FillOverlaySelection();
}

void CScreenPropOptionsPPage::FillOverlaySelection()
{
    ::SendDlgItemMessageA(m_hWnd, IDC_OVERLAY_SELECTION, CB_RESETCONTENT, 0, 0);
    // With n rows checked the box offers n + 1 entries: two checked rows give the texts 0, 1 and
    // 2. Those text numbers must be consecutive. With no row checked the box is left empty and
    // disabled.
    int checked = 0;
    for (const RowControls& c : kRowControls)
        if (Steps::IsChecked(*this, c.check))
            ++checked;
    if (checked > 0)
        for (int i = 0; i <= checked; ++i)
            ::SendDlgItemMessageA(m_hWnd, IDC_OVERLAY_SELECTION, CB_ADDSTRING, 0,
                                  reinterpret_cast<LPARAM>(LPCSTR(UiText(TXT_UI_OVERLAY_SELECTION_0 + i))));
    ::SendDlgItemMessageA(m_hWnd, IDC_OVERLAY_SELECTION, CB_SETCURSEL, 0, 0);
    m_overlaySelection = 0;
    Steps::Enable(*this, {IDC_OVERLAY_SELECTION, IDC_OVERLAY_SELECTION_LABEL}, checked > 0);
}

void CScreenPropOptionsPPage::OnPopupStyle(int style)
{
    m_style = static_cast<uint32_t>(style);
    Steps::Enable(*this, {IDC_POPUP_STYLE_PERCENT}, style == kStyleWithPercent);
    // This style rules out the first and fifth options. The second and third hang on the first, so
    // they are switched off with it. Leaving the style frees only the first and fifth; the other
    // two wait until the first is ticked again.
    if (style == kStyleWithoutOptions)
    {
        m_options[4] = 0;
        Steps::Check(*this, IDC_POPUP_OPTION_5, false);
        Steps::Check(*this, IDC_POPUP_OPTION_1, false);
        Steps::Enable(*this, {IDC_POPUP_OPTION_5, IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3}, false);
    }
    else
        Steps::Enable(*this, {IDC_POPUP_OPTION_1, IDC_POPUP_OPTION_5}, true);
}

// The first option enables the two beside it. Where the first two exclude each other, ticking one
// clears the other, and ticking the second switches the two off as well.
void CScreenPropOptionsPPage::OnFirstOptions(int id)
{
    const bool ticked = Steps::IsChecked(*this, id);
    // The partner of the first option is the older id of the second one. Only ticking clears the
    // partner; unticking one never ticks the other.
    if (DialogLibraryState::Series().popupFirstOptionsExclusive && ticked)
        Steps::Check(*this, id == IDC_POPUP_OPTION_1 ? IDC_OLDER_POPUP_OPTION_2 : IDC_POPUP_OPTION_1, false);
    // Any click on the first option sets the pair: on when ticked, off when unticked. Ticking the
    // older second option switches the pair off, while unticking it changes nothing.
    if (id == IDC_POPUP_OPTION_1 || ticked)
        Steps::Enable(*this, {IDC_POPUP_OPTION_2, IDC_POPUP_OPTION_3}, id == IDC_POPUP_OPTION_1 && ticked);
}

void CScreenPropOptionsPPage::OnColour()
{
    HWND button = ::GetDlgItem(m_hWnd, IDC_SCREEN_BACKGROUND);
    // A click message can arrive without the button being usable, so its existence and state are
    // tested before the colour is asked for.
    if (m_colourButton == nullptr || !::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    m_colourButton->ChooseColor(0, 0, 0, 0);
    // Written straight into the record; OnOK does not touch the colour again.
    m_record->m_BackgroundColor = m_colourButton->GetColor();
    m_colourButton->Refresh(m_record->m_BackgroundColor, TRUE);
}

// Without accounts in use only the none entry is offered and the controls are off.
void CScreenPropOptionsPPage::FillGroups()
{
    const bool available = SecurityGroupLists::AreAvailable();
    Steps::Enable(*this, {IDC_SCREEN_GROUP_LABEL, IDC_SCREEN_GROUP, IDC_SCREEN_GROUP_CHOOSE}, available);
    SecurityGroupLists(0, false).Fill(m_groups, static_cast<int32_t>(m_record->m_SecurityGroup));
    // The record's group may not be among the entries, for instance when only the none entry is
    // offered. The first entry is then chosen so that the box is never left blank.
    if (m_groups.GetCurSel() < 0)
        m_groups.SetCurSel(0);
}

void CScreenPropOptionsPPage::ChooseGroup()
{
    int32_t number = 0;
    // A false result leaves both the record and the list as they are.
    if (!SecurityGroupLists(0, false).EditGroups(m_groups, number))
        return;
    m_record->m_SecurityGroup = static_cast<uint32_t>(number);
    // The refill matters beyond the display: OnOK takes the group from this list, so a list still
    // showing the old group would undo the choice.
    FillGroups();
}

BOOL CScreenPropOptionsPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    // Only button clicks are handled here, and without a record they too go to the base. OnColour
    // and ChooseGroup rely on this, as they use the record without a test.
    if (HIWORD(wParam) != BN_CLICKED || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    for (int i = 0; i < kRows; ++i)
        if (id == kRowControls[i].check)
        {
            OnRowSwitch(i);
            return TRUE;
        }
    const bool exclusive = DialogLibraryState::Series().popupFirstOptionsExclusive;
    // The older id counts only where the first two options exclude each other; elsewhere it is not
    // treated as one of them.
    if (id == IDC_POPUP_OPTION_1 || (id == IDC_OLDER_POPUP_OPTION_2 && exclusive))
        OnFirstOptions(id);
    else if (id >= IDC_POPUP_STYLE_0 && id <= IDC_POPUP_STYLE_2)
        OnPopupStyle(id - IDC_POPUP_STYLE_0);
    else if (id == IDC_SCREEN_BACKGROUND)
        OnColour();
    else if (id == IDC_SCREEN_GROUP_CHOOSE)
        ChooseGroup();
    else
        return CPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CScreenPropOptionsPPage::Refuse(const CString& text, int editId)
{
    // The answer is always FALSE, so OnApply can return this call directly. An edit id of 0 shows
    // the message without moving the focus.
    AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONSTOP, 0);
    if (editId != 0)
        Steps::FocusAndSelect(*this, editId);
    return FALSE;
}

bool CScreenPropOptionsPPage::CheckOverlayScreens()
{
    // The loop does not stop at the first wrong row, so one OK finds and unchecks them all.
    bool allValid = true;
    for (const RowControls& c : kRowControls)
    {
        const CString text = Steps::TextOf(*this, c.number);
        if (text == kUnusedRow)
            continue;
        int32_t number = 0;
        // The order matters: the number must have been read before it is compared and looked up. A
        // screen may not overlay itself, and the number must exist among screens of the record's
        // kind.
        const bool valid = ReadsAsNumber(text, number) && number != m_record->m_ScreenNumber &&
                           SendToProjectManager(WM_PM_SCREEN_NUMBER_EXISTS,
                                      static_cast<WPARAM>(m_record->m_ScreenKind), reinterpret_cast<LPARAM>(&number)) != 0;
        if (!valid && Steps::IsChecked(*this, c.check))
        {
            Steps::Check(*this, c.check, false);
            // The row's index comes from its address within the table, so the loop has to run over
            // references; a copy would give a meaningless distance. OnRowSwitch blanks the number,
            // which keeps OnOK from storing the row.
            OnRowSwitch(static_cast<int>(&c - kRowControls));
        }
        allValid = allValid && valid;
    }
    return allValid;
}

bool CScreenPropOptionsPPage::UncheckRepeatedRows()
{
    bool unchecked = false;
    for (int i = 0; i < kRows; ++i)
    {
        // Also skips rows that an earlier turn has just unchecked.
        if (!Steps::IsChecked(*this, kRowControls[i].check))
            continue;
        const int32_t number = std::atoi(Steps::TextOf(*this, kRowControls[i].number));
        // The first row with a number wins and later ones are unchecked: numbers 5, 7, 5 in rows 1
        // to 3 leave rows 1 and 2 and give false. The values are compared, not the texts, so "05"
        // repeats "5".
        for (int later = i + 1; later < kRows; ++later)
            if (Steps::IsChecked(*this, kRowControls[later].check) &&
                std::atoi(Steps::TextOf(*this, kRowControls[later].number)) == number)
            {
                Steps::Check(*this, kRowControls[later].check, false);
                OnRowSwitch(later);
                unchecked = true;
            }
    }
    return !unchecked;
}

// Every check comes before the commit, so a refused OK leaves the record and the core's view flag as
// they were; rows found wrong are unchecked, so that a second OK keeps the others.
BOOL CScreenPropOptionsPPage::OnApply()
{
    // TRUE, since a page without a record or window has nothing to check and must not hold up the
    // sheet.
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    // Popups have no overlay rows, so they go straight to the commit.
    if (!IsPopup())
    {
        for (const RowControls& c : kRowControls)
        {
            if (!Steps::IsChecked(*this, c.check))
                continue;
            // Positions count from 0, so the largest is one less than the size: on a screen 320
            // wide 319 passes and 320 is refused. The same limit is shown in the message, and the
            // focus goes to the box at fault.
            for (auto [id, largest] : {std::pair<int, int32_t>{c.x, m_screenWidth - 1}, {c.y, m_screenHeight - 1}})
            {
                int32_t value = 0;
                if (!ReadsAsNumber(Steps::TextOf(*this, id), value) || value < 0 || value > largest)
                {
                    CString text;
                    text.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), 0, largest);
                    return Refuse(text, id);
                }
            }
        }
        // Both results are taken before either is tested, so that both passes run. Repeats are
        // looked for second, when checked rows with unreadable or unknown numbers are already
        // unchecked.
        const bool screensValid = CheckOverlayScreens();
        const bool noRepeats = UncheckRepeatedRows();
        if (!screensValid || !noRepeats)
            return Refuse(MessageText(TXT_MSG_OVERLAY_SCREEN_INVALID), 0);
    }
    OnOK();
    return TRUE;
}

void CScreenPropOptionsPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    // Must come first, as it brings the chosen display mode into m_displayMode, which is stored
    // and tested further down.
    UpdateData(TRUE);
    for (int i = 0; i < ScreenFileRequest::kPopupOptionFlags; ++i)
        m_record->PopupOptionFlag(i) = m_options[i] = Steps::IsChecked(*this, PopupOptionIds()[i]) ? 1 : 0;
    m_record->m_InputFormat = static_cast<uint32_t>(m_displayMode);
    if (DialogLibraryState::Series().popupStyleChoice)
    {
        // If no radio button is checked, m_style keeps its value and is stored unchanged.
        for (int style = 0; style <= kStyleWithPercent; ++style)
            if (Steps::IsChecked(*this, IDC_POPUP_STYLE_0 + style))
                m_style = static_cast<uint32_t>(style);
        m_record->m_PopupMode = m_style;
        m_record->m_ZoomText = m_percent = Steps::TextOf(*this, IDC_POPUP_STYLE_PERCENT);
    }
    // The list is rebuilt from the controls, so old entries go first. It then holds only the rows
    // in use and may be shorter than kRows.
    m_record->m_Flags.DeleteAll();
    for (int i = 0; i < kRows; ++i)
    {
        int32_t number = 0;
        // The number text decides, not the check: a blank row does not read as a number and is
        // left out.
        if (!ReadsAsNumber(Steps::TextOf(*this, kRowControls[i].number), number) || number <= 0)
            continue;
        auto* entry = new SmallFlagsRecord;
        entry->m_field1 = static_cast<uint16_t>(i + 1);
        entry->m_field2 = {static_cast<uint16_t>(number), static_cast<uint16_t>(ValueOf(m_hWnd, kRowControls[i].x)),
                           static_cast<uint16_t>(ValueOf(m_hWnd, kRowControls[i].y))};
        entry->m_ScreenKey = 0;
        // The list owns the entry from here on.
        m_record->m_Flags.Add(TakeOwnership(entry));
    }
    uint32_t group = 0;
    if (!SecurityGroupLists(0, false).AppliedGroup(m_groups, group))
        group = 0;
    m_record->m_SecurityGroup = group;
    // A disabled box means that no row is checked, and 0 is stored then. The same happens for the
    // first entry and for CB_ERR, which is negative.
    const bool selectionOn = ::IsWindowEnabled(::GetDlgItem(m_hWnd, IDC_OVERLAY_SELECTION)) != FALSE;
    const LRESULT selection = ::SendDlgItemMessageA(m_hWnd, IDC_OVERLAY_SELECTION, CB_GETCURSEL, 0, 0);
    m_record->m_OwnIndex = selectionOn && selection > 0 ? static_cast<uint32_t>(selection) : 0;
    const LRESULT choice = ::SendDlgItemMessageA(m_hWnd, IDC_BASE_CHOICE, CB_GETCURSEL, 0, 0);
    // No selection comes back as -1 and is stored as 0, the same value as the first entry.
    m_record->m_ScreenOptionByte = static_cast<uint8_t>(choice > 0 ? choice : 0);
    // Sent only from the commit, and for each display mode except 2.
    if (m_displayMode != 2)
        SendToSlot(SLOT_CORE, WM_CORE_CLEAR_VIEW_FLAG, 0, 0);
    CPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateScreenPropOptionalPage(void* record)
{
    // The pointer must really be a ScreenFileRequest, as the cast checks nothing. The page does
    // not take ownership of it, and the caller receives a newly allocated page.
    return new CScreenPropOptionsPPage(static_cast<ScreenFileRequest*>(record));
}
