#include "CScriptManagerWnd.h"

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "ExpressionCheck.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "MessageParam.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptItemList.h"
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
    ON_MESSAGE(WM_SCRIPT_ALL_COMPILED, OnAllCompiled)
    ON_MESSAGE(WM_SCRIPT_COMPILE_ALL, OnCompileAll)
    ON_MESSAGE(WM_SCRIPT_GET_FLAG, OnGetFlag)
    ON_MESSAGE(WM_SCRIPT_GET_NAME, OnGetName)
    ON_MESSAGE(WM_SCRIPT_GET_ALL, OnGetAll)
    ON_MESSAGE(WM_SCRIPT_LOAD_FILE, OnLoadFile)
    ON_MESSAGE(WM_SCRIPT_SAVE_FILE, OnSaveFile)
    ON_MESSAGE(WM_SCRIPT_EDIT, OnEdit)
    ON_MESSAGE(WM_SCRIPT_BROWSE, OnBrowse)
    ON_MESSAGE(WM_SCRIPT_REGISTER_USE, OnRegisterUse)
    ON_MESSAGE(WM_SCRIPT_REMOVE_USE, OnRemoveUse)
    ON_MESSAGE(WM_SCRIPT_RELEASE_USE, OnRemoveUse)
    ON_MESSAGE(WM_SCRIPT_REGISTER_OBJECT, OnRegisterObject)
    ON_MESSAGE(WM_SCRIPT_UNREGISTER_OBJECT, OnUnregisterObject)
    ON_MESSAGE(WM_SCRIPT_UPDATE_OBJECT_USES, OnUpdateObjectUses)
    ON_MESSAGE(WM_SCRIPT_COUNT_SCREEN_USES, OnCountScreenUses)
    ON_MESSAGE(WM_SCRIPT_CLEAR_USES, OnClearUses)
    ON_MESSAGE(WM_SCRIPT_GET_USES, OnGetUses)
    ON_MESSAGE(WM_SCRIPT_GET_SCRIPT, OnGetScript)
    ON_MESSAGE(WM_SCRIPT_REMAP_ADDRESSES, OnRemapAddresses)
    ON_MESSAGE(WM_SCRIPT_REREGISTER_ADDRESSES, OnReregisterAddresses)
    ON_MESSAGE(WM_SCRIPT_COUNT_WORDS, OnCountWords)
    ON_MESSAGE(WM_SCRIPT_COLLECT_ADDRESSES, OnCollectAddresses)
    ON_MESSAGE(WM_SCRIPT_GET_ADDRESS_COUNT, OnGetAddressCount)
END_MESSAGE_MAP()
// clang-format on

CScriptManagerWnd::CScriptManagerWnd(const ScriptManagerSeries& series) : m_Series(series) {}

CScriptManagerWnd::~CScriptManagerWnd() = default;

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
    *ParamAs<int>(lParam) = m_Modified;
    return 1;
}

LRESULT CScriptManagerWnd::OnSetModified(WPARAM, LPARAM lParam)
{
    SetModified(static_cast<int32_t>(lParam));
    return 1;
}

void CScriptManagerWnd::SetModified(int32_t value)
{
    if (!m_ModifiedSuspended)
        m_Modified = value;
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
        m_Pending.RemoveAll();
        m_Renumbering.RemoveAll();
        m_ImportAnswer = SCRIPT_IMPORT_ASK;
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
    return m_Compiler.Compile(*ParamAs<DataBlockRecord>(lParam), COMPILE_KIND_SCRIPT);
}

LRESULT CScriptManagerWnd::OnCompileTriggerCondition(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    return m_Compiler.Compile(*ParamAs<DataBlockRecord>(lParam), COMPILE_KIND_TRIGGER_CONDITION);
}

LRESULT CScriptManagerWnd::OnSetOldFormat(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    m_OldFormat = *ParamAs<const int>(lParam);
    return 1;
}

LRESULT CScriptManagerWnd::OnCheckText(WPARAM, LPARAM lParam)
{
    auto* script = ParamAs<DataBlockRecord>(lParam);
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
    m_ImportAnswer = *ParamAs<const int>(lParam);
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

int CScriptManagerWnd::CompileOwn(DataBlockRecord& script) const
{
    const int answer = m_Compiler.Compile(script, COMPILE_KIND_SCRIPT);
    if (answer == 1)
        script.SetCompiledFlag(1);
    return answer;
}

LRESULT CScriptManagerWnd::OnAllCompiled(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    int all = 1;
    for (uint32_t number : m_Scripts.Numbers())
        if (m_Scripts.Find(number)->GetCompiledFlag() == 0)
            all = 0;
    *ParamAs<int>(lParam) = all;
    return 1;
}

LRESULT CScriptManagerWnd::OnCompileAll(WPARAM, LPARAM)
{
    if (!m_Series.keepsAddressList)
        return 0;
    for (uint32_t number : m_Scripts.Numbers())
        CompileOwn(*m_Scripts.Find(number));
    return 1;
}

LRESULT CScriptManagerWnd::OnGetFlag(WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    const ScriptItemRecord* script = m_Scripts.Find(static_cast<uint32_t>(wParam));
    *ParamAs<int>(lParam) = script != nullptr && script->GetCompiledFlag() == 1 ? 1 : 0;
    return 1;
}

LRESULT CScriptManagerWnd::OnGetName(WPARAM wParam, LPARAM lParam)
{
    const ScriptItemRecord* script = m_Scripts.Find(static_cast<uint32_t>(wParam));
    if (script == nullptr || lParam == 0)
        return 0;
    *ParamAs<CString>(lParam) = script->m_Name;
    return 1;
}

LRESULT CScriptManagerWnd::OnGetAll(WPARAM, LPARAM lParam)
{
    auto* list = ParamAs<ScriptItemList>(lParam);
    if (list == nullptr)
        return 0;
    for (uint32_t number : m_Scripts.Numbers())
        list->Add(TakeOwnership(new ScriptItemRecord(*m_Scripts.Find(number))));
    return 1;
}
