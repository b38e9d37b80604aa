/*
 * Shows the lamp's states as grid rows over a working copy: row 0 is m_default and row n is
 * m_states[n - 1]. OnInitDialog fills the copy and the grid, notifications and commands change it,
 * and OnOK has CommitToRecord rebuild the record's states from it. Changing the selection writes
 * the row's look into the record at once, because the representation slot is handed that record
 * for its preview. Looks are tested by the grid's text, so FillList has to run first. Lamp() does
 * not test for null, so the handlers check Record() before using it.
 */
#include "ObjectPages/Lamp/CMultiStateLampStatePPage.h"

#include <commctrl.h>

#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CMultiStateLampStatePPage, CPartPropertyPage)

namespace
{
constexpr DWORD kHelpContext = 196684;
constexpr LPCSTR kWidthsKey = "MULTISTATE_LAMP_STATE_PAGE";
constexpr int kColumnCount = 9;
constexpr int kMinimumWidth = 10;
// The position in this table is the column number: OnInitDialog marks 3, 4 and 6 as colours and 5
// as the pattern, and OnDoubleClick picks the editor by the same numbers, so a moved heading needs
// those places changed too.
constexpr int kHeadings[kColumnCount] = {TXT_UI_MLAMP_COLUMN_STATE,    TXT_UI_MLAMP_COLUMN_NAME,     TXT_UI_OBJLIST_TEXT,
                                         TXT_UI_MLAMP_COLUMN_COLOUR_1, TXT_UI_MLAMP_COLUMN_COLOUR_2, TXT_UI_MLAMP_COLUMN_PATTERN,
                                         TXT_UI_MLAMP_COLUMN_COLOUR_3, TXT_UI_MLAMP_COLUMN_FLAG,     TXT_UI_MLAMP_COLUMN_FONT};
constexpr int kDesignView = 0;
constexpr int kPictureView = 1;
} // namespace

// Takes the view kind and font number from the record as already seen, so that the first
// OnSetActive does not mistake them for a change and reset the states. A null record is allowed.
CMultiStateLampStatePPage::CMultiStateLampStatePPage(MultiLampRecord* record)
    : CPartPropertyPage(IDD_SEVA_MULTI_LAMP_STATE_PAGE, record), m_seenViewKind(record != nullptr ? record->m_AppearanceMode : 0),
      m_seenFontNumber(record != nullptr ? record->m_FontNumber : 0)
{
    if (record == nullptr)
        return;
    for (LampStateRecord& state : m_states)
        state = FreshState();
    m_default = FreshState();
    m_default.m_Name = UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME);
    m_currentFont = {m_states[0].TextFont(), m_states[0].m_FontValue1, m_states[0].m_FontValue2};
    m_defaultEdited = record->m_DefaultStateEdited;
    m_applyToFollowing = record->m_ApplyToFollowing == 1 ? 1 : 0;
    m_detail = record->m_CommentFlag == 1 ? 1 : 0;
}

// Writes to the record once more, so the record has to outlive the page.
CMultiStateLampStatePPage::~CMultiStateLampStatePPage()
{
    if (Record() == nullptr)
        return;
    if (Lamp().m_AppearanceMode == kDesignView)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_RELEASE_PREVIEW, 0, 0);
    Lamp().m_DrawingWord = 0;
}

MultiLampRecord& CMultiStateLampStatePPage::Lamp() const
{
    return *static_cast<MultiLampRecord*>(Record());
}

bool CMultiStateLampStatePPage::PictureView() const
{
    return Lamp().m_AppearanceMode == kPictureView;
}

bool CMultiStateLampStatePPage::DesignView() const
{
    return Lamp().m_AppearanceMode == kDesignView;
}

bool CMultiStateLampStatePPage::MessageMode() const
{
    return Lamp().m_TextSource == 1;
}

// A damaged record's count is held within 0 to 16.
int CMultiStateLampStatePPage::Count() const
{
    // The loops over m_states stop at this value, which keeps them inside the array: an m_count of
    // -1 gives 0 and 40 gives 16.
    return m_count < 0 ? 0 : m_count > kMostStates ? kMostStates : m_count;
}

