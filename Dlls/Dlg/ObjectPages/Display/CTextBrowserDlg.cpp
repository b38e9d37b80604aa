/*
 * Runs a dialog that lists a record's messages in one language, shows the chosen one in a number
 * box, text box, colour button and font controls, and writes edits back into the record. Row
 * clicks, the number box, the spin and the language box lead to ShowMessage or ShowText, which
 * fill the controls; OnRegister goes the other way. Edits stay in memory as kind and edit-state
 * marks plus m_modified, and the end code tells the caller what happened. GetMode adds a pick mode
 * and a file mode; in file mode ApplyFileMode has to follow UpdateButtons, which would otherwise
 * leave buttons enabled.
 */
#include "ObjectPages/Display/CTextBrowserDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageTextRules.h"
#include "Records/Messages/LabelTable.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNAMIC(CTextBrowserDlg, CBaseDlg)

// clang-format off
BEGIN_MESSAGE_MAP(CTextBrowserDlg, CBaseDlg)
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
    ON_WM_COPYDATA()
    ON_MESSAGE(CTextInputReceiver::WM_LAUNCH_ENDED, OnLaunchEnded)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Both lists load their column widths under this one key, but OnSaveAndClose saves them from the
// message list only.
constexpr char kListKey[] = "TEXT_BROWSER";
// Limits typing in the number box and sizes the buffers that read it: the buffers hold two bytes
// more, and the read is capped at this length plus one for the terminator.
constexpr int kNumberLength = 5;
constexpr int kSmallestWidth = 10;
// The titles and both type tables are read with kColumnCount as their length, so a new column
// needs an entry in each of them.
constexpr int kMessageColumnTitles[] = {TXT_UI_TB_COLUMN_NUMBER, TXT_UI_TB_COLUMN_FONT,
                                        TXT_UI_TB_COLUMN_COLOUR, TXT_UI_TB_COLUMN_TEXT};
constexpr BYTE kMessageColumnTypes[] = {'2', '1', '8', '1'};
constexpr BYTE kOtherColumnTypes[] = {'1', '1', '8', '1'};
// the spin's steps that the number box takes as message 1
constexpr int kStepsToFirst[] = {-4, -19};

CString Decimal(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}
} // namespace

CTextBrowserDlg::CTextBrowserDlg(ConditionListRecord* record)
    : CBaseDlg(IDD_SEVA_TEXT_BROWSER), m_record(record), m_colourButton(static_cast<uint32_t>(0), 0)
{
}

// Without a record the dialog stays inert: OnInitDialog, OnCommand, OnNotify and OnShowWindow each
// test for null before they touch the record.
CTextBrowserDlg::CTextBrowserDlg() : CTextBrowserDlg(nullptr) {}

CTextBrowserDlg::~CTextBrowserDlg()
{
    if (m_editFont != nullptr)
        ::DeleteObject(m_editFont);
}

// Transfers nothing of its own, because OnInitDialog attaches the controls with SubclassWindow and
// the handlers read and write the windows directly.
void CTextBrowserDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
}

// ---- the record

LabelTable* CTextBrowserDlg::FindMessage(int number) const
{
    // Returns the first element with this number, even one marked deleted; callers that must not
    // see deleted messages test m_Kind themselves. The cast is unchecked, so m_Elements may hold
    // only LabelTable objects or null.
    for (int i = 0; i < m_record->m_Elements.GetSize(); ++i)
    {
        auto* message = static_cast<LabelTable*>(m_record->m_Elements[i]);
        if (message != nullptr && message->m_Number == number)
            return message;
    }
    return nullptr;
}

TextFontRecord* CTextBrowserDlg::TextOf(int number) const
{
    // Gives null for an unknown or deleted message and for one without a text in the shown
    // language. The text's own edit state is not tested, which is why ShowMessage also asks for a
    // row: RefillList makes none for a deleted text.
    LabelTable* message = FindMessage(number);
    return message != nullptr && message->m_Kind != LABEL_DELETED ? message->Item(m_language) : nullptr;
}

void CTextBrowserDlg::MarkChanged(LabelTable& message)
{
    // An added message stays added however often it is edited, so the mark still tells that it is
    // new. Any other kind, including deleted, becomes changed.
    if (message.m_Kind != LABEL_ADDED)
        message.m_Kind = LABEL_CHANGED;
}

void CTextBrowserDlg::MarkChanged(TextFontRecord& text)
{
    // The same rule for one language's text: added outranks changed.
    if (text.m_EditState != TEXT_ITEM_ADDED)
        text.m_EditState = TEXT_ITEM_CHANGED;
}

void CTextBrowserDlg::NotifyModified(int modified)
{
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_MODIFIED, 0, modified);
}

// ---- opening

