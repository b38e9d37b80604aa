/*
 * Edits the script number of one command record, with the script manager supplying name and source
 * text. The typed number is the working state: the change notice, the spin, the browser and the
 * script editor start from it, and scripts travel in a DataBlockRecord passed by slot message.
 * Setting the number field raises the change notice again, so OnNumberChange refreshes only the
 * other fields. OnOK stores the number and closes only if it is in range and the manager finds its
 * script. With a null record the handlers leave everything to the base class.
 */
#include "CScriptCommandOperationDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "Contracts/ResourceLibrary/SevaCommandDialogIds.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kHelpContext = 204674;
constexpr int kNameLength = 20;
// Five characters are enough for the highest number, 32000.
constexpr int kNumberLength = 5;
constexpr int kFirstScript = 1;
constexpr int kLastScript = 32000;

// Numbers are compared unsigned, so a negative one is out of range too.
bool IsScriptNumber(int number)
{
    return number >= kFirstScript && static_cast<unsigned>(number) <= static_cast<unsigned>(kLastScript);
}
} // namespace

CScriptCommandOperationDlg::CScriptCommandOperationDlg(ScriptCommandRecord* record, CWnd*)
    : COperationDlg(IDD_SEVA_SCRIPT_COMMAND_OPERATION, kHelpContext, TXT_UI_SCRIPT_OPERATION_TITLE,
                    IDC_OPERATION_NOTE),
      m_record(record)
{
}

// The number goes into the record first because it is the key of the request; the manager answers
// through the same record. A result of false means the other fields must not be relied on.
bool CScriptCommandOperationDlg::LoadScript(int number, DataBlockRecord& script)
{
    script.m_ScriptNumber = static_cast<uint32_t>(number);
    return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, reinterpret_cast<LPARAM>(&script)) != 0;
}

int CScriptCommandOperationDlg::TypedNumber()
{
    // An empty or non-numeric field gives 0, which no script uses, and "12ab" gives 12 because
    // atoi stops at the first non-digit.
    return std::atoi(GeneralPageSteps::TextOf(*this, IDC_SCRIPTOP_NUMBER));
}

// withNumber must stay false when the call comes from the number's own change notice. Rewriting
// the field there would raise the notice again and disturb the text while the user is still
// typing.
void CScriptCommandOperationDlg::ShowScript(const DataBlockRecord& script, bool withNumber)
{
    if (withNumber)
    {
        CString number;
        number.Format("%d", static_cast<int>(script.m_ScriptNumber));
        ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NUMBER, number);
    }
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_SCRIPT_NAME, script.m_Name);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_TEXT, script.m_SourceText);
}

BOOL CScriptCommandOperationDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NAME, m_record->m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRIPTOP_NAME, EM_LIMITTEXT, kNameLength, 0);
    // A stored 0 means no script was chosen yet, so the field starts at 1.
    const int stored = m_record->ScriptNumber();
    CString number;
    number.Format("%d", stored == 0 ? kFirstScript : stored);
    // the change notice shows the script of the number
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NUMBER, number);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRIPTOP_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ShowButtons();
    DataBlockRecord script;
    if (LoadScript(stored, script))
        ShowScript(script, true);
    return TRUE;
}

void CScriptCommandOperationDlg::OnNumberChange()
{
    // Runs after each edit of the field, so half-typed numbers arrive here too. Typing 120 looks
    // up 1, 12 and 120 in turn; a number without a script, or 0, just blanks name and text without
    // a message.
    const int number = TypedNumber();
    DataBlockRecord script;
    if (number != 0 && LoadScript(number, script))
        ShowScript(script, false);
    else
    {
        ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_SCRIPT_NAME, "");
        ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_TEXT, "");
    }
}

bool CScriptCommandOperationDlg::OnControl(int id, int code)
{
    // The number field can send its change notice while there is no record to work on, so this
    // check comes first.
    if (m_record == nullptr)
        return false;
    if (id == IDC_SCRIPTOP_NUMBER && code == EN_CHANGE)
        OnNumberChange();
    else if (id == IDC_SCRIPTOP_CHOOSE && code == BN_CLICKED)
        ChooseScript();
    else
        return false;
    return true;
}

