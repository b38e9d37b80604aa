// The installed project database ("PLUGINS\Ambrel.dll") as the Seva core tests put it in its slot: a
// test window forwards every request to it, and the files it names in its program folder (the test
// program's) are taken from the installation folder, which holds them.
#pragma once

#include "CString.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"

namespace SevaProjectTest
{
class InstalledProjectDatabase
{
public:
    InstalledProjectDatabase() = default;
    InstalledProjectDatabase(const InstalledProjectDatabase&) = delete;
    InstalledProjectDatabase& operator=(const InstalledProjectDatabase&) = delete;
    ~InstalledProjectDatabase() { Free(); }

    // Loads the database, which registers its window in the slot, with the model selected.
    bool Load(int32_t model)
    {
        m_library = AfxLoadLibrary(InstalledFile("PLUGINS\\Ambrel.dll").c_str());
        if (m_library == nullptr)
            return false;
        m_window = GetSlotWindow(SLOT_PROJECT_DB);
        return m_window != nullptr && ::SendMessageA(m_window, WM_PDB_SET_MODEL, model, 0) == 1;
    }
    // Its window leaves the slot it holds then.
    void Free()
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
        m_library = nullptr;
        m_window = nullptr;
    }
    HWND Window() const { return m_window; }

    LRESULT Forward(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        const LRESULT answer = ::SendMessageA(m_window, message, wParam, lParam);
        for (UINT request : {WM_PDB_GET_DEVICE_DEFINITION_FILE, WM_PDB_GET_FONT_FILE})
        {
            if (message != request || lParam == 0)
                continue;
            const CString programFolder = TestProgramFolder().c_str();
            CString& path = *reinterpret_cast<CString*>(lParam);
            if (path.Left(programFolder.GetLength()).CompareNoCase(programFolder) == 0)
                path =
                    (InstallationFolder() + static_cast<LPCSTR>(path.Mid(programFolder.GetLength()))).c_str();
        }
        return answer;
    }

private:
    HINSTANCE m_library = nullptr;
    HWND m_window = nullptr;
};
} // namespace SevaProjectTest
