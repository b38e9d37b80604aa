// The message text browser's work on many messages at once: delete the messages nothing uses, delete
// the selected messages or their current-language texts, find and replace in the list's texts.
#include "ObjectPages/Display/CTextBrowserDlg.h"

#include <commctrl.h>

#include <vector>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaTextBrowserIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessageTextRules.h"
#include "Records/Messages/LabelTable.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "SlotTable.h"

namespace
{
// Sends the dialog code and its record to the dialog loader and returns the dialog's answer. The
// record works both ways: the callers fill in the starting values, and OnFind and OnReplace read
// the search texts and options back from the same object.
int RunDialog(int code, void* record)
{
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code),
                                       reinterpret_cast<LPARAM>(record)));
}

MessageTextRules::SearchOptions OptionsOf(const SearchTextRecord& request)
{
    MessageTextRules::SearchOptions options;
    options.wholeWord = request.m_FirstOption != 0;
    options.matchCase = request.m_SecondOption != 0;
    return options;
}

// A row with the record the grid keeps for it.
void RemoveRow(CListGridCtrl& list, int row)
{
    // The record goes first and the item data is then set to 0, so that code running during
    // DeleteItem finds no pointer to the freed record. Rows below move up by one, so a row index
    // that the caller kept from before is stale if it lies below this one.
    delete reinterpret_cast<GridRowRecord*>(list.GetItemData(row));
    list.SetItemData(row, 0);
    list.DeleteItem(row);
}

// Takes the texts and the uses but leaves m_Number and m_Kind alone; the caller sets the kind that
// records the deletion.
void DeleteTexts(LabelTable& message)
{
    message.DeleteTextFonts();
    message.RemoveAllUsage();
}
} // namespace

RECT CTextBrowserDlg::PlaceOfDialog() const
{
    // Starts as zeros, so a failed GetWindowRect gives an empty rectangle and not stray values.
    // The result is in screen coordinates.
    RECT place = {};
    ::GetWindowRect(m_hWnd, &place);
    return place;
}

// The uses come from the message manager's export of every message with its list of uses, by number.
void CTextBrowserDlg::OnPurgeMessages()
{
    if (AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_PURGE_QUESTION), nullptr,
                          MB_YESNO | MB_ICONEXCLAMATION, 0) != IDYES)
        return;
    ConditionListRecord uses;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_EXPORT_MESSAGES, 0, reinterpret_cast<LPARAM>(&uses));
    m_busy = 1;
    for (int i = 0; i < m_record->m_Elements.GetSize(); ++i)
    {
        auto* message = static_cast<LabelTable*>(m_record->m_Elements[i]);
        if (message == nullptr || message->m_Kind == LABEL_DELETED)
            continue;
        // The old uses are dropped before the exported ones are copied in, otherwise each purge
        // would add the same uses again. A message whose number is not in the export is left with
        // an empty list and therefore counts as unused.
        message->RemoveAllUsage();
        for (int j = 0; j < uses.m_Elements.GetSize(); ++j)
        {
            const auto* known = static_cast<const LabelTable*>(uses.m_Elements[j]);
            if (known == nullptr || known->m_Number != message->m_Number)
                continue;
            // The entries are copied one by one because uses is a local record that ends with this
            // method, while the message lives on in m_record.
            for (int k = 0; k < known->m_Usage.GetSize(); ++k)
                message->m_Usage.Add(
                    std::make_unique<LabelUsageEntry>(*known->m_Usage[k]));
            break;
        }
        if (message->m_Usage.GetSize() > 0)
            continue;
        // Even a message added in this browser is marked here and not taken out of m_Elements,
        // unlike in DeleteMessage. The array keeps its length, so the index i stays right for the
        // rest of the loop.
        message->m_Kind = LABEL_DELETED;
        DeleteTexts(*message);
        m_modified = 1;
        // The row is looked up afresh for each message, since the rows removed before have shifted
        // the others. A message without a row has nothing to remove.
        const int row = RowOfNumber(message->m_Number);
        if (row >= 0)
        {
            RemoveRow(m_list, row);
        }
    }
    m_busy = 0;
    if (m_modified == 1)
        NotifyModified(1);
    // With rows left, the number and text boxes stay as they are; an emptied list has no message
    // to show, so the text box is cleared too. ApplyFileMode comes after UpdateButtons so that
    // mode 175 has the last word on the controls.
    if (m_list.GetItemCount() == 0)
    {
        UpdateButtons();
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, "");
        if (m_record->GetMode() == kFileMode)
            ApplyFileMode();
    }
}

