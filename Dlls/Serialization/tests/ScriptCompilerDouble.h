#pragma once
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"

// The script manager's compile for the expression tests: the source's bytes as its code, refused for
// a source that holds "?".
struct ScriptCompilerDouble
{
    explicit ScriptCompilerDouble(SlotTableProcess& process)
    {
        window.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SCRIPT_COMPILE)
                    return 0;
                auto* request = reinterpret_cast<DataBlockRecord*>(lParam);
                const CString& source = request->m_field5;
                if (source.Find('?') >= 0)
                    return 0;
                for (int i = 0; i < source.GetLength(); ++i)
                    request->m_Bytes.Add(static_cast<uint8_t>(source[i]));
                return 1;
            });
        process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, window.Handle());
    }
    RecordingWindow window;
};