// Maps a grid row to its working state: row 3 gives m_states[2]. A row of -1, no selection, gives
// the default state; there is no upper check, so the row must not exceed 16.
LampStateRecord& CMultiStateLampStatePPage::StateOfRow(int row)
{
    return row <= 0 ? m_default : m_states[static_cast<size_t>(row - 1)];
}

int CMultiStateLampStatePPage::SelectedRow() const
{
    return m_grid.GetNextItem(-1, LVNI_SELECTED | LVNI_FOCUSED);
}

void CMultiStateLampStatePPage::SelectRow(int row)
{
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    // Index -1 addresses all rows: the old selection goes first, leaving a single row with both
    // states that SelectedRow searches for.
    m_grid.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

// Compares the text shown in the grid, not m_Name, and ignores case; a row changed in m_states
// must be redrawn before this is asked.
bool CMultiStateLampStatePPage::NameIsNoLook(int row) const
{
    return m_grid.GetItemText(row, 1).CompareNoCase(UiText(TXT_UI_LAMP_STATE)) == 0;
}

bool CMultiStateLampStatePPage::Following() const
{
    return GeneralPageSteps::IsChecked(const_cast<CMultiStateLampStatePPage&>(*this), IDC_MLSTATE_FOLLOWING);
}

BOOL CMultiStateLampStatePPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    MultiLampRecord& lamp = Lamp();
    ::SendDlgItemMessageA(m_hWnd, IDC_MLSTATE_COUNT, EM_LIMITTEXT, 2, 0);
    m_count = static_cast<int16_t>(lamp.StateCount());
    m_count = static_cast<int16_t>(Count());
    // Setting the number can send EN_CHANGE; OnCommand ignores it while m_initialised is false,
    // since the grid is not yet attached.
    GeneralPageSteps::SetNumber(*this, IDC_MLSTATE_COUNT, m_count);
    GeneralPageSteps::SetSpinRange(*this, IDC_MLSTATE_COUNT_SPIN, 1, kMostStates);
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_MLSTATE_LIST));
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_grid.InsertColumn(column, UiText(kHeadings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    m_grid.SetDrawMode(2);
    m_grid.m_gridLines = 1; // lines between the cells
    for (UINT column : {3u, 4u, 6u})
        m_grid.AddColourColumn(column);
    m_grid.AddPatternColumn(5);
    m_grid.AddRecordColumn(2);
    m_currentFont = CurrentWindowsFont();
    LoadFromRecord();
    m_currentDesign = m_states[0].m_DesignNumber;
    GeneralPageSteps::Check(*this, IDC_MLSTATE_FOLLOWING, lamp.m_ApplyToFollowing == 1);
    FillList();
    // The page opens on the first state still without a look, for instance row 2 if only row 1 has
    // one, and on the default state if there is none.
    int first = -1;
    for (int row = 1; row <= Count() && first < 0; ++row)
        if (NameIsNoLook(row))
            first = row;
    if (first > 0)
    {
        SelectRow(first);
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT, IDC_MLSTATE_CLEAR}, false);
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_FOLLOWING}, true);
    }
    else
    {
        SelectRow(0);
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_CLEAR}, true);
    }
    m_initialised = true;
    return TRUE;
}

// Step 1 and 2 of a selection change: the record's look shows the row's state.
void CMultiStateLampStatePPage::CopyLookIntoRecord(int row)
{
    // A negative row stands for the default state. The ON and OFF fields get the same pattern and
    // text, so both sides show the selected state.
    MultiLampRecord& lamp = Lamp();
    const LampStateRecord& state = StateOfRow(row < 0 ? 0 : row);
    lamp.m_Colour1 = state.m_Colour1;
    lamp.m_OnColour2 = state.m_Colour2;
    lamp.m_OnFillPattern = lamp.m_OffFillPattern = state.m_Pattern;
    lamp.m_OnStateText = lamp.m_OffStateText = state.m_Text;
    if (lamp.m_AppearanceMode != kDesignView)
        return;
    // With number 0 the state has no design to show, and the record keeps the numbers it has.
    if (state.m_DesignNumber != 0)
        lamp.FirstDesignNumber() = lamp.SecondDesignNumber() = state.m_DesignNumber;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&lamp), 0);
}