// A message new in this browser goes at once; an older one stays as deleted for the message manager.
void CTextBrowserDlg::DeleteMessage(LabelTable& message)
{
    if (message.m_Kind == LABEL_ADDED)
    {
        // The element is found by its address, not by its number. After DeleteAt the reference
        // must be taken as dead, which is why neither this method nor OnDelete touches the message
        // again.
        for (int i = 0; i < m_record->m_Elements.GetSize(); ++i)
            if (m_record->m_Elements[i] == &message)
            {
                m_record->m_Elements.DeleteAt(i);
                break;
            }
    }
    else
    {
        message.m_Kind = LABEL_DELETED;
        message.DeleteTextFonts();
    }
    // The records hang on the rows, so they are deleted while the rows still exist; after
    // DeleteAllItems there would be no way to reach them.
    m_otherList.DeleteRowRecords();
    m_otherList.DeleteAllItems();
}

void CTextBrowserDlg::DeleteCurrentText(LabelTable& message)
{
    TextFontRecord* text = message.Item(m_language);
    if (text == nullptr)
        return;
    // An older message keeps the text record, marked as deleted, so that the deletion can still be
    // told to the message manager. In a message added here the item is simply removed; the message
    // itself stays, even when this was its last text.
    if (message.m_Kind != LABEL_ADDED)
    {
        message.m_Kind = LABEL_CHANGED;
        text->m_EditState = TEXT_ITEM_DELETED;
    }
    else
        message.RemoveItem(m_language);
}

