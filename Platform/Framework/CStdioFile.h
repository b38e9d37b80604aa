// A line-oriented file over a CRT stream (FILE*), opened with CFile's flags. Text mode, the
// default, writes "\n" as "\r\n" and reads it back as "\n"; typeBinary keeps the bytes as they are.
#pragma once
#include "CFile.h"
#include <cstdio>

class FRAMEWORK_API CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)
public:
    // construction
    CStdioFile();
    CStdioFile(LPCSTR lpszFileName, UINT nOpenFlags); // throws CFileException when it cannot open
    ~CStdioFile() override;

    BOOL Open(LPCSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // operations
    // The next line without its "\n"; FALSE at the end of the file. An empty line answers TRUE.
    BOOL ReadString(CString& rString);
    // At most nMax - 1 bytes up to and with the "\n"; nullptr at the end of the file.
    LPSTR ReadString(LPSTR lpsz, UINT nMax);
    void WriteString(LPCSTR lpsz);

    // CFile's operations, through the stream and its buffer
    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    LONG Seek(LONG lOff, UINT nFrom) override;
    DWORD GetPosition() const override;
    DWORD GetLength() const override;
    void SetLength(DWORD dwNewLen) override;
    void Flush() override;
    void Close() override;
    void Abort() override;

    // state
    FILE* m_pStream; // nullptr when closed

private:
    [[noreturn]] void ThrowStreamError() const;
};