// A state can be selected only when every state above it has a look.
void CMultiStateLampStatePPage::SelectionChanged()
{
    const int selected = SelectedRow();
    const int row = selected < 0 ? 0 : selected;
    CopyLookIntoRecord(row);
    m_currentDesign = StateOfRow(row).m_DesignNumber;
    DrawPreview();
    ::InvalidateRect(m_hWnd, nullptr, FALSE);
    if (row == 0)
        return;
    // Searches upwards for the nearest row with a look and moves the selection to the row just
    // below it. If rows 0 to 2 have looks and 3 and 4 have none, a click on 4 passes over 3, stops
    // at 2 and selects 3.
    int target = 0;
    for (int above = row - 1; above >= 0; --above)
        if (!NameIsNoLook(above))
        {
            target = above + 1;
            break;
        }
    if (target != row)
        SelectRow(target);
    if (NameIsNoLook(row))
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT, IDC_MLSTATE_CLEAR}, false);
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT, IDC_MLSTATE_CLEAR}, true);
        if (NameIsNoLook(Count()) || Count() >= kMostStates)
            GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT}, false);
    }
}

// Sets the buttons and the box by the row's position, the count and the default state's name;
// SelectionChanged may then switch Insert and Clear off. For the default row the box is unchecked,
// which keeps Following() false there, while m_applyToFollowing holds the user's choice for the
// next state row.
void CMultiStateLampStatePPage::EnableStep()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (row > 0)
    {
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_FOLLOWING, IDC_MLSTATE_CLEAR}, true);
        GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT}, Count() < kMostStates);
        GeneralPageSteps::Check(*this, IDC_MLSTATE_FOLLOWING, m_applyToFollowing == 1);
        return;
    }
    GeneralPageSteps::Enable(*this, {IDC_MLSTATE_INSERT}, false);
    GeneralPageSteps::Check(*this, IDC_MLSTATE_FOLLOWING, false);
    GeneralPageSteps::Enable(*this, {IDC_MLSTATE_FOLLOWING}, false);
    const bool defaultName = m_grid.GetItemText(0, 1).CompareNoCase(UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME)) == 0;
    GeneralPageSteps::Enable(*this, {IDC_MLSTATE_CLEAR}, !defaultName);
}