BOOL CTextBrowserDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    m_windowsFontFlag = 0;
    int32_t os = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&os));
    if (MessageTextRules::IsOlderSystem(os))
        ::ShowWindow(::GetDlgItem(m_hWnd, IDC_TB_CONVERT), SW_HIDE);

    m_fontList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TB_FONT));
    m_languageList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TB_LANGUAGE));
    m_list.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TB_MESSAGES));
    m_list.PreSubclassWindow();
    m_otherList.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TB_OTHER_LANGUAGES));
    m_otherList.PreSubclassWindow();

    // The box is filled before RefillList runs, because RefillList reads it to decide which row to
    // select. A stored number of 0 means that no message was chosen yet and shows as 1.
    SetNumberBox(m_record->m_MessageNumber != 0 ? m_record->m_MessageNumber : 1);
    ::SendDlgItemMessageA(m_hWnd, IDC_TB_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_TB_NUMBER_SPIN, UDM_SETRANGE32, 1, MessageTextRules::kHighestNumber);
    ::SendDlgItemMessageA(m_hWnd, IDC_TB_TEXT, EM_LIMITTEXT, MessageTextRules::kLongestText, 0);
    m_colourButton.SubclassWindow(::GetDlgItem(m_hWnd, IDC_TB_COLOUR));

    InitFonts();
    m_pick = m_record->GetMode() == kPickMode ? 1 : 0;
    // The order matters from here on: the language table feeds FillLanguageList, that sets
    // m_language, and RefillList needs both m_language and the columns made by SetUpList.
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&m_languages), 0);
    FillLanguageList(m_record->m_Language);
    SetUpList(m_list, true);
    SetUpList(m_otherList, false);
    RefillList();

    if (m_record->m_Elements.GetSize() == 0)
    {
        if (m_record->m_MessageNumber == 0)
            m_record->m_MessageNumber = 1;
        SetNumberBox(m_record->m_MessageNumber);
        SelectRow(0);
    }
    else
    {
        // With no number stored, the first listed message is taken, or 1 when none of the messages
        // has a text in the shown language.
        if (m_record->m_MessageNumber == 0)
            m_record->m_MessageNumber = m_list.GetItemCount() > 0 ? NumberOfRow(0) : 1;
        const int number = m_record->m_MessageNumber;
        TextFontRecord* text = TextOf(number);
        SetNumberBox(number);
        if (text != nullptr)
        {
            ShowText(*text);
            const int row = RowOfNumber(number);
            SelectRow(row >= 0 ? row : 0);
        }
        else if (m_list.GetItemCount() > 0)
            m_list.EnsureVisible(m_list.GetItemCount() - 1, FALSE);
        OnNumberEntered(number, true);
    }
    LoadDefaultWindowsFont();
    EnableWindowsFontControls();
    UpdateButtons();
    // The text to be filed is set here because ShowText and ClearTextControls leave the text box
    // alone in file mode. ApplyFileMode comes after UpdateButtons so that its disabling is what
    // remains.
    if (m_record->GetMode() == kFileMode)
    {
        ::SetWindowTextA(m_hWnd, UiText(TXT_UI_TB_FILE_TITLE));
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, m_record->m_Text);
        ApplyFileMode();
    }
    return TRUE;
}

CString CTextBrowserDlg::LanguageName(int language) const
{
    CString name;
    m_languages.GetName(language, name);
    return name;
}

// Offers the languages present among indices 0 to 31 and sets m_language to the one selected: the
// wanted one, else the table's default. If neither is present the box has no selection and
// m_language falls back to the record's language.
void CTextBrowserDlg::FillLanguageList(int wantedLanguage)
{
    m_languageList.ResetContent();
    int wanted = -1;
    int fallback = -1;
    for (int32_t index = 0; index < 32; ++index)
    {
        CMessageTextItem item;
        if (!m_languages.m_Languages.Lookup(index, item))
            continue;
        CString shown;
        shown.Format("%d-%s", index + 1, static_cast<LPCSTR>(item.m_Name));
        const int position = m_languageList.AddString(shown);
        // The index travels as item data because gaps make it differ from the position. With only
        // languages 0 and 3 present, language 3 is shown with the prefix "4-" at position 1 but
        // carries 3.
        m_languageList.SetItemData(position, static_cast<DWORD_PTR>(index));
        if (index == wantedLanguage)
            wanted = position;
        if (index == m_languages.m_DefaultLanguage)
            fallback = position;
    }
    const int chosen = wanted >= 0 ? wanted : fallback;
    m_languageList.SetCurSel(chosen);
    m_language = chosen >= 0 ? static_cast<int>(m_languageList.GetItemData(chosen)) : m_record->m_Language;
}

void CTextBrowserDlg::SetUpList(CListGridCtrl& list, bool messages)
{
    std::vector<int> widths = ColumnWidths::Load(kListKey, kColumnCount, kSmallestWidth);
    list.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
    CString faceName;
    SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_LIST_FACE_NAME, 0, reinterpret_cast<LPARAM>(&faceName));
    for (int column = 0; column < kColumnCount; ++column)
    {
        const int title = column == 0 && !messages ? TXT_UI_TB_COLUMN_LANGUAGE : kMessageColumnTitles[column];
        list.InsertColumn(column, UiText(title), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
        // An empty face name, as when the font manager gives no answer, leaves these cells in the
        // list's own font. The text column is left out.
        if (column < 3 && !faceName.IsEmpty())
            list.SetCellFontName(faceName, column, 0);
    }
    // Column 2 receives the colour as a decimal number and column 3 the text that is also handed
    // to SetRowRecordText, so these two indices have to agree with WriteRow and
    // ShowOtherLanguages.
    list.AddColourColumn(2);
    list.AddRecordColumn(3);
    list.SetColumnTypes(messages ? kMessageColumnTypes : kOtherColumnTypes, kColumnCount);
    list.SetDrawMode(2);
    list.SetOptionByte(1);
    list.m_gridLines = 1;
}

