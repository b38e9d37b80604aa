#include "Scripts/ScriptNumberSteps.h"

#include <cstdlib>

#include "CString.h"
#include "CWnd.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"

ScriptNumberSteps::ScriptNumberSteps(CWnd& host, const ScriptFieldIds& ids, uint32_t editorFlag)
    : m_host(host), m_ids(ids), m_editorFlag(editorFlag)
{
}

bool ScriptNumberSteps::IsScriptNumber(int number)
{
    return number >= kFirstScript && static_cast<unsigned>(number) <= static_cast<unsigned>(kLastScript);
}

bool ScriptNumberSteps::LoadScript(int number, DataBlockRecord& script)
{
    script.m_ScriptNumber = static_cast<uint32_t>(number);
    return SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_SCRIPT, 0, reinterpret_cast<LPARAM>(&script)) != 0;
}

void ScriptNumberSteps::Open(int stored)
{
    HWND window = m_host.GetSafeHwnd();
    CString number;
    number.Format("%d", stored == 0 ? kFirstScript : stored);
    // the change notice shows the script of the number
    ::SetDlgItemTextA(window, m_ids.number, number);
    ::SendDlgItemMessageA(window, m_ids.number, EM_LIMITTEXT, kNumberLength, 0);
    ShowKnown(stored);
}

void ScriptNumberSteps::ShowKnown(int number)
{
    DataBlockRecord script;
    if (LoadScript(number, script))
        ShowScript(script, true);
}

int ScriptNumberSteps::TypedNumber() const
{
    return std::atoi(GeneralPageSteps::TextOf(m_host, m_ids.number));
}

void ScriptNumberSteps::ShowScript(const DataBlockRecord& script, bool withNumber)
{
    HWND window = m_host.GetSafeHwnd();
    if (withNumber)
    {
        CString number;
        number.Format("%d", static_cast<int>(script.m_ScriptNumber));
        ::SetDlgItemTextA(window, m_ids.number, number);
    }
    ::SetDlgItemTextA(window, m_ids.name, script.m_Name);
    ::SetDlgItemTextA(window, m_ids.text, script.m_SourceText);
}

void ScriptNumberSteps::OnNumberChange()
{
    const int number = TypedNumber();
    DataBlockRecord script;
    if (number != 0 && LoadScript(number, script))
        ShowScript(script, false);
    else
    {
        ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.name, "");
        ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.text, "");
    }
}

void ScriptNumberSteps::OnSpin(int delta)
{
    int number = TypedNumber() - delta;
    if (static_cast<unsigned>(number) > static_cast<unsigned>(kLastScript))
        number = kLastScript;
    if (number == 0)
        number = kFirstScript;
    CString text;
    text.Format("%d", number);
    ::SetDlgItemTextA(m_host.GetSafeHwnd(), m_ids.number, text);
}

bool ScriptNumberSteps::Choose(int start, int& chosen)
{
    DataBlockRecord script;
    script.m_ScriptNumber = static_cast<uint32_t>(start);
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_BROWSE, SCRIPT_BROWSE_PRESELECT,
                   reinterpret_cast<LPARAM>(&script)) != SCRIPT_BROWSER_CHOSEN)
        return false;
    chosen = static_cast<int>(script.m_ScriptNumber);
    ShowScript(script, true);
    return true;
}

bool ScriptNumberSteps::IsEditorClick(const MSG& message) const
{
    return message.message == WM_LBUTTONDBLCLK && message.hwnd != nullptr &&
           message.hwnd == ::GetDlgItem(m_host.GetSafeHwnd(), m_ids.text);
}

void ScriptNumberSteps::Edit()
{
    DataBlockRecord script;
    const int number = TypedNumber();
    const bool known = LoadScript(number, script);
    if (!known)
    {
        script = DataBlockRecord();
        script.m_ScriptNumber = static_cast<uint32_t>(number);
    }
    script.m_StateFlags = m_editorFlag;
    if (SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, known ? SCRIPT_EDIT_CHANGE : SCRIPT_EDIT_NEW,
                   reinterpret_cast<LPARAM>(&script)) == 1)
        ShowScript(script, true);
}

void ScriptNumberSteps::Refuse(const CString& text, UINT boxType)
{
    AfxShowMessageBox(m_host.GetSafeHwnd(), text, nullptr, boxType, 0);
    ::SetFocus(::GetDlgItem(m_host.GetSafeHwnd(), m_ids.number));
}

bool ScriptNumberSteps::Check(UINT boxType, int& number)
{
    number = TypedNumber();
    CString text;
    if (!IsScriptNumber(number))
    {
        text.Format(MessageText(TXT_MSG_OBJLIST_SCRIPT_NUMBER_RANGE), kFirstScript, kLastScript);
        Refuse(text, boxType);
        return false;
    }
    DataBlockRecord script;
    if (!LoadScript(number, script))
    {
        text.Format(MessageText(TXT_MSG_PROJECT_SCRIPT_MISSING), number);
        Refuse(text, boxType);
        return false;
    }
    return true;
}
