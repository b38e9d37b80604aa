// The project database's answers that a communication settings file with a user communication asks
// for: the file's extension "vqc" and one port offering the user communication (function 16).
#pragma once
#include <windows.h>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Communication/OwnedRecordArray.h"

namespace UserCommDatabaseAnswers
{
inline LRESULT Answer(UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_PDB_GET_COMM_SETTINGS_EXTENSION)
        *reinterpret_cast<CString*>(lParam) = "vqc";
    else if (message == WM_PDB_GET_PROTOCOL_TYPES)
    {
        LinkSetting* port = LinkSetting::Create(0);
        port->m_AllowedFunctions.Add(16);
        reinterpret_cast<OwnedRecordArray*>(lParam)->m_Links.Add(TakeOwnership(port));
    }
    else
        return 0;
    return 1;
}
} // namespace UserCommDatabaseAnswers