void CTextBrowserDlg::OnDelete()
{
    m_busy = 1;
    // The selection is gathered before anything is removed, because removing rows changes both the
    // selection and the indexes that GetNextItem walks through.
    std::vector<int> rows;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0;
         row = m_list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    if (rows.empty())
    {
        // The early return has to reset m_busy itself, or the dialog would go on reporting itself
        // as busy.
        m_busy = 0;
        return;
    }
    bool yesToAll = false;
    bool deleted = false;
    int position = rows.back();
    // Works from the bottom up so that the indexes still to come stay valid: with rows 2, 5 and 7
    // selected, removing 7 leaves 2 and 5 where they were. Going down, removing 2 would turn 5
    // into 4.
    for (auto at = rows.rbegin(); at != rows.rend(); ++at)
    {
        const int row = *at;
        const int number = NumberOfRow(row);
        // Once "yes to all" has been given, this starting value stands in for the answer and the
        // question is skipped.
        int answer = CONFIRM_YES_TO_ALL;
        if (!yesToAll)
        {
            MonitorItemRecord question;
            CString text;
            text.Format("%s[%d]?%s", static_cast<LPCSTR>(MessageText(TXT_MSG_TB_DELETE_QUESTION)), number,
                        static_cast<LPCSTR>(MessageText(TXT_MSG_TB_DELETE_QUESTION_END)));
            question.m_Texts[CONFIRM_TEXT_MESSAGE] = text;
            question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_TB_DELETE_CAPTION);
            // With a single selected row there is no "all" to agree to, so that button is
            // disabled.
            question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = rows.size() == 1 ? CONFIRM_DISABLED : 0;
            answer = RunDialog(DLG_CONFIRMATION, &question);
        }
        // Cancel ends the loop but takes nothing back: the rows handled before it stay deleted.
        if (answer == IDCANCEL)
        {
            SelectRow(-1);
            break;
        }
        if (answer == CONFIRM_YES_TO_ALL)
            yesToAll = true;
        LabelTable* message = FindMessage(number);
        if (message == nullptr)
            continue;
        // A message with recorded uses is refused whatever the answer was, so "yes to all" does
        // not get past this check. The loop then goes on with the next row.
        if (message->m_Usage.GetSize() > 0)
        {
            AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_MESSAGE_IN_USE), nullptr, MB_OK | MB_ICONERROR,
                              0);
            continue;
        }
        // No does not mean "keep": it deletes just the text in the current language, while yes and
        // "yes to all" delete the message with all its languages. The row goes in both cases, as
        // the list shows the current language.
        if (answer == IDNO)
            DeleteCurrentText(*message);
        else
            DeleteMessage(*message);
        RemoveRow(m_list, row);
        m_modified = 1;
        deleted = true;
        position = row;
    }
    // Position is the topmost row removed, where the next row has now moved up. If it was the end
    // of the list, the new last row is taken: with 5 rows left, position 5 becomes 4. An empty
    // list gives -1.
    if (position >= m_list.GetItemCount())
        position = m_list.GetItemCount() - 1;
    SelectRow(position);
    const int number = NumberOfRow(position);
    TextFontRecord* text = number != 0 ? TextOf(number) : nullptr;
    if (text != nullptr)
    {
        SetNumberBox(number);
        ShowText(*text);
    }
    else
        ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, "");
    NotifyModified(deleted ? 1 : 0);
    m_list.Invalidate();
    UpdateButtons();
    if (m_record->GetMode() == kFileMode)
        ApplyFileMode();
    m_busy = 0;
}

void CTextBrowserDlg::OnFind()
{
    SearchTextRecord request;
    request.m_WindowRect = PlaceOfDialog();
    request.m_KeepPosition = 1;
    int answer = RunDialog(DLG_SEARCH_TEXT, &request);
    // Row starts at -1 with newRow set, so the first turn of the loop steps to row 0.
    int row = -1;
    int lastFound = -1;
    int position = 0;
    bool passMatched = false;
    bool newRow = true;
    while (answer == kSearchNextAnswer)
    {
        // Read again on each turn, because the engineer can change the search text and the options
        // each time the dialog comes back.
        const MessageTextRules::SearchOptions options = OptionsOf(request);
        if (newRow)
        {
            ++row;
            position = 0;
            if (row >= m_list.GetItemCount())
            {
                // A whole pass without a match ends the search, which covers an empty list as
                // well. If the pass did match, the search wraps to row 0 and passMatched starts
                // afresh, so the loop cannot circle for ever on a text that no longer occurs.
                if (!passMatched)
                {
                    ::SendMessageA(m_list.GetSafeHwnd(), LVM_SETSELECTIONMARK, 0, 1);
                    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_NOT_FOUND), nullptr,
                                      MB_OK | MB_ICONERROR, 0);
                    break;
                }
                row = 0;
                passMatched = false;
            }
            newRow = false;
        }
        const CString text = m_list.GetRowRecordText(row);
        const int found = MessageTextRules::FindMatch(text, position, request.m_SearchText, options);
        if (found < 0)
        {
            // The next row is tried without asking; the dialog returns after a match, not after
            // each row.
            newRow = true;
            continue;
        }
        m_list.EnsureVisible(row, FALSE);
        // The old highlight is cleared before the new one is set. The order matters when the
        // second match lies in the same row, which would otherwise end up deselected.
        if (lastFound >= 0)
            m_list.SetItemState(lastFound, 0, LVIS_SELECTED);
        m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        lastFound = row;
        passMatched = true;
        // The next search starts behind this match: found at 4 with a search text of 3 characters,
        // it goes on at 7 in the same row.
        position = found + request.m_SearchText.GetLength();
        answer = RunDialog(DLG_SEARCH_TEXT, &request);
    }
    RefillList();
}