// ---- the lists

int CTextBrowserDlg::NumberOfRow(int row) const
{
    // Column 0 is the only link from a row to its message, so it must hold the plain decimal
    // number. A row out of range gives 0, which is below the lowest number CheckNumber accepts.
    return row >= 0 && row < m_list.GetItemCount() ? std::atoi(m_list.GetItemText(row, 0)) : 0;
}

int CTextBrowserDlg::RowOfNumber(int number) const
{
    // Compares text, which works because AddRow writes column 0 with the same Decimal: typed "007"
    // is parsed to 7 first and so matches the row "7".
    const CString wanted = Decimal(number);
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemText(row, 0) == wanted)
            return row;
    return -1;
}

int CTextBrowserDlg::SelectedRow() const
{
    return m_list.GetNextItem(-1, LVNI_SELECTED);
}

void CTextBrowserDlg::SelectRow(int row)
{
    // Clears the old selection before setting the new one, so a row of -1 simply deselects.
    // Outside RefillList, selecting a row also raises LVN_ITEMCHANGED and thereby OnRowChanged;
    // deselecting does not, as the new state lacks LVIS_SELECTED.
    for (int other = m_list.GetNextItem(-1, LVNI_SELECTED); other >= 0;
         other = m_list.GetNextItem(other, LVNI_SELECTED))
        m_list.SetItemState(other, 0, LVIS_SELECTED);
    if (row < 0 || row >= m_list.GetItemCount())
        return;
    m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    ::SendMessageA(m_list.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, row);
    m_list.EnsureVisible(row, FALSE);
}

void CTextBrowserDlg::WriteRow(int row, const TextFontRecord& text, const CString& shownText)
{
    m_list.SetItemText(row, 1, FontNameOf(ListPosition(text.m_FontNumber)));
    CString colour;
    colour.Format("%u", static_cast<unsigned>(text.m_TextColour));
    m_list.SetItemText(row, 2, colour);
    m_list.SetItemText(row, 3, shownText);
    m_list.SetRowRecordText(row, shownText);
    SetRowFont(row, text);
}

// At the position of its number, or at the end of a shorter list.
int CTextBrowserDlg::AddRow(const TextFontRecord& text, int number)
{
    // In a list of five rows, number 2 goes in as row 2 and pushes the later rows down, while
    // number 40 is appended as row 5. A row index therefore can't be computed from a number; use
    // RowOfNumber.
    const int position = number < m_list.GetItemCount() ? number : m_list.GetItemCount();
    const int row = m_list.InsertItem(position, Decimal(number));
    if (row >= 0)
        WriteRow(row, text, MessageTextRules::ToDisplayText(text.m_Text));
    return row;
}

// Rebuilds the message list for m_language and then restores a selection: the message whose number
// is in the box, or else the row at the old selection mark. Messages marked deleted and messages
// without a live text in this language get no row.
void CTextBrowserDlg::RefillList()
{
    SendToSlot(SLOT_HUB, WM_HUB_BEGIN_WAIT_CURSOR, 0, 0);
    const int boxNumber = NumberInBox();
    const int mark = static_cast<int>(::SendMessageA(m_list.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
    // While this is set, OnNotify ignores selection changes, so the rows being rebuilt do not load
    // texts into the controls one after another.
    m_busy = 1;
    m_list.DeleteRowRecords();
    m_list.DeleteAllItems();
    int boxRow = -1;
    for (int i = 0; i < m_record->m_Elements.GetSize(); ++i)
    {
        auto* message = static_cast<LabelTable*>(m_record->m_Elements[i]);
        if (message == nullptr || message->m_Kind == LABEL_DELETED)
            continue;
        TextFontRecord* text = message->Item(m_language);
        if (text == nullptr || text->m_EditState == TEXT_ITEM_DELETED)
            continue;
        const int row = AddRow(*text, message->m_Number);
        // A later row inserted at or above the remembered one moves it down. If the box's message
        // is at row 4 and the next insert lands at row 2, it is now at row 5.
        if (message->m_Number == boxNumber)
            boxRow = row;
        else if (boxRow >= 0 && row <= boxRow)
            ++boxRow;
    }
    SelectRow(-1);
    const int count = m_list.GetItemCount();
    if (boxRow >= 0)
        SelectRow(boxRow);
    else if (count > 0)
    {
        // Brings the old mark into the new list: with three rows, a mark of 7 becomes row 2, and
        // no mark (-1) becomes row 0. ShowMessage then also moves the number box to that row's
        // message.
        const int row = mark < 0 ? 0 : (count <= mark ? count - 1 : mark);
        ShowMessage(NumberOfRow(row));
        ShowOtherLanguages(NumberOfRow(row));
    }
    m_busy = 0;
    if (count == 0)
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, "");
    SendToSlot(SLOT_HUB, WM_HUB_END_WAIT_CURSOR, 0, 0);
}

// In file mode the box keeps the text to be filed: a chosen row shows its number, colour and font only.
void CTextBrowserDlg::ShowText(const TextFontRecord& text)
{
    if (m_record->GetMode() != kFileMode)
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, text.m_Text);
    m_colour = text.m_TextColour;
    m_colourButton.SetColor(m_colour, TRUE);
    // Setting the selection by code sends no CBN_SELCHANGE, so OnFontChange is called by hand, and
    // last, once the font choice and any own font of the text are in place.
    m_fontList.SetCurSel(ListPosition(text.m_FontNumber));
    if (text.m_OwnFontFlag == 1 && text.m_OwnFont != nullptr)
        TakeOwnFont(*text.m_OwnFont);
    OnFontChange();
}

