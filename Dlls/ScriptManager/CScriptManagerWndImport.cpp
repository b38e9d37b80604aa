// Scripts of another project: a pending script is taken over when the first pasted object that uses
// it registers, and a number the project already holds is settled once with the user.
#include "CScriptManagerWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr LRESULT CONFIRM_YES_TO_ALL = 1005;
constexpr LRESULT CONFIRM_YES = 6;
constexpr LRESULT CONFIRM_NO = 7;
constexpr LRESULT CONFIRM_KEEP_ALL = 2;

CString MessageText(int number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

void CScriptManagerWnd::TakeOver(uint32_t& number)
{
    const uint32_t given = number;
    if (m_HoldLock >= 1 || m_ImportLock <= 0 || m_Pending.Find(given) == nullptr)
        return;
    if (m_Scripts.Find(given) == nullptr)
    {
        ScriptItemRecord* script = m_Pending.Release(given);
        m_Scripts.Adopt(given, script);
        PutInPlace(*script);
        return;
    }
    if (ResolveClash(number))
    {
        const ScriptItemRecord* pending = m_Pending.Find(given);
        ScriptItemRecord* stored = m_Scripts.Find(number);
        if (pending != nullptr)
            PutInPlace(stored != nullptr ? stored->AssignWithUses(*pending)
                                         : m_Scripts.Store(number, *pending));
    }
    // The pending script of the number first given goes, whatever number the object keeps.
    m_Pending.Remove(given);
}

// A script that joins the table: its references take the project's address texts, it is compiled and
// its addresses are registered.
void CScriptManagerWnd::PutInPlace(ScriptItemRecord& script)
{
    RefreshAfterTakeOver(script);
    RegisterAddresses(script);
    SetModified(1);
}

// True when the pending script overwrites the stored one; number may change to the one the user chose.
bool CScriptManagerWnd::ResolveClash(uint32_t& number)
{
    uint32_t mapped = 0;
    if (m_ImportAnswer == SCRIPT_IMPORT_KEEP_ALL)
        return false;
    if (m_Renumbering.Lookup(number, mapped))
    {
        number = mapped;
        return true;
    }
    if (m_ImportAnswer == SCRIPT_IMPORT_ASK)
        return AskAboutClash(number);
    return true;
}

bool CScriptManagerWnd::AskAboutClash(uint32_t& number)
{
    CString numberText;
    numberText.Format("%d", static_cast<int>(number));
    MonitorItemRecord question;
    question.m_Texts[0].Format(MessageText(TXT_MSG_NUMBER_CLASH_FORMAT),
                               static_cast<LPCSTR>(MessageText(TXT_MSG_SCRIPT_NUMBER_TAKEN)),
                               static_cast<LPCSTR>(numberText),
                               static_cast<LPCSTR>(MessageText(TXT_MSG_SCRIPT_OVERWRITE)));
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                      reinterpret_cast<LPARAM>(&question));
    if (answer == CONFIRM_YES_TO_ALL)
    {
        m_ImportAnswer = SCRIPT_IMPORT_OVERWRITE_ALL;
        return true;
    }
    if (answer == CONFIRM_YES)
    {
        m_Renumbering[number] = number;
        return true;
    }
    if (answer == CONFIRM_KEEP_ALL)
        m_ImportAnswer = SCRIPT_IMPORT_KEEP_ALL;
    if (answer != CONFIRM_NO)
        return false;
    // The user makes the pending script a new one under a number of their choice in the browser; a
    // cancelled browser leaves the number as it was.
    DataBlockRecord choice;
    choice.m_ScriptNumber = number;
    choice.m_SourceText = m_Pending.Find(number)->m_SourceText;
    m_NumberBeingRenumbered = number;
    OnBrowse(SCRIPT_BROWSE_NEW_NUMBER, reinterpret_cast<LPARAM>(&choice));
    m_NumberBeingRenumbered = 0;
    m_Renumbering[number] = choice.m_ScriptNumber;
    number = choice.m_ScriptNumber;
    return false;
}
