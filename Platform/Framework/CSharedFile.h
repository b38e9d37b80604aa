// A file in one global memory block, as the clipboard and OLE data objects exchange them: written
// through an archive, then detached and handed over; or set over a block that was handed in, then
// read. The block grows by the growth step while it may; the length is what was written (or the
// block's size for a block set from outside), never beyond the block.
#pragma once
#include "CFile.h"

class FRAMEWORK_API CSharedFile : public CFile
{
    DECLARE_DYNAMIC(CSharedFile)
public:
    // construction
    explicit CSharedFile(UINT allocFlags = GMEM_MOVEABLE | GMEM_SHARE | GMEM_ZEROINIT, UINT growBytes = 4096);
    ~CSharedFile() override; // frees a block it still holds

    // operations
    // Reads and writes the block from its start; with allowGrow a write may enlarge it. The file
    // takes the block: Detach hands it back, else the file frees it.
    void SetHandle(HGLOBAL block, BOOL allowGrow = TRUE);
    // The block (at least the written length, the rest zeros), no longer the file's; null when
    // nothing was written or set.
    HGLOBAL Detach();

    // CFile
    DWORD GetPosition() const override { return m_position; }
    DWORD GetLength() const override { return m_length; }
    void SetLength(DWORD dwNewLen) override; // a shorter length ends reading there
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    void Flush() override {}
    void Close() override;
    void Abort() override;

private:
    void Grow(DWORD needed); // throws CFileException(diskFull) when the block may not or cannot grow
    void Free();

    UINT m_allocFlags;
    UINT m_growBytes;
    HGLOBAL m_block = nullptr;
    BYTE* m_data = nullptr; // the block, locked while the file holds it
    DWORD m_capacity = 0;
    DWORD m_length = 0;
    DWORD m_position = 0;
    BOOL m_allowGrow = TRUE;
};