void CTextBrowserDlg::ClearTextControls()
{
    if (m_record->GetMode() != kFileMode)
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, "");
    m_colour = 0;
    m_colourButton.SetColor(0, TRUE);
    m_fontList.SetCurSel(0);
    OnFontChange();
}

void CTextBrowserDlg::ShowMessage(int number)
{
    TextFontRecord* text = TextOf(number);
    const int row = text != nullptr ? RowOfNumber(number) : -1;
    // With nothing to show, the text, colour and font are reset but the number box keeps its
    // number, so a new message can be registered under it.
    if (row < 0)
    {
        ClearTextControls();
        SelectRow(-1);
        return;
    }
    ShowText(*text);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, m_list.GetItemText(row, 0));
    SelectRow(row);
}

// In the order of the language table; texts of languages that are gone are not listed.
void CTextBrowserDlg::ShowOtherLanguages(int number)
{
    m_otherList.DeleteRowRecords();
    m_otherList.DeleteAllItems();
    LabelTable* message = FindMessage(number);
    if (message == nullptr || message->m_Kind == LABEL_DELETED)
        return;
    for (int32_t language = 0; language < 32; ++language)
    {
        TextFontRecord* text = message->Item(language);
        if (language == m_language || text == nullptr || text->m_EditState == TEXT_ITEM_DELETED)
            continue;
        CMessageTextItem item;
        if (!m_languages.m_Languages.Lookup(language, item))
            continue;
        const int row = m_otherList.InsertItem(m_otherList.GetItemCount(), item.m_Name);
        m_otherList.SetItemText(row, 1, FontNameOf(ListPosition(text->m_FontNumber)));
        CString colour;
        colour.Format("%u", static_cast<unsigned>(text->m_TextColour));
        m_otherList.SetItemText(row, 2, colour);
        // A text with its own font is shown as stored; other texts go through ToDisplayText first,
        // as they do in the message list.
        const CString shown =
            text->m_OwnFontFlag == 1 ? text->m_Text : MessageTextRules::ToDisplayText(text->m_Text);
        m_otherList.SetItemText(row, 3, shown);
        m_otherList.SetRowRecordText(row, shown);
    }
}

// ---- the notices

