// The security component's answers to a library screen's requests in the older formats' tests: on a
// save the screen's groups 3 "OPERATORS" and 9 "SERVICE", on a load each group handed over noted as
// "<number>=<name>;".
#pragma once
#include <string>

#include "CString.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "RecordingWindow.h"

inline RecordingWindow::Script LibraryScreenGroups(CString& handedOver)
{
    return [&handedOver](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        auto* table = reinterpret_cast<SecurityGroupTable*>(lParam);
        if (message == WM_SEC_GET_SCREEN_GROUPS)
        {
            table->m_Slots.Add({3, "OPERATORS"});
            table->m_Slots.Add({9, "SERVICE"});
            return 1;
        }
        if (message == WM_SEC_TAKE_SCREEN_GROUPS)
            for (int i = 0; i < table->m_Slots.GetSize(); ++i)
                handedOver += CString(std::to_string(table->m_Slots[i].m_Group).c_str()) + "=" + table->m_Slots[i].m_Name + ";";
        return 1;
    };
}
