// Writes a text file in one encoding: the byte-order mark first, then the text converted to the
// encoding, through a buffer of 1024 bytes that Close writes out.
#pragma once
#include "Frame/CEncodedTextFile.h"
#include "CString.h"

class CEncodedTextWriter : public CEncodedTextFile
{
public:
    // Creates the file (an existing one is emptied) and owns it; IsOpen tells whether that worked.
    CEncodedTextWriter(LPCSTR fileName, TextEncoding encoding);
    // Writes to the caller's open file, which Close leaves open.
    CEncodedTextWriter(CFile& file, TextEncoding encoding);
    ~CEncodedTextWriter() override;

    void WriteText(const char* text);
    void WriteText(const wchar_t* text);
    void WriteText(const CString& text) { WriteText(static_cast<LPCSTR>(text)); }
    void WriteChar(char character);
    void WriteChar(wchar_t character);
    void WriteEndLine();
    void Close() override;

private:
    void WriteByteOrderMark();
    void WriteUnit(wchar_t unit);
    void PutByte(unsigned char byte);
    void Flush();
};