// The spin steps the typed number and keeps it within 1 to 32000; its own move is suppressed.
BOOL CScriptCommandOperationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_record == nullptr || header == nullptr || header->idFrom != IDC_SCRIPTOP_NUMBER_SPIN ||
        header->code != UDN_DELTAPOS)
        return COperationDlg::OnNotify(wParam, lParam, pResult);
    const auto& step = *reinterpret_cast<const NMUPDOWN*>(lParam);
    // The delta is subtracted: from 5, a delta of 1 gives 4 and a delta of -1 gives 6. At the
    // ends, 32001 falls back to 32000 and 0 goes up to 1.
    int number = TypedNumber() - step.iDelta;
    if (static_cast<unsigned>(number) > static_cast<unsigned>(kLastScript))
        number = kLastScript;
    if (number == 0)
        number = kFirstScript;
    CString text;
    text.Format("%d", number);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRIPTOP_NUMBER, text);
    if (pResult != nullptr)
        *pResult = 1;
    return TRUE;
}

void CScriptCommandOperationDlg::ChooseScript()
{
    DataBlockRecord script;
    // The typed number tells the browser which script to preselect. An answer other than chosen
    // leaves the record and the fields as they were.
    script.m_ScriptNumber = static_cast<uint32_t>(TypedNumber());
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, SCRIPT_BROWSE_PRESELECT,
                   reinterpret_cast<LPARAM>(&script)) != SCRIPT_BROWSER_CHOSEN)
        return;
    m_record->ScriptNumber() = static_cast<int32_t>(script.m_ScriptNumber);
    ShowScript(script, true);
}

// A double click on the text edits the script of the typed number, or makes a new one.
BOOL CScriptCommandOperationDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_LBUTTONDBLCLK && m_record != nullptr &&
        pMsg->hwnd == ::GetDlgItem(m_hWnd, IDC_SCRIPTOP_TEXT))
    {
        // Returning TRUE afterwards consumes the double click, so the text control does not act on
        // it as well.
        EditScript();
        return TRUE;
    }
    return COperationDlg::PreTranslateMessage(pMsg);
}

void CScriptCommandOperationDlg::EditScript()
{
    DataBlockRecord script;
    const int number = TypedNumber();
    const bool known = LoadScript(number, script);
    if (!known)
    {
        // A failed lookup may have left traces in the record, so a new script starts from a fresh
        // one that carries only the typed number.
        script = DataBlockRecord();
        script.m_ScriptNumber = static_cast<uint32_t>(number);
    }
    // Set after both branches, since the reset above would wipe it and a loaded script brings its
    // own flags.
    script.m_StateFlags = SCRIPT_STATE_EDIT_9;
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, known ? SCRIPT_EDIT_CHANGE : SCRIPT_EDIT_NEW,
                   reinterpret_cast<LPARAM>(&script)) == 1)
        ShowScript(script, true);
}

void CScriptCommandOperationDlg::OnOK()
{
    if (m_record == nullptr)
        return COperationDlg::OnOK();
    m_record->m_KindName = GeneralPageSteps::TextOf(*this, IDC_SCRIPTOP_NAME);
    const int number = TypedNumber();
    CString text;
    // Range first, existence second: 0 or 40000 gets the range message with 1 and 32000 filled in,
    // while 500 without a script gets the missing message. Both put the focus back on the number
    // and keep the dialog open.
    if (!IsScriptNumber(number))
    {
        text.Format(MessageText(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE), kFirstScript, kLastScript);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_SCRIPTOP_NUMBER));
        return;
    }
    DataBlockRecord script;
    if (!LoadScript(number, script))
    {
        text.Format(MessageText(TXT_MSG_PROJECT_SCRIPT_MISSING), number);
        AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, IDC_SCRIPTOP_NUMBER));
        return;
    }
    // Reached only after both checks, so a refused number never gets from here into the record.
    m_record->ScriptNumber() = number;
    COperationDlg::OnOK();
}
