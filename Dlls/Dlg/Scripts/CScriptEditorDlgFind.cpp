// Find and Replace in the script editor: the find (24), replace (25) and confirmation (11) dialogs
// only collect the options and answers; the editor searches its own text.
#include "Scripts/CScriptEditorDlg.h"

#include <vector>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLibrary/SearchTextRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Scripts/ScriptTextSearch.h"
#include "SlotTable.h"

namespace
{
// Searches the script text for the options the dialogs return, and selects or replaces the
// matches. Both methods step through the candidates of ScriptTextSearch::NextCandidate; one that
// does not count as a match only moves the starting point on. Find walks a list of lines taken
// once at the start, and runs its dialog again after each hit. Replace works on the whole text as
// one string, which it changes together with the control so that positions stay valid in both.
constexpr int kReplaceStart = 1;

// The record is passed by address, and the callers read the options the dialog left in it.
LRESULT RunDialog(int code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, static_cast<WPARAM>(code),
                      reinterpret_cast<LPARAM>(record));
}

void PutWindowRect(HWND window, RECT& rect)
{
    ::GetWindowRect(window, &rect);
}
} // namespace

void CScriptEditorDlg::Find()
{
    SearchTextRecord request;
    PutWindowRect(m_hWnd, request.m_WindowRect);
    request.m_KeepPosition = 1;
    LRESULT answer = RunDialog(DLG_SEARCH_TEXT, &request);
    if (answer != kSearchNextAnswer)
        return;
    long selectionStart = 0;
    long selectionEnd = 0;
    m_Text.GetSel(selectionStart, selectionEnd);
    const bool inSelection = selectionStart != selectionEnd;
    std::vector<CString> lines;
    if (inSelection)
    {
        // Positions from the control are used as offsets into GetText here, so both have to count
        // line breaks alike.
        const CString whole = m_Text.GetText();
        lines = ScriptTextSearch::SelectionPieces(whole.Mid(selectionStart, selectionEnd - selectionStart));
    }
    else
        for (int i = 0; i < m_Text.LineCount(); ++i)
            lines.push_back(m_Text.LineText(i));
    int index = -1;
    int from = 0;
    bool needLine = true;
    bool foundSinceWrap = false;
    while (answer == kSearchNextAnswer)
    {
        // The mode is read on each pass, because the dialog may have changed the options since the
        // last hit.
        const int mode = ScriptTextSearch::ModeOf(request);
        if (needLine)
        {
            ++index;
            if (index >= static_cast<int>(lines.size()))
            {
                // Running past the last line starts again at the top if something was found since
                // the last wrap; otherwise the search ends with the message. With a single match,
                // each further search wraps and selects it again. If the search text is changed to
                // one that does not occur, the rest of the lines and one more full round are
                // searched before the message.
                if (!foundSinceWrap)
                {
                    const long end = static_cast<long>(m_Text.GetText().GetLength());
                    m_Text.SetSel(end, end);
                    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_NOT_FOUND), nullptr, MB_OK | MB_ICONSTOP, 0);
                    return;
                }
                index = 0;
                foundSinceWrap = false;
            }
            from = 0;
            needLine = false;
        }
        const CString& line = lines[static_cast<size_t>(index)];
        const ScriptTextSearch::Candidate candidate =
            ScriptTextSearch::NextCandidate(line, from, request.m_SearchText, mode);
        if (candidate.position < 0)
        {
            needLine = true;
            continue;
        }
        // The next search starts behind this candidate, match or not, so overlapping hits are
        // skipped: after "aa" at 0 in "aaa" it goes on at 2.
        from = candidate.position + request.m_SearchText.GetLength();
        if (!candidate.match)
            continue;
        // Candidates are positions within one line, while SetSel needs a position in the whole
        // text.
        const long at = inSelection ? ScriptTextSearch::SelectionPosition(selectionStart, lines, index, candidate.position)
                                    : ScriptTextSearch::WholeTextPosition(lines, index, candidate.position);
        m_Text.SetSel(at, at + request.m_SearchText.GetLength());
        foundSinceWrap = true;
        // The same request is passed again, so the search text and options carry over; an answer
        // other than "next" ends the loop.
        answer = RunDialog(DLG_SEARCH_TEXT, &request);
    }
}

// With a selection only matches that start inside it are replaced; its end follows each replacement
// by the difference in length, and only a replacement moves it.
void CScriptEditorDlg::Replace()
{
    // The range is kept in variables because showing each match changes the control's own
    // selection.
    long selectionStart = 0;
    long selectionEnd = 0;
    m_Text.GetSel(selectionStart, selectionEnd);
    const bool inSelection = selectionStart != selectionEnd;
    SearchTextRecord request;
    PutWindowRect(m_hWnd, request.m_WindowRect);
    if (RunDialog(DLG_REPLACE_TEXT, &request) != kReplaceStart)
        return;
    // Unlike in Find, the options are fixed for the whole run.
    const int mode = ScriptTextSearch::ModeOf(request);
    const CString find = request.m_SearchText;
    const CString replacement = request.m_SecondText;
    MonitorItemRecord question;
    question.m_Texts[CONFIRM_TEXT_MESSAGE] = MessageText(TXT_MSG_TB_REPLACE_QUESTION);
    question.m_Texts[CONFIRM_TEXT_TITLE] = MessageText(TXT_MSG_TB_REPLACE_CAPTION);
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    question.m_WindowRectangle = {static_cast<uint32_t>(window.left), static_cast<uint32_t>(window.top),
                                  static_cast<uint32_t>(window.right), static_cast<uint32_t>(window.bottom)};
    question.m_UsePosition = 1;
    LRESULT answer = 0;
    bool matched = false;
    CString text = m_Text.GetText();
    int from = 0;
    for (;;)
    {
        const ScriptTextSearch::Candidate candidate = ScriptTextSearch::NextCandidate(text, from, find, mode);
        if (candidate.position < 0)
            break;
        const int at = candidate.position;
        from = at + find.GetLength();
        if (!candidate.match)
            continue;
        // Set before the selection test, so a match outside the selection also keeps the "not
        // found" message away.
        matched = true;
        if (inSelection && (at < selectionStart || at >= selectionEnd))
            continue;
        m_Text.SetSel(at, at + find.GetLength());
        // Once the answer is "yes to all" it stays, and the remaining matches are replaced without
        // asking.
        if (answer != CONFIRM_YES_TO_ALL)
            answer = RunDialog(DLG_CONFIRMATION, &question);
        // Cancel ends the run but keeps the replacements already made; any other answer skips this
        // match and goes on.
        if (answer == IDYES || answer == CONFIRM_YES_TO_ALL)
        {
            text = text.Left(at) + replacement + text.Mid(at + find.GetLength());
            m_Text.SetWindowText(text);
            // The search goes on behind the inserted text, so replacing "a" with "aa" at 4
            // continues at 6 and does not find its own result.
            from = at + replacement.GetLength();
            // With a selection from 10 to 20, replacing "ab" with "abcd" moves the end to 22, so
            // the same original text stays covered.
            if (inSelection)
                selectionEnd += replacement.GetLength() - find.GetLength();
        }
        else if (answer == IDCANCEL)
            return;
    }
    if (!matched)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_TB_NOT_FOUND), nullptr, MB_OK | MB_ICONSTOP, 0);
}
