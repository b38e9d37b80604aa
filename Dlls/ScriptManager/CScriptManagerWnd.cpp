#include "CScriptManagerWnd.h"

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ExpressionCheck.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"

// clang-format off
BEGIN_MESSAGE_MAP(CScriptManagerWnd, CComponentWnd)
    ON_MESSAGE(WM_SCRIPT_GET_MODIFIED, OnGetModified)
    ON_MESSAGE(WM_SCRIPT_SET_MODIFIED, OnSetModified)
    ON_MESSAGE(WM_SCRIPT_LOCK, OnLock)
    ON_MESSAGE(WM_SCRIPT_UNLOCK, OnUnlock)
    ON_MESSAGE(WM_SCRIPT_COMPILE, OnCompile)
    ON_MESSAGE(WM_SCRIPT_COMPILE_TRIGGER_CONDITION, OnCompileTriggerCondition)
    ON_MESSAGE(WM_SCRIPT_SET_OLD_FORMAT, OnSetOldFormat)
    ON_MESSAGE(WM_SCRIPT_CHECK_TEXT, OnCheckText)
    ON_MESSAGE(WM_SCRIPT_SET_IMPORT_ANSWER, OnSetImportAnswer)
    ON_MESSAGE(WM_SCRIPT_SUSPEND_MODIFIED, OnSuspendModified)
    ON_MESSAGE(WM_SCRIPT_RESUME_MODIFIED, OnResumeModified)
END_MESSAGE_MAP()
// clang-format on

namespace
{
template <class T> T* Pointer(LPARAM value)
{
    return reinterpret_cast<T*>(value);
}
} // namespace

int CScriptManagerWnd::Initialize()
{
    if (GetSafeHwnd() != nullptr || !m_Compiler.Load())
        return 0;
    return Create(SLOT_SCRIPT_MANAGER);
}

LRESULT CScriptManagerWnd::OnGetModified(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    *Pointer<int>(lParam) = m_Modified;
    return 1;
}

LRESULT CScriptManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    if (!m_ModifiedSuspended)
        m_Modified = static_cast<int32_t>(lParam);
    return 1;
}

LRESULT CScriptManagerWnd::OnLock(WPARAM wParam, LPARAM)
{
    if (wParam == SCRIPT_LOCK_IMPORT)
        ++m_ImportLock;
    else if (wParam == SCRIPT_LOCK_HOLD)
        ++m_HoldLock;
    else
        return 0;
    return 1;
}

// Neither count goes below 0: after a stray unlock the next import's lock must still hold its
// scripts back from the project's.
LRESULT CScriptManagerWnd::OnUnlock(WPARAM wParam, LPARAM)
{
    if (wParam == SCRIPT_LOCK_IMPORT)
    {
        if (m_ImportLock > 0)
            --m_ImportLock;
        m_ImportAnswer = 0;
    }
    else if (wParam == SCRIPT_LOCK_HOLD)
    {
        if (m_HoldLock > 0)
            --m_HoldLock;
    }
    else
        return 0;
    return 1;
}

LRESULT CScriptManagerWnd::OnCompile(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    return m_Compiler.Compile(*Pointer<DataBlockRecord>(lParam), COMPILE_KIND_SCRIPT);
}

LRESULT CScriptManagerWnd::OnCompileTriggerCondition(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    return m_Compiler.Compile(*Pointer<DataBlockRecord>(lParam), COMPILE_KIND_TRIGGER_CONDITION);
}

LRESULT CScriptManagerWnd::OnSetOldFormat(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_OldFormat = *Pointer<const int>(lParam);
    return 1;
}

LRESULT CScriptManagerWnd::OnCheckText(WPARAM, LPARAM lParam)
{
    auto* script = Pointer<DataBlockRecord>(lParam);
    if (script == nullptr)
        return 0;
    int count = 0;
    const int failure = ExpressionCheck::Check(script->GetSource(), count);
    if (failure == 0)
        return m_Compiler.Compile(*script, COMPILE_KIND_SCRIPT);
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, failure, reinterpret_cast<LPARAM>(&text));
    ScriptCheckMessage message;
    if (failure == TXT_MSG_EXPRESSION_VALUE_COUNT)
        message.m_Text.Format(text, count);
    else
        message.m_Text = text;
    if (script->m_FirstWindow != nullptr)
        ::SendMessageA(script->m_FirstWindow, WM_SCRIPT_CHECK_MESSAGE, 0, reinterpret_cast<LPARAM>(&message));
    return 0;
}

LRESULT CScriptManagerWnd::OnSetImportAnswer(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_ImportAnswer = *Pointer<const int>(lParam);
    return 1;
}

LRESULT CScriptManagerWnd::OnSuspendModified(WPARAM, LPARAM)
{
    m_ModifiedSuspended = 1;
    return 1;
}

LRESULT CScriptManagerWnd::OnResumeModified(WPARAM, LPARAM)
{
    m_ModifiedSuspended = 0;
    return 1;
}
