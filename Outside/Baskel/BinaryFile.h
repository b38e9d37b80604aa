// An open file of the archive code: whole reads and writes at a 64-bit position over a Win32 file
// handle (CreateFileW, ReadFile, WriteFile, SetFilePointerEx). Closes with the object; no buffering of
// its own, callers read and write in blocks.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>

class BinaryFile
{
public:
    // Construction
    BinaryFile() = default;
    ~BinaryFile();
    BinaryFile(const BinaryFile&) = delete;
    BinaryFile& operator=(const BinaryFile&) = delete;

    bool OpenForReading(const std::wstring& path);
    // Opens for writing, truncating the file or creating it.
    bool CreateForWriting(const std::wstring& path);
    void Close();

    // Attributes
    bool IsOpen() const { return m_handle != INVALID_HANDLE_VALUE; }
    bool GetSize(uint64_t& size) const;
    bool GetPosition(uint64_t& position) const;
    bool GetLastWriteTime(FILETIME& time) const;

    // Operations
    // All of the bytes or false.
    bool Read(void* buffer, uint32_t count);
    // Up to count bytes; 0 at the end of the file.
    bool ReadSome(void* buffer, uint32_t count, uint32_t& read);
    bool Write(const void* buffer, uint32_t count);
    bool Seek(uint64_t position);
    bool Flush();

private:
    HANDLE m_handle = INVALID_HANDLE_VALUE;
};
