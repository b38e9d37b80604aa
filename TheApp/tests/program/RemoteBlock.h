// A block of memory in another process (a control's, found by its window) that a request's record
// and text travel through: the controls of another process take pointers only into their own.
#pragma once
#include <windows.h>

#include <string>

class RemoteBlock
{
public:
    explicit RemoteBlock(HWND window)
    {
        DWORD processId = 0;
        GetWindowThreadProcessId(window, &processId);
        m_process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
        if (m_process != nullptr)
            m_block =
                static_cast<char*>(VirtualAllocEx(m_process, nullptr, kSize, MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteBlock()
    {
        if (m_block != nullptr)
            VirtualFreeEx(m_process, m_block, 0, MEM_RELEASE);
        if (m_process != nullptr)
            CloseHandle(m_process);
    }
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    bool IsReady() const { return m_block != nullptr; }
    char* Text() const { return m_block + kRecordSize; }
    template <class Record> void Write(const Record& record) const
    {
        WriteProcessMemory(m_process, m_block, &record, sizeof record, nullptr);
    }
    // The record as the other process left it: the answer of a request that fills its record.
    template <class Record> Record Read() const
    {
        Record record = {};
        ReadProcessMemory(m_process, m_block, &record, sizeof record, nullptr);
        return record;
    }
    LPARAM Record() const { return reinterpret_cast<LPARAM>(m_block); }
    std::string ReadText() const
    {
        char text[kTextSize] = "";
        ReadProcessMemory(m_process, Text(), text, sizeof text - 1, nullptr);
        return text;
    }
    static constexpr int kTextSize = 256;

private:
    static constexpr SIZE_T kRecordSize = 256;
    static constexpr SIZE_T kSize = kRecordSize + kTextSize;
    HANDLE m_process = nullptr;
    char* m_block = nullptr;
};
