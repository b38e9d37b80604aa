// The owner's side of the component slot table: creates the named 128-byte mapping over a hidden,
// exclusively held backing file "<pid>.IPC" in the program folder, writes and clears slots through
// one view held while the table is open, and at close removes the backing files of the folder. Only the main program (and test hosts) own one.
#pragma once
#include <windows.h>

#include "CString.h"
#include "CWnd.h"
#include "SlotTable.h"

class ComponentSlotTable
{
public:
    // Construction: the program folder is the main executable's, or the given one (trailing backslash).
    ComponentSlotTable();
    explicit ComponentSlotTable(LPCSTR programFolder);
    ~ComponentSlotTable();
    ComponentSlotTable(const ComponentSlotTable&) = delete;
    ComponentSlotTable& operator=(const ComponentSlotTable&) = delete;

    // Attributes
    const CString& GetProgramFolder() const { return m_programFolder; }
    // The window object of the handle registered in SLOT_CORE, null while slot 0 is empty. Looked up
    // on each call, so that a temporary wrapper is never kept beyond its idle time.
    CWnd* GetCoreWindow() const { return CWnd::FromHandle(m_coreWindow); }

    // Operations
    // 1 when the table exists; on a backing file that cannot be created shows [CCODE] ErrMsg1 of the
    // settings file and answers 0.
    BOOL CreateSlotTable();
    // 1 when written; 0 when the table is not open or the index lies outside the table.
    BOOL RegisterSlot(int slot, HWND window);
    // Clears every slot holding the window; 1 when at least one did.
    BOOL UnregisterSlot(HWND window);
    // Closes the table and deletes every deletable "*.IPC" file of the program folder.
    BOOL CloseSlotTable();

private:
    void ShowCreationError() const;
    void CloseHandles();
    void DeleteBackingFiles() const;

    CString m_programFolder;
    CString m_filePath;
    HANDLE m_file = INVALID_HANDLE_VALUE;
    HANDLE m_mapping = nullptr;
    SlotTableLayout* m_table = nullptr; // the owner's writable view while the table is open
    HWND m_coreWindow = nullptr;
};
