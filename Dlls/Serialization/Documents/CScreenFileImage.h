// A screen document held whole in memory, as a read-only CFile: the loading archive reads the records
// from it in file order, while the readers look ahead at tag and class bytes anywhere in it without
// moving the archive. Every look-ahead is checked against the file's length.
#pragma once
#include <cstdint>
#include <vector>

#include "CFile.h"

class CScreenFileImage : public CFile
{
public:
    // construction
    CScreenFileImage() = default;

    // Reads the whole file; FALSE with the system's error code when it cannot be opened or read.
    BOOL LoadFrom(LPCSTR path, DWORD& systemError);
    void SetBytes(std::vector<uint8_t> bytes);

    // attributes
    DWORD GetPosition() const override { return m_position; }
    DWORD GetLength() const override { return static_cast<DWORD>(m_bytes.size()); }
    const std::vector<uint8_t>& GetBytes() const { return m_bytes; }
    // Copies count bytes at offset; FALSE, and nothing copied, when they do not all lie in the file.
    BOOL Peek(uint32_t offset, void* target, uint32_t count) const;
    template <typename T> BOOL PeekValue(uint32_t offset, T& value) const { return Peek(offset, &value, sizeof value); }

    // operations
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    void SetLength(DWORD dwNewLen) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

private:
    std::vector<uint8_t> m_bytes;
    DWORD m_position = 0;
};