// The row shows the new display text; the message keeps it as its stored text.
void CTextBrowserDlg::ReplaceInRow(int row, CString& shown, int position, int findLength,
                                   const CString& replacement)
{
    // Shown is changed in place so that OnReplace goes on searching in the new text. In "Pump
    // off", position 5 and length 3 with the replacement "on" give "Pump on".
    shown = shown.Left(position) + replacement + shown.Mid(position + findLength);
    m_list.SetItemText(row, 3, shown);
    // The row's record text has to follow the visible column, since find and replace search the
    // record text and not the column.
    m_list.SetRowRecordText(row, shown);
    LabelTable* message = FindMessage(NumberOfRow(row));
    TextFontRecord* text = message != nullptr ? message->Item(m_language) : nullptr;
    if (text == nullptr)
        return;
    text->m_Text = MessageTextRules::FromDisplayText(shown, static_cast<UINT>(CodePageOfText(*text)));
    ::SetDlgItemTextA(m_hWnd, IDC_TB_TEXT, text->m_Text);
    MarkChanged(*message);
    MarkChanged(*text);
    NotifyModified(1);
    m_modified = 1;
}

void CTextBrowserDlg::OnReplace()
{
    SearchTextRecord request;
    if (RunDialog(DLG_REPLACE_TEXT, &request) != IDOK)
    {
        RefillList();
        return;
    }
    const MessageTextRules::SearchOptions options = OptionsOf(request);
    const int findLength = request.m_SearchText.GetLength();
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_TB_REPLACE_CAPTION);
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = MessageText(TXT_MSG_TB_REPLACE_QUESTION);
    const RECT place = PlaceOfDialog();
    // A window on a monitor left of or above the main one has negative coordinates; the cast keeps
    // their bits in the unsigned fields.
    question.m_WindowRectangle = {static_cast<uint32_t>(place.left), static_cast<uint32_t>(place.top),
                                  static_cast<uint32_t>(place.right), static_cast<uint32_t>(place.bottom)};
    question.m_UsePosition = 1;
    bool yesToAll = false;
    bool anyMatch = false;
    int lastFound = -1;
    bool cancelled = false;
    for (int row = 0; row < m_list.GetItemCount() && !cancelled; ++row)
    {
        CString shown = m_list.GetRowRecordText(row);
        int position = 0;
        for (;;)
        {
            const int found = MessageTextRules::FindMatch(shown, position, request.m_SearchText, options);
            if (found < 0)
                break;
            // Set for a match, not for a replacement, so the "not found" message stays away when
            // the engineer answers no to each match.
            anyMatch = true;
            m_list.EnsureVisible(row, FALSE);
            if (lastFound >= 0)
                m_list.SetItemState(lastFound, 0, LVIS_SELECTED);
            m_list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            lastFound = row;
            const int answer = yesToAll ? CONFIRM_YES_TO_ALL : RunDialog(DLG_CONFIRMATION, &question);
            if (answer == IDCANCEL)
            {
                // The break leaves just the inner loop; the flag stops the row loop. Replacements
                // already made are kept.
                cancelled = true;
                break;
            }
            if (answer == IDNO)
            {
                position = found + findLength;
                continue;
            }
            if (answer == CONFIRM_YES_TO_ALL)
                yesToAll = true;
            ReplaceInRow(row, shown, found, findLength, request.m_SecondText);
            // Goes on behind the inserted text, so the replacement is not searched itself.
            // Replacing "a" by "aa" at 0 continues at 2; starting again at 0 would find the new
            // "a" without end.
            position = found + request.m_SecondText.GetLength();
        }
    }
    if (!anyMatch)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_NOT_FOUND), nullptr, MB_OK | MB_ICONERROR, 0);
    RefillList();
}
