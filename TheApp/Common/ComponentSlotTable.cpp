#include "ComponentSlotTable.h"

#include "ProgramFolder.h"

#include "MessageBox.h"
#include "SlotTableHolders.h"

namespace
{
const DWORD kBackingFileAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
const int kErrorTextLength = 1024;

bool EndsWithBackingFileExtension(LPCSTR name)
{
    size_t length = strlen(name);
    return length >= 4 && lstrcmpiA(name + length - 4, ".IPC") == 0;
}
} // namespace

ComponentSlotTable::ComponentSlotTable() : m_programFolder(MainProgramFolder()) {}

ComponentSlotTable::ComponentSlotTable(LPCSTR programFolder) : m_programFolder(programFolder) {}

ComponentSlotTable::~ComponentSlotTable()
{
    CloseHandles();
}

BOOL ComponentSlotTable::CreateSlotTable()
{
    m_filePath = m_programFolder + SlotTableName() + ".IPC";
    // Asking for hidden+system here lets CREATE_ALWAYS truncate a hidden leftover of a crashed run;
    // with other attributes the system refuses to overwrite a hidden file.
    m_file = CreateFileA(m_filePath, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         kBackingFileAttributes, nullptr);
    if (m_file == INVALID_HANDLE_VALUE)
    {
        m_filePath.Empty();
        ShowCreationError();
        return FALSE;
    }
    SetFileAttributesA(m_filePath, kBackingFileAttributes);
    SetFilePointer(m_file, sizeof(SlotTableLayout), nullptr, FILE_BEGIN);
    SetEndOfFile(m_file);

    m_mapping =
        CreateFileMappingA(m_file, nullptr, PAGE_READWRITE, 0, sizeof(SlotTableLayout), SlotTableName());
    // The owner's writes go through one view held until the close: a view mapped and unmapped for
    // each write cost every registration two requests to the system, and the memory is the same one
    // the readers see.
    if (m_mapping != nullptr)
        m_table = static_cast<SlotTableLayout*>(
            MapViewOfFile(m_mapping, FILE_MAP_WRITE, 0, 0, sizeof(SlotTableLayout)));
    // A library that looked before the table existed remembers "no table" until told.
    SlotTableHolders::DropAll();
    return m_table != nullptr ? TRUE : FALSE;
}

void ComponentSlotTable::ShowCreationError() const
{
    CString settingsFile = m_programFolder + "CONFIGURATIONDATA\\VQ.INI";
    CString text;
    GetPrivateProfileStringA("CCODE", "ErrMsg1", "", text.GetBuffer(kErrorTextLength), kErrorTextLength,
                             settingsFile);
    text.ReleaseBuffer();
    text.Replace("\\n", "\n");
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

BOOL ComponentSlotTable::RegisterSlot(int slot, HWND window)
{
    if (m_table == nullptr || !IsSlotIndex(slot))
        return FALSE;
    m_table->windows[slot] = WindowToSlotEntry(window);
    if (slot == SLOT_CORE)
        m_coreWindow = window;
    return TRUE;
}

BOOL ComponentSlotTable::UnregisterSlot(HWND window)
{
    if (m_table == nullptr)
        return FALSE;
    const uint32_t entry = WindowToSlotEntry(window);
    BOOL found = FALSE;
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        if (m_table->windows[slot] != entry)
            continue;
        m_table->windows[slot] = 0;
        if (slot == SLOT_CORE)
            m_coreWindow = nullptr;
        found = TRUE;
    }
    return found;
}

BOOL ComponentSlotTable::CloseSlotTable()
{
    CloseHandles();
    // The libraries' views go too: none reads the closed table, and its file can be deleted.
    SlotTableHolders::DropAll();
    if (!m_filePath.IsEmpty())
        SetFileAttributesA(m_filePath, FILE_ATTRIBUTE_NORMAL);
    DeleteBackingFiles();
    return TRUE;
}

void ComponentSlotTable::CloseHandles()
{
    if (m_table != nullptr)
        UnmapViewOfFile(m_table);
    m_table = nullptr;
    if (m_mapping != nullptr)
        CloseHandle(m_mapping);
    m_mapping = nullptr;
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    m_file = INVALID_HANDLE_VALUE;
    m_coreWindow = nullptr;
}

// Leftovers of earlier runs go too; a file another running instance holds open cannot be deleted and stays.
void ComponentSlotTable::DeleteBackingFiles() const
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA(m_programFolder + "*.IPC", &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do
    {
        // The pattern also matches longer extensions through their short names.
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
            EndsWithBackingFileExtension(found.cFileName))
            DeleteFileA(m_programFolder + found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
}