BOOL CTextBrowserDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_record == nullptr)
        return CBaseDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_TB_REGISTER:
            OnRegister();
            return TRUE;
        case IDC_TB_PURGE:
            OnPurgeMessages();
            return TRUE;
        case IDC_TB_DELETE:
            OnDelete();
            return TRUE;
        case IDC_TB_FIND:
            OnFind();
            return TRUE;
        case IDC_TB_REPLACE:
            OnReplace();
            return TRUE;
        case IDC_TB_IMPORT:
            OnImport();
            return TRUE;
        case IDC_TB_EXPORT:
            OnExport();
            return TRUE;
        case IDC_TB_SELECT:
            OnSelect();
            return TRUE;
        case IDC_TB_SAVE:
            OnSaveAndClose();
            return TRUE;
        case IDC_TB_COLOUR:
            OnColour();
            return TRUE;
        case IDC_TB_CONVERT:
            StartConversion();
            return TRUE;
        case IDC_TB_LANGUAGE_SETTINGS:
            OnLanguageSettings();
            return TRUE;
        case IDC_TB_WINDOWS_FONT:
            OnWindowsFont();
            return TRUE;
        default:
            break;
        }
    }
    else if (id == IDC_TB_FONT && code == CBN_SELCHANGE)
    {
        OnFontChange();
        return TRUE;
    }
    else if (id == IDC_TB_LANGUAGE && code == CBN_SELCHANGE)
    {
        OnLanguageChange();
        return TRUE;
    }
    else if (id == IDC_TB_TEXT && code == EN_CHANGE)
    {
        // Typing switches the Select button in pick mode, since UpdateButtons enables it there
        // only while the text box is not empty.
        OnTextChange();
        return TRUE;
    }
    else if (id == IDC_TB_NUMBER && code == EN_KILLFOCUS)
    {
        OnNumberEntered(NumberInBox(), true);
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

BOOL CTextBrowserDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr)
        return CBaseDlg::OnNotify(wParam, lParam, pResult);
    // The other-language list is for reading only: clicks and key notices on it are answered here,
    // and PreTranslateMessage drops the left button before the list sees it.
    if (header->idFrom == IDC_TB_OTHER_LANGUAGES &&
        (header->code == static_cast<UINT>(NM_CLICK) || header->code == static_cast<UINT>(LVN_KEYDOWN)))
    {
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (header->idFrom == IDC_TB_MESSAGES)
    {
        if (header->code == static_cast<UINT>(NM_CLICK) || header->code == static_cast<UINT>(NM_DBLCLK))
        {
            OnRowClick(header->code == static_cast<UINT>(NM_DBLCLK));
            return TRUE;
        }
        if (header->code == static_cast<UINT>(LVN_ITEMCHANGED))
        {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            // Only a row that becomes selected counts; the notice for the row losing its selection
            // carries no LVIS_SELECTED and is passed over.
            if (m_busy == 0 && (change->uNewState & LVIS_SELECTED) != 0)
                OnRowChanged(change->iItem);
            return TRUE;
        }
    }
    if (header->idFrom == IDC_TB_NUMBER_SPIN && header->code == static_cast<UINT>(UDN_DELTAPOS))
    {
        const auto* step = reinterpret_cast<const NMUPDOWN*>(lParam);
        // The notice arrives before the spin moves, so the new number is position plus step. Going
        // down from 1 gives 0, which is no message, and the number in the box is used again.
        int number = step->iPos + step->iDelta;
        if (number == 0)
            number = NumberInBox();
        OnNumberEntered(number, false);
        if (pResult != nullptr)
            *pResult = 0; // the step itself is allowed
        return TRUE;
    }
    return CBaseDlg::OnNotify(wParam, lParam, pResult);
}

// Mouse buttons on the other-language list do nothing.
BOOL CTextBrowserDlg::PreTranslateMessage(MSG* pMsg)
{
    // The test for a null handle is needed because messages posted to the thread have a null
    // window too and would otherwise match a list that is not attached yet.
    if ((pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONUP) &&
        m_otherList.GetSafeHwnd() != nullptr && pMsg->hwnd == m_otherList.GetSafeHwnd())
        return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}

void CTextBrowserDlg::OnRowClick(bool doubleClick)
{
    int row = SelectedRow();
    // A click beside the rows can leave nothing selected; the row at the selection mark is then
    // selected again, so the controls keep a message to refer to.
    if (row < 0)
    {
        row = static_cast<int>(::SendMessageA(m_list.GetSafeHwnd(), LVM_GETSELECTIONMARK, 0, 0));
        if (row < 0 || row >= m_list.GetItemCount())
            return;
        SelectRow(row);
    }
    const int number = NumberOfRow(row);
    ShowOtherLanguages(number);
    TextFontRecord* text = TextOf(number);
    const int column = m_list.GetEditColumn();
    if (text != nullptr && column >= 0 && column < kColumnCount)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, m_list.GetItemText(row, 0));
        m_record->m_MessageNumber = number;
        ShowText(*text);
    }
    m_list.Invalidate();
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
    // In pick mode a double click on a row does the same as the Select button, after the row's
    // text has been loaded above, so OnSelect works on the row that was clicked.
    if (doubleClick && m_pick == 1 && m_list.GetEditRow() != -1)
        OnSelect();
}

void CTextBrowserDlg::OnRowChanged(int row)
{
    const int number = NumberOfRow(row);
    TextFontRecord* text = TextOf(number);
    ShowOtherLanguages(number);
    if (text == nullptr)
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, m_list.GetItemText(row, 0));
    ShowText(*text);
}

// Shows the message for a number typed or stepped to. Outside file mode this replaces the text
// box, and a number without a listed message clears it, so text typed before the number was
// changed is gone. The spin passes leaving as false and skips the button update.
void CTextBrowserDlg::OnNumberEntered(int number, bool leaving)
{
    // From position 1, a step of -5 gives -4 and a step of -20 gives -19; both are turned into
    // message 1.
    for (int step : kStepsToFirst)
        if (number == step)
            number = 1;
    if (m_record->GetMode() != kFileMode)
        ShowMessage(number);
    ShowOtherLanguages(number);
    if (leaving)
    {
        UpdateButtons();
        if (m_record->GetMode() == kFileMode)
            ApplyFileMode();
    }
}

void CTextBrowserDlg::OnLanguageChange()
{
    const int position = m_languageList.GetCurSel();
    if (position < 0)
        return;
    const int language = static_cast<int>(m_languageList.GetItemData(position));
    if (language == m_language)
        return;
    // Must be set before RefillList, which lists the texts of m_language. RefillList may also move
    // the number box to another message, so the box is read again afterwards rather than kept from
    // before.
    m_language = language;
    RefillList();
    ShowOtherLanguages(NumberInBox());
    // A language without texts starts at number 1; ShowMessage then finds no row and clears the
    // controls.
    if (m_list.GetItemCount() == 0)
        SetNumberBox(1);
    ShowMessage(NumberInBox());
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
}

