// A host step of the installed tests: a new script given to the script manager as the script editor's
// OK gives it, the dialog loader answering OK for the editor meanwhile.
#pragma once
#include <windows.h>

#include <cstdint>

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "InstalledProgramHost.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "RecordingWindow.h"
#include "SlotTable.h"

namespace ScriptAdding
{
constexpr int kScriptEditor = 74;

// The script of the number, "RETURN = 0;"; true when the script manager took it. The dialog loader the
// slot held before is put back.
inline bool AddScript(InstalledProgramHost& host, uint32_t number)
{
    HWND loader = GetSlotWindow(SLOT_DIALOG_LOADER);
    RecordingWindow editor;
    editor.SetScript([](UINT message, WPARAM wParam, LPARAM) -> LRESULT
                     { return message == WM_DLGLOADER_RUN_DIALOG && wParam == kScriptEditor ? IDOK : 0; });
    host.RegisterSlot(SLOT_DIALOG_LOADER, editor.Handle());
    DataBlockRecord script;
    script.m_ScriptNumber = number;
    script.m_SourceText = "RETURN = 0;";
    script.m_StateFlags = SCRIPT_STATE_EDIT_8 | SCRIPT_STATE_EDIT_9;
    const bool added = SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_EDIT, SCRIPT_EDIT_NEW,
                                  reinterpret_cast<LPARAM>(&script)) == 1;
    host.RegisterSlot(SLOT_DIALOG_LOADER, loader);
    return added;
}
} // namespace ScriptAdding
