#pragma once
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "SlotTable.h"

// The script manager's compile and check for the expression tests: the source's bytes as its code,
// refused for a source that holds "?"; a check names each "@" word of the source as a reference.
struct ScriptCompilerDouble
{
    explicit ScriptCompilerDouble(SlotTableProcess& process)
    {
        window.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_SCRIPT_COMPILE && message != WM_SCRIPT_CHECK_TEXT)
                    return 0;
                auto* request = reinterpret_cast<DataBlockRecord*>(lParam);
                const CString& source = request->m_SourceText;
                if (source.Find('?') >= 0)
                    return 0;
                if (message == WM_SCRIPT_CHECK_TEXT)
                {
                    AddReferences(*request);
                    return 1;
                }
                for (int i = 0; i < source.GetLength(); ++i)
                    request->m_Bytes.Add(static_cast<uint8_t>(source[i]));
                return 1;
            });
        process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, window.Handle());
    }

    static void AddReferences(DataBlockRecord& request)
    {
        const CString& source = request.m_SourceText;
        for (int at = source.Find('@'); at >= 0; at = source.Find('@', at + 1))
        {
            int end = at + 1;
            while (end < source.GetLength() && isalnum(static_cast<unsigned char>(source[end])))
                ++end;
            NamedArrayRecord reference;
            reference.m_Name = source.Mid(at + 1, end - at - 1);
            request.m_FirstArray.Add(reference);
        }
    }

    RecordingWindow window;
};