BOOL CMultiStateLampStatePPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (Record() == nullptr || m_hWnd == nullptr)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
    {
        m_detail = m_detail == 0 ? 1 : 0;
        if (CPartsObjectPSheet* sheet = PartSheet())
            sheet->SetExtraButtonText(UiText(m_detail != 0 ? TXT_UI_SHOW_SIMPLE_VIEW : TXT_UI_SHOW_DETAIL_VIEW));
    }
    else if (id == IDC_MLSTATE_COUNT && code == EN_CHANGE)
    {
        if (m_initialised)
            OnCountEdit();
    }
    else if (code != BN_CLICKED)
        return CPartPropertyPage::OnCommand(wParam, lParam);
    else if (id == IDC_MLSTATE_FOLLOWING)
        m_applyToFollowing = Following() ? 1 : 0;
    else if (id == IDC_MLSTATE_EDIT)
        EditState(SelectedRow());
    else if (id == IDC_MLSTATE_INSERT)
        InsertState();
    else if (id == IDC_MLSTATE_CLEAR)
        ClearState();
    else
        return CPartPropertyPage::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CMultiStateLampStatePPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() == nullptr || header == nullptr)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    if (header->idFrom == IDC_MLSTATE_COUNT_SPIN && header->code == UDN_DELTAPOS)
    {
        OnCountSpin(*reinterpret_cast<const NMUPDOWN*>(lParam));
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (header->idFrom != IDC_MLSTATE_LIST)
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    const bool selection = SelectedRow() >= 0;
    switch (header->code)
    {
    case NM_CLICK:
        if (selection)
        {
            // EnableStep goes first because SelectionChanged narrows its result: on row 3 of 5
            // without a look, EnableStep switches Insert and Clear on and SelectionChanged
            // switches both off again.
            EnableStep();
            SelectionChanged();
        }
        break;
    case NM_RCLICK:
        if (selection)
            SelectionChanged();
        break;
    case LVN_BEGINDRAG:
    case LVN_BEGINRDRAG:
        SelectionChanged();
        break;
    case LVN_KEYDOWN:
    {
        const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
        if (key != VK_UP && key != VK_DOWN)
            break;
        // The list view sends LVN_KEYDOWN before it acts on the key, so the row is moved here for
        // the two steps below to see the new one.
        const int row = SelectedRow();
        if (key == VK_UP && row > 0)
            SelectRow(row - 1);
        else if (key == VK_DOWN && row >= 0 && row + 1 < m_grid.GetItemCount())
            SelectRow(row + 1);
        EnableStep();
        SelectionChanged();
        break;
    }
    case NM_DBLCLK:
        OnDoubleClick();
        break;
    default:
        return CPartPropertyPage::OnNotify(wParam, lParam, pResult);
    }
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

LRESULT CMultiStateLampStatePPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA && Record() != nullptr)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    const LRESULT result = CPartPropertyPage::WindowProc(message, wParam, lParam);
    // The preview is drawn after the base class has painted, so that it lies on top.
    if (message == WM_PAINT && Record() != nullptr && m_initialised)
        DrawPreview();
    return result;
}

// Expects 0 to 16, which the callers check. The record's count follows at once, while its list of
// states waits for CommitToRecord; m_states is not cut here.
void CMultiStateLampStatePPage::SetCount(int count)
{
    m_count = static_cast<int16_t>(count);
    Lamp().m_StateCount = static_cast<uint16_t>(count);
    FillList();
}

// The spin's new value is computed here and held to 1 to 16; the spin moves on its own.
void CMultiStateLampStatePPage::OnCountSpin(const NMUPDOWN& change)
{
    // iPos is the position before the step: 7 with a delta of 1 gives 8, and 16 gives 17, which
    // the range test below refuses.
    const int value = change.iDelta == 1 ? change.iPos + 1 : change.iDelta == -1 ? change.iPos - 1 : change.iPos;
    if (value >= 1 && value <= kMostStates && value != m_count)
        SetCount(value);
    EnableStep();
}

void CMultiStateLampStatePPage::OnCountEdit()
{
    const CString text = GeneralPageSteps::TextOf(*this, IDC_MLSTATE_COUNT);
    const int value = GeneralPageSteps::NumberOf(*this, IDC_MLSTATE_COUNT);
    // A number out of range leaves the count as it was: typing 20 into an empty field sets 2 at
    // the first digit and stays there at the second. An emptied field also changes nothing, so
    // that a number can be retyped.
    if (value >= 1 && value <= kMostStates)
        SetCount(value);
    else if (value == 0 && !text.IsEmpty())
        SetCount(0);
    SelectionChanged();
}

// Starts the states afresh, because m_DesignNumber is a picture number in the picture view and a
// design number otherwise and has no meaning across the two.
void CMultiStateLampStatePPage::ResetAfterViewChange()
{
    for (int i = 0; i < Count(); ++i)
        m_states[static_cast<size_t>(i)] = FreshState();
    m_default = FreshState();
    m_default.m_Name = UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME);
    if (Lamp().m_AppearanceMode == kDesignView)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(&Lamp()));
}

