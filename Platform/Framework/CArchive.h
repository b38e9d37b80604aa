// The binary archive the stored records read and write through: a buffered little-endian stream
// over a CFile, either loading or storing. A load that runs out of bytes throws CArchiveException
// (endOfFile); errors of the file itself arrive as its CFileException. Objects, schemas and the
// run-time class table of a full object archive are left out: the records serialize their fields.
#pragma once
#include <cstdint>

#include "CArchiveException.h"
#include "CFile.h"

class FRAMEWORK_API CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bufferWholeFile = 4 // with load: one buffer holding the whole rest of the file
    };

    // construction
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096);
    ~CArchive(); // flushes a storing archive; never throws
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    // attributes
    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    // The file, positioned where the archive stands: a storing archive writes its buffer first, a
    // loading one puts the bytes it has buffered but not handed out back in the file.
    CFile* GetFile();

    // operations
    UINT Read(void* lpBuf, UINT nMax); // the bytes read; fewer only at the end of the file
    void Write(const void* lpBuf, UINT nCount);
    // Exactly nCount bytes, or CArchiveException(endOfFile) and nothing consumed beyond the file.
    void ReadExact(void* lpBuf, UINT nCount);
    void Flush();
    void Close();

    // A count below 0xFFFF in 16 bits, else 0xFFFF and the count in 32 bits.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    CArchive& operator<<(uint8_t value) { return WriteValue(value); }
    CArchive& operator<<(int8_t value) { return WriteValue(value); }
    CArchive& operator<<(uint16_t value) { return WriteValue(value); }
    CArchive& operator<<(int16_t value) { return WriteValue(value); }
    CArchive& operator<<(uint32_t value) { return WriteValue(value); }
    CArchive& operator<<(int32_t value) { return WriteValue(value); }
    CArchive& operator<<(unsigned long value) { return WriteValue(static_cast<uint32_t>(value)); }
    CArchive& operator<<(long value) { return WriteValue(static_cast<int32_t>(value)); }
    CArchive& operator<<(float value) { return WriteValue(value); }
    CArchive& operator<<(double value) { return WriteValue(value); }

    CArchive& operator>>(uint8_t& value) { return ReadValue(value); }
    CArchive& operator>>(int8_t& value) { return ReadValue(value); }
    CArchive& operator>>(uint16_t& value) { return ReadValue(value); }
    CArchive& operator>>(int16_t& value) { return ReadValue(value); }
    CArchive& operator>>(uint32_t& value) { return ReadValue(value); }
    CArchive& operator>>(int32_t& value) { return ReadValue(value); }
    CArchive& operator>>(unsigned long& value);
    CArchive& operator>>(long& value);
    CArchive& operator>>(float& value) { return ReadValue(value); }
    CArchive& operator>>(double& value) { return ReadValue(value); }

private:
    template <typename T> CArchive& WriteValue(T value)
    {
        Write(&value, sizeof value);
        return *this;
    }
    template <typename T> CArchive& ReadValue(T& value)
    {
        T read{}; // a short read leaves the caller's value as it was
        ReadExact(&read, sizeof read);
        value = read;
        return *this;
    }
    UINT FillBuffer(); // the bytes now available
    void WriteBuffer();

    CFile* m_file;
    BOOL m_loading;
    BYTE* m_buffer = nullptr;
    UINT m_bufferSize;
    UINT m_current = 0; // next byte to hand out or to fill
    UINT m_end = 0;     // loading: the bytes the buffer holds
};
