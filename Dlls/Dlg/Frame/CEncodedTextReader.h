// Reads a text file written in one of the four encodings: the byte-order mark tells the encoding
// (none: 8-bit text in the code page, read from the first byte), then the file is read line by line
// or whole, each line without its line end (CR LF, LF or CR), in 8-bit or 16-bit text.
#pragma once
#include <string>

#include "Frame/CEncodedTextFile.h"
#include "CString.h"

class CEncodedTextReader : public CEncodedTextFile
{
public:
    // Opens the file for reading (others may not write it meanwhile) and owns it; at its end at once
    // when it cannot be opened.
    explicit CEncodedTextReader(LPCSTR fileName);
    // Reads the caller's open file from its current position.
    explicit CEncodedTextReader(CFile& file);

    TextEncoding GetEncoding() const { return m_encoding; }
    bool IsEof() const { return m_endOfFile; }
    // False at the end of the file, else one line.
    bool ReadLine(std::string& line);
    bool ReadLine(std::wstring& line);
    bool ReadLine(CString& line);
    // The rest of the file, the separator between lines (not after the last); false without a file.
    bool ReadAll(std::string& text, const std::string& separator);
    bool ReadAll(std::wstring& text, const std::wstring& separator);
    bool ReadAll(CString& text, const CString& separator);

private:
    void DetectEncoding();
    void Rewind();
    bool ReadByte(unsigned char& byte);
    bool ReadUnit(wchar_t& unit);
    // The line's units: bytes in 8-bit text, 16-bit units otherwise.
    bool ReadUnits(std::wstring& units);
    std::string NarrowOf(const std::wstring& units);
    std::wstring WideOf(const std::wstring& units);

    bool m_pending = false;
    bool m_firstLine = true;
    wchar_t m_pendingUnit = 0;
};