BOOL CMultiStateLampStatePPage::OnSetActive()
{
    if (Record() == nullptr)
        return CPartPropertyPage::OnSetActive();
    MultiLampRecord& lamp = Lamp();
    if (lamp.m_AppearanceMode != m_seenViewKind)
        ResetAfterViewChange();
    else if (lamp.m_FontNumber != m_seenFontNumber)
    {
        RebuildFont(m_default);
        for (int i = 0; i < Count(); ++i)
            RebuildFont(m_states[static_cast<size_t>(i)]);
    }
    // Read before the grid is refilled, so that the same row can be selected again afterwards.
    const int row = SelectedRow();
    FillList();
    SelectRow(row < 0 ? 0 : row);
    m_seenViewKind = lamp.m_AppearanceMode;
    m_seenFontNumber = lamp.m_FontNumber;
    SelectionChanged();
    if (SelectedRow() == 0)
        EnableStep();
    m_detail = lamp.m_CommentFlag == 1 ? 1 : 0;
    return CPartPropertyPage::OnSetActive();
}

// Does not check the count, so the page can be left with an unfinished entry; OnApply does the
// checking.
BOOL CMultiStateLampStatePPage::OnKillActive()
{
    if (Record() != nullptr)
        Lamp().m_CommentFlag = m_detail == 1 ? 1 : 0;
    return TRUE;
}

// Validates without writing to the record: it refuses a count outside 1 to 16, then the first
// counted state whose name still says that no look was chosen. The default state is not tested.
BOOL CMultiStateLampStatePPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (::GetDlgItem(m_hWnd, IDC_MLSTATE_COUNT) != nullptr)
    {
        const CString text = GeneralPageSteps::TextOf(*this, IDC_MLSTATE_COUNT);
        const int value = GeneralPageSteps::NumberOf(*this, IDC_MLSTATE_COUNT);
        if (text.IsEmpty() || value < 1 || value > kMostStates)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MLAMP_STATE_COUNT_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
            GeneralPageSteps::FocusAndSelect(*this, IDC_MLSTATE_COUNT);
            return FALSE;
        }
        m_count = static_cast<int16_t>(value);
    }
    const CString noLook = UiText(TXT_UI_LAMP_STATE);
    for (int i = 0; i < Count(); ++i)
        if (m_states[static_cast<size_t>(i)].m_Name.CompareNoCase(noLook) == 0)
        {
            // The count just accepted may be larger than the number of rows shown, and SelectRow
            // ignores a row that does not exist.
            if (m_grid.GetItemCount() <= i + 1)
                FillList();
            SelectRow(i + 1);
            m_currentDesign = 0;
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MLAMP_STATE_WITHOUT_LOOK), nullptr, MB_OK | MB_ICONSTOP, 0);
            // the state list, its state without a design chosen
            m_grid.SetFocus();
            return FALSE;
        }
    return TRUE;
}

// The working states replace the record's: the default state, then the first count states.
void CMultiStateLampStatePPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    MultiLampRecord& lamp = Lamp();
    lamp.m_DefaultStateText = ToRecordState(m_default, true);
    lamp.m_DefaultStateEdited = m_defaultEdited;
    // EditState puts working copies into this list, so it is emptied and rebuilt, not patched;
    // entry 0 of the list is row 1.
    lamp.m_StateTexts.RemoveAll();
    for (int i = 0; i < Count(); ++i)
        lamp.m_StateTexts.Add(ToRecordState(m_states[static_cast<size_t>(i)], true));
    // Matches the number of entries added above once OnApply has accepted the field, since it
    // stores the same value in m_count.
    lamp.m_StateCount = static_cast<uint16_t>(GeneralPageSteps::NumberOf(*this, IDC_MLSTATE_COUNT));
    lamp.m_ApplyToFollowing = m_applyToFollowing;
}

void CMultiStateLampStatePPage::OnOK()
{
    CommitToRecord();
    if (Record() != nullptr)
    {
        CopyLookIntoRecord(SelectedRow());
        std::vector<int> widths;
        for (int column = 0; column < kColumnCount; ++column)
            widths.push_back(m_grid.GetColumnWidth(column));
        ColumnWidths::Save(kWidthsKey, widths);
    }
    CPartPropertyPage::OnOK();
}

// The pointer must be a MultiLampRecord or null, as the cast cannot check it; the new page is
// handed to the caller.
CPropertyPage* __cdecl CreateMultiStateLampStatePPage(void* record)
{
    return new CMultiStateLampStatePPage(static_cast<MultiLampRecord*>(record));
}
