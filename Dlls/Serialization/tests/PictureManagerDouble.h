// The picture manager as the picture records ask it: a recording window in its slot that stores
// picture n as number n + 100 and names it "PIC<n>"; a name without the prefix or without a number is
// unknown.
#pragma once
#include <cstdlib>

#include "CString.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"

class PictureManagerDouble
{
public:
    explicit PictureManagerDouble(SlotTableProcess& process)
    {
        m_window.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                switch (message)
                {
                case WM_PIC_GET_FILE_NUMBER:
                    *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
                    return 1;
                case WM_PIC_GET_PICTURE_OF_FILE_NUMBER:
                    *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
                    return 1;
                case WM_PIC_GET_NAME:
                    reinterpret_cast<CString*>(lParam)->Format("PIC%d", *reinterpret_cast<int32_t*>(wParam));
                    return 1;
                case WM_PIC_FIND_BY_NAME:
                {
                    const CString name(reinterpret_cast<LPCSTR>(wParam));
                    *reinterpret_cast<int32_t*>(lParam) = 0;
                    if (name.Left(3) != "PIC" || name.GetLength() == 3)
                        return 0;
                    *reinterpret_cast<int32_t*>(lParam) = atoi(name.Mid(3));
                    return 1;
                }
                default:
                    return 0;
                }
            });
        process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_window.Handle());
    }

    RecordingWindow m_window;
};
