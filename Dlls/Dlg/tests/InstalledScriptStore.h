// The installed script manager ("Seva\SevaScriptManager.dll") beside a test's slot table, with a
// dialog loader that plays its script browser (code 73) and script editor (code 74) as the engineer
// would: the editor gives the script the name and text set here, the browser chooses the number set
// here. Each request is recorded.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "RecordingWindow.h"

class SlotTableProcess;

class InstalledScriptStore
{
public:
    // The script manager registers with the process's own hub, so the test's hub steps aside while it
    // loads; the loader takes the dialog loader's slot until the store ends.
    InstalledScriptStore(SlotTableProcess& process, HWND testHub);
    ~InstalledScriptStore();
    InstalledScriptStore(const InstalledScriptStore&) = delete;
    InstalledScriptStore& operator=(const InstalledScriptStore&) = delete;

    bool Loaded() const { return m_library != nullptr; }
    // A script the script manager keeps from now on, made as the engineer makes one in its editor; the
    // records of the requests start afresh.
    void Store(int number, const char* name, const char* text);
    void ClearRecords();

    // what the editor and the browser do
    std::string m_editorName;
    std::string m_editorText;
    LRESULT m_editorAnswer = 1;
    uint32_t m_browserChoice = 0;
    LRESULT m_browserAnswer = SCRIPT_BROWSER_CHOSEN;
    // what they were asked
    std::vector<int> m_loaderCodes;
    std::vector<int32_t> m_editModes;
    std::vector<uint32_t> m_editFlags;
    std::vector<uint32_t> m_editedNumbers;
    std::vector<uint32_t> m_browserStarts;

private:
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam);

    SlotTableProcess& m_process;
    HINSTANCE m_library = nullptr;
    RecordingWindow m_loader;
};
