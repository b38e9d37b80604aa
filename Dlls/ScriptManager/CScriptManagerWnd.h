// The script manager's service window in SLOT_SCRIPT_MANAGER: the binding of the script compiler,
// the expression check, the modified flag with its suspension and the import and hold locks.
#pragma once
#include "CComponentWnd.h"
#include "ScriptCompilerBinding.h"

class CScriptManagerWnd : public CComponentWnd
{
public:
    // Construction
    CScriptManagerWnd() = default;

    // Overridables: loads the script compiler, then creates the window in SLOT_SCRIPT_MANAGER; 0 when
    // the compiler cannot be loaded or the window exists.
    int Initialize() override;

private:
    LRESULT OnGetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnLock(WPARAM wParam, LPARAM lParam);
    LRESULT OnUnlock(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompile(WPARAM wParam, LPARAM lParam);
    LRESULT OnCompileTriggerCondition(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetOldFormat(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImportAnswer(WPARAM wParam, LPARAM lParam);
    LRESULT OnSuspendModified(WPARAM wParam, LPARAM lParam);
    LRESULT OnResumeModified(WPARAM wParam, LPARAM lParam);

    ScriptCompilerBinding m_Compiler;
    int32_t m_OldFormat = 0;
    int32_t m_Modified = 0;
    int32_t m_ImportLock = 0;
    int32_t m_HoldLock = 0;
    int32_t m_ImportAnswer = 0;
    int32_t m_ModifiedSuspended = 0;

    DECLARE_MESSAGE_MAP()
};
