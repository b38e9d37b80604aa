// A text file in one of four encodings, with the conversions between 8-bit text in a code page and
// 16-bit text units that its writer and reader need. The file is opened by name (and then owned) or
// handed in by the caller (and then left open on Close).
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

#include "CFile.h"

enum TextEncoding : int32_t
{
    EncodingAnsi = 0, // 8-bit text, no conversion
    EncodingUtf16Be = 1,
    EncodingUtf16Le = 2,
    EncodingUtf8 = 3,
};

class CEncodedTextFile
{
public:
    virtual ~CEncodedTextFile();
    CEncodedTextFile(const CEncodedTextFile&) = delete;
    CEncodedTextFile& operator=(const CEncodedTextFile&) = delete;

    bool IsOpen() const;
    // Closes and frees a file the object owns; a caller's file stays open.
    virtual void Close();

    void SetDefaultChar(char character) { m_defaultChar = character; }
    bool HasDataLoss() const { return m_dataLost != 0; }
    void ClearDataLoss() { m_dataLost = 0; }
    void SetCodePage(uint32_t codePage) { m_codePage = codePage; }
    uint32_t GetCodePage() const { return m_codePage; }

    // 8-bit text in the object's code page as 16-bit units; empty when it cannot be converted.
    std::wstring ToWide(const char* text) const;
    // 16-bit units as 8-bit text, the default character (when set) for units without an equivalent.
    std::string ToNarrow(const wchar_t* text);

protected:
    static constexpr int kBufferSize = 1024;

    CEncodedTextFile(TextEncoding encoding, CFile* file, bool owned);
    UINT CodePage() const { return m_codePage != 0 ? m_codePage : CP_ACP; }

    TextEncoding m_encoding;
    CFile* m_file;
    bool m_ownsFile;
    bool m_endOfFile = false;
    unsigned char m_buffer[kBufferSize] = {};
    int32_t m_bufferIndex = -1;
    int32_t m_bufferCount = 0;
    char m_defaultChar = 0;
    uint8_t m_dataLost = 0;
    uint32_t m_codePage = 0;
};