void CTextBrowserDlg::OnTextChange()
{
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
}

void CTextBrowserDlg::OnColour()
{
    m_colourButton.ChooseColor(0, 0, 0, 0);
    // The colour is only held here and on the button; the message receives it when OnRegister
    // runs.
    m_colour = m_colourButton.GetColor();
    m_colourButton.SetColor(m_colour, TRUE);
}

// ---- the number and text boxes

int CTextBrowserDlg::NumberInBox() const
{
    char text[kNumberLength + 2] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, text, kNumberLength + 1);
    // Lenient, unlike CheckNumber: an empty box gives 0 and "12a" gives 12. Use it for looking
    // messages up, and CheckNumber before storing.
    return std::atoi(text);
}

void CTextBrowserDlg::SetNumberBox(int number)
{
    ::SetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, Decimal(number));
    ::SendDlgItemMessageA(m_hWnd, IDC_TB_NUMBER_SPIN, UDM_SETPOS32, 0, number);
}

bool CTextBrowserDlg::CheckNumber(int& number)
{
    char text[kNumberLength + 2] = {};
    ::GetDlgItemTextA(m_hWnd, IDC_TB_NUMBER, text, kNumberLength + 1);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The whole text must be a number from 1 to the highest: "12a" is refused because parsing
    // stops at the "a". On failure the box gets the focus with its content selected, and the
    // caller's number is left unchanged.
    if (text[0] == '\0' || end == nullptr || *end != '\0' || value < 1 ||
        value > MessageTextRules::kHighestNumber)
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
        HWND box = ::GetDlgItem(m_hWnd, IDC_TB_NUMBER);
        ::SetFocus(box);
        ::SendMessageA(box, EM_SETSEL, 0, -1);
        return false;
    }
    number = static_cast<int>(value);
    return true;
}

bool CTextBrowserDlg::CheckText()
{
    // Tests only for length, so a text of spaces passes.
    if (::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_TB_TEXT)) > 0)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_TEXT_EMPTY), nullptr, MB_OK | MB_ICONERROR, 0);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_TB_TEXT));
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
    return false;
}

// ---- register, select, save

BOOL CTextBrowserDlg::OnRegister()
{
    // Stores the controls' content as the shown language's text of the message in the box: a
    // listed message is overwritten, otherwise a text or a whole message is added. FALSE means
    // that nothing was stored and OnSelect must keep the dialog open.
    int number = 0;
    if (!CheckNumber(number) || !CheckText())
        return FALSE;
    CString typed;
    HWND textBox = ::GetDlgItem(m_hWnd, IDC_TB_TEXT);
    const int length = ::GetWindowTextLengthA(textBox);
    ::GetWindowTextA(textBox, typed.GetBuffer(length + 1), length + 1);
    typed.ReleaseBuffer();
    // The edit control's limit holds back typing but not text set by program, such as the text to
    // be filed or a conversion's answer, so the length is cut again here.
    if (typed.GetLength() > MessageTextRules::kLongestText)
        typed = typed.Left(MessageTextRules::kLongestText);
    const bool windowsFont = IsWindowsFontChosen();
    bool storedWindowsFont = false;
    const int row = RowOfNumber(number);
    if (row >= 0)
    {
        LabelTable* message = FindMessage(number);
        TextFontRecord* text = TextOf(number);
        if (message != nullptr && text != nullptr)
        {
            // Pick mode overwrites without asking, because OnSelect registers on the way to
            // closing the dialog.
            const int answer = m_pick == 1 ? IDYES
                                           : AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_OVERWRITE),
                                                               nullptr, MB_YESNO | MB_ICONQUESTION, 0);
            if (answer == IDYES)
            {
                text->m_Text = typed;
                text->m_FontNumber = ManagerFontNumber(ChosenFont());
                text->m_TextColour = m_colour;
                MarkChanged(*message);
                MarkChanged(*text);
                if (windowsFont)
                {
                    StoreOwnFont(*text);
                    storedWindowsFont = true;
                }
                else if (text->m_OwnFont != nullptr || text->m_OwnFontFlag != 0)
                {
                    // The text owns its own font record, so changing to a listed font frees it and
                    // clears the pointer and the flag together; ShowText tests both.
                    delete text->m_OwnFont;
                    text->m_OwnFont = nullptr;
                    text->m_OwnFontFlag = 0;
                }
                WriteRow(row, *text, MessageTextRules::ToDisplayText(text->m_Text));
                m_modified = 1;
                NotifyModified(1);
            }
            else if (m_record->GetMode() == kFileMode)
                return FALSE;
        }
        ::SetFocus(textBox);
    }
    else
    {
        // No row does not mean no message: it may lack a text in this language or be marked
        // deleted. Such a message is reused and marked changed, so no second element with the same
        // number appears.
        LabelTable* message = FindMessage(number);
        const bool created = message == nullptr;
        if (created)
        {
            // Until it is added to m_Elements below, only this pointer holds the new message, so a
            // return in between would leak it.
            message = new LabelTable;
            message->m_Number = number;
            message->m_Kind = LABEL_ADDED;
        }
        else
            MarkChanged(*message);
        TextFontRecord text;
        text.m_FontNumber = ManagerFontNumber(ChosenFont());
        text.m_TextColour = m_colour;
        text.m_Text = typed;
        text.m_BankIndex = m_language;
        text.m_EditState = TEXT_ITEM_ADDED;
        if (windowsFont)
        {
            StoreOwnFont(text);
            storedWindowsFont = true;
        }
        message->SetItem(m_language, text);
        if (created)
            m_record->m_Elements.Add(TakeOwnership(message));
        // The row is built from the item now in the message, not from the local copy, which ends
        // with this block.
        AddRow(*message->Item(m_language), number);
        m_modified = 1;
        NotifyModified(1);
        // Moves on to the next number so messages can be entered in a row: after 12 the box shows
        // 13. At the highest number it stays put.
        SetNumberBox(number < MessageTextRules::kHighestNumber ? number + 1
                                                               : MessageTextRules::kHighestNumber);
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, "");
        ::SetFocus(textBox);
        ShowOtherLanguages(NumberInBox());
    }
    if (storedWindowsFont)
        StoreDefaultWindowsFont();
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
    return TRUE;
}

