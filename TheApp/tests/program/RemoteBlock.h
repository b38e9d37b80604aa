// A block of memory in another process's window's process that a control's request record and its
// text travel through: the common controls' requests carry pointers, which must point into the
// process that answers them.
#pragma once
#include <windows.h>

#include <string>

class RemoteBlock
{
public:
    explicit RemoteBlock(HWND window);
    ~RemoteBlock();
    RemoteBlock(const RemoteBlock&) = delete;
    RemoteBlock& operator=(const RemoteBlock&) = delete;

    bool IsReady() const { return m_block != nullptr; }
    char* Text() const { return m_block + kRecordSize; }
    template <class Record> void Write(const Record& record) const
    {
        WriteProcessMemory(m_process, m_block, &record, sizeof record, nullptr);
    }
    template <class Record> Record Read() const
    {
        Record record = {};
        ReadProcessMemory(m_process, m_block, &record, sizeof record, nullptr);
        return record;
    }
    LPARAM Record() const { return reinterpret_cast<LPARAM>(m_block); }
    std::string ReadText() const;

    static constexpr int kTextSize = 256;

    // The text of a list view's item in a column; empty when it cannot be read.
    static std::string ListItemText(HWND list, int item, int column = 0);

private:
    static constexpr SIZE_T kRecordSize = 256;
    static constexpr SIZE_T kSize = kRecordSize + kTextSize;
    HANDLE m_process = nullptr;
    char* m_block = nullptr;
};