void CTextBrowserDlg::OnSelect()
{
    // The number is read before OnRegister, because registering a new message advances the number
    // box; read afterwards, 12 would be stored as 13.
    int number = 0;
    if (!CheckNumber(number) || !CheckText())
        return;
    if (!OnRegister())
        return;
    m_record->m_MessageNumber = number;
    EndDialog(kChosen);
}

void CTextBrowserDlg::OnSaveAndClose()
{
    // The language and column widths are kept even when no message was changed. IDCANCEL then
    // tells the caller that there is nothing to save, and kSaved is returned only after the user
    // confirms.
    m_record->m_Language = m_language;
    ColumnWidths::SaveFrom(kListKey, m_list, kColumnCount);
    if (m_modified == 0)
    {
        EndDialog(IDCANCEL);
        return;
    }
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_SAVE_QUESTION), nullptr,
                          MB_OKCANCEL | MB_ICONQUESTION, 0) == IDOK)
    {
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_TAKE_CURRENT_WINDOWS_FONT,
                   reinterpret_cast<WPARAM>(&m_windowsFont), 0);
        EndDialog(kSaved);
        return;
    }
    for (int i = 0; i < m_record->m_Elements.GetSize(); ++i)
    {
        auto* message = static_cast<LabelTable*>(m_record->m_Elements[i]);
        if (message == nullptr)
            continue;
        message->m_Kind = LABEL_STORED;
        for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
        {
            int32_t language = 0;
            TextFontRecord* text = nullptr;
            // GetNextAssoc moves the position itself, which is why the loop has no step of its
            // own.
            message->m_TextFonts.GetNextAssoc(at, language, text);
            if (text != nullptr)
                text->m_EditState = TEXT_ITEM_UNCHANGED;
        }
    }
    EndDialog(IDCANCEL);
}

// Texts of languages that are gone are marked removed for the message manager; the language change
// rule then refills the lists when the shown language changed.
void CTextBrowserDlg::OnLanguageSettings()
{
    if (SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EDIT_LANGUAGES, MSGM_EDIT_PICK,
                   reinterpret_cast<LPARAM>(&m_languages)) != 1)
        return;
    const int remembered = m_language;
    FillLanguageList(remembered);
    // FillLanguageList has set m_language to the newly selected entry. The old value is put back
    // so that OnLanguageChange sees a difference: if language 3 was removed and the box fell back
    // to 0, comparing 0 with 3 triggers the refill.
    m_language = remembered;
    if (LabelTable* message = m_list.GetItemCount() > 0 ? FindMessage(NumberOfRow(0)) : nullptr)
    {
        for (POSITION at = message->m_TextFonts.GetStartPosition(); at != nullptr;)
        {
            int32_t language = 0;
            TextFontRecord* text = nullptr;
            message->m_TextFonts.GetNextAssoc(at, language, text);
            CMessageTextItem item;
            if (text != nullptr && !m_languages.m_Languages.Lookup(language, item))
                text->m_EditState = TEXT_ITEM_DELETED;
        }
        ShowOtherLanguages(message->m_Number);
    }
    OnLanguageChange();
}

// ---- buttons

void CTextBrowserDlg::Enable(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), enable ? TRUE : FALSE);
}

void CTextBrowserDlg::UpdateButtons()
{
    // Outside pick mode the Select button is left as it is. Callers that may be in file mode
    // follow this with ApplyFileMode.
    const bool rows = m_list.GetItemCount() > 0;
    if (m_pick == 1)
    {
        Enable({IDC_TB_REGISTER, IDC_TB_PURGE, IDC_TB_DELETE, IDC_TB_REPLACE, IDC_TB_IMPORT, IDC_TB_EXPORT},
               false);
        Enable({IDC_TB_SELECT}, ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, IDC_TB_TEXT)) > 0);
    }
    else
    {
        Enable({IDC_TB_REGISTER, IDC_TB_IMPORT}, true);
        Enable({IDC_TB_PURGE, IDC_TB_DELETE, IDC_TB_REPLACE, IDC_TB_EXPORT}, rows);
    }
    Enable({IDC_TB_FIND}, rows);
    // One conversion at a time, whichever window started it.
    Enable({IDC_TB_CONVERT}, !CTextInputReceiver::IsAnyRunning());
}

void CTextBrowserDlg::ApplyFileMode()
{
    // The number box, its spin and the message list are not named here, so the user can still
    // choose which message the text is filed under.
    Enable({IDC_TB_CAPTION_NUMBER,
            IDC_TB_LANGUAGE,
            IDC_TB_LANGUAGE_SETTINGS,
            IDC_TB_CAPTION_LANGUAGE,
            IDC_TB_CAPTION_FONT,
            IDC_TB_FONT,
            IDC_TB_WINDOWS_FONT,
            IDC_TB_WF_CAPTION_4,
            IDC_TB_WF_CAPTION_5,
            IDC_TB_WF_FACE,
            IDC_TB_WF_CAPTION_6,
            IDC_TB_WF_SIZE,
            IDC_TB_WF_CAPTION_1,
            IDC_TB_WF_CHARSET,
            IDC_TB_WF_CAPTION_7,
            IDC_TB_WF_STYLE,
            IDC_TB_WF_CAPTION_2,
            IDC_TB_WF_CHAR_SPACING,
            IDC_TB_WF_LINE_SPACING,
            IDC_TB_TEXT,
            IDC_TB_CAPTION_COLOUR,
            IDC_TB_COLOUR,
            IDC_TB_CAPTION_TEXT,
            IDC_TB_CONVERT,
            IDC_TB_REGISTER,
            IDC_TB_DELETE,
            IDC_TB_PURGE,
            IDC_TB_FIND,
            IDC_TB_REPLACE,
            IDC_TB_IMPORT,
            IDC_TB_EXPORT,
            IDC_TB_WF_CAPTION_3},
           false);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_SELECT, UiText(TXT_UI_TB_FILE_SELECT));
    Enable({IDC_TB_SELECT}, true);
    ::SetDlgItemTextA(m_hWnd, IDC_TB_SAVE, UiText(TXT_UI_TB_FILE_SAVE));
}

void CTextBrowserDlg::OnDestroy()
{
    // WM_DESTROY reaches the dialog before its child windows are destroyed, so both lists still
    // exist while their row records are released.
    m_list.DeleteRowRecords();
    m_otherList.DeleteRowRecords();
    CBaseDlg::OnDestroy();
}

void CTextBrowserDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CBaseDlg::OnShowWindow(bShow, nStatus);
    // A context value from 0 to 5 asks for the text to be focused and fully selected on opening.
    // It is set to -1 afterwards, so showing the window again leaves focus and selection alone.
    if (m_record == nullptr || m_record->m_ContextValue < 0 || m_record->m_ContextValue > 5)
        return;
    HWND textBox = ::GetDlgItem(m_hWnd, IDC_TB_TEXT);
    ::SetFocus(textBox);
    ::SendMessageA(textBox, EM_SETSEL, 0, -1);
    m_record->m_ContextValue = -1;
}

// ---- the text conversion

// One conversion at a time: 1039 waits while the launch for this window runs.
void CTextBrowserDlg::StartConversion()
{
    CString text;
    HWND textBox = ::GetDlgItem(m_hWnd, IDC_TB_TEXT);
    const int length = ::GetWindowTextLengthA(textBox);
    ::GetWindowTextA(textBox, text.GetBuffer(length + 1), length + 1);
    text.ReleaseBuffer();
    // The text and font are placed in the exchange members before the launch, which is given this
    // dialog. The Windows font is passed when its flag is 1, otherwise the panel font. If the
    // launch returns null, the button stays enabled for another try.
    m_ExchangeText = text;
    m_ExchangeFont = m_windowsFontFlag == 1 ? m_windowsFont : m_panelFont;
    if (StartCodexaInput(*this, m_windowsFontFlag == 1 ? 1 : 0) != nullptr)
        Enable({IDC_TB_CONVERT}, false);
}

// The launch's end lets 1039 start the next conversion.
LRESULT CTextBrowserDlg::OnLaunchEnded(WPARAM, LPARAM)
{
    UpdateButtons();
    return 0;
}

// The receiver takes only the answer of this window's own launch, bounded as the text box is.
BOOL CTextBrowserDlg::OnCopyData(CWnd*, COPYDATASTRUCT* pCopyDataStruct)
{
    CString text;
    // Data that Take does not accept is refused with FALSE and leaves the text box untouched.
    if (!CTextInputReceiver::Take(m_hWnd, pCopyDataStruct, text))
        return FALSE;
    ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, text);
    // A multi-line edit control sends no EN_CHANGE when its text is set by program, so the buttons
    // are updated directly instead of through OnTextChange.
    UpdateButtons();
    return TRUE;
}
