/*
 * Turns text into the bytes of the chosen encoding: WriteText passes bytes on for 8-bit output and
 * 16-bit units otherwise, WriteUnit encodes a unit, and PutByte collects the bytes until Flush
 * hands them to the file. The constructors put the byte-order mark into the buffer first. The last
 * bytes leave the buffer in Close, which the destructor also calls.
 */
#include "Frame/CEncodedTextWriter.h"

#include "CFileException.h"

namespace
{
CFile* CreateFileOrNull(LPCSTR fileName)
{
    auto* file = new CFile;
    if (!file->Open(fileName, CFile::modeCreate | CFile::modeWrite))
    {
        delete file;
        return nullptr;
    }
    return file;
}
} // namespace

CEncodedTextWriter::CEncodedTextWriter(LPCSTR fileName, TextEncoding encoding)
    : CEncodedTextFile(encoding, CreateFileOrNull(fileName), true)
{
    WriteByteOrderMark();
}

CEncodedTextWriter::CEncodedTextWriter(CFile& file, TextEncoding encoding)
    : CEncodedTextFile(encoding, &file, false)
{
    WriteByteOrderMark();
}

CEncodedTextWriter::~CEncodedTextWriter()
{
    // The base destructor could not do this: by then a virtual call no longer reaches this class's
    // Close, and the buffered bytes would be lost.
    Close();
}

void CEncodedTextWriter::WriteByteOrderMark()
{
    // UTF-16 gets its mark through WriteUnit, whose byte order turns 0xFEFF into FF FE or FE FF.
    if (m_encoding == EncodingUtf8)
    {
        PutByte(0xEF);
        PutByte(0xBB);
        PutByte(0xBF);
    }
    else if (m_encoding != EncodingAnsi)
        WriteUnit(0xFEFF);
}

void CEncodedTextWriter::WriteText(const char* text)
{
    if (text == nullptr)
        return;
    if (m_encoding == EncodingAnsi)
    {
        for (const char* cursor = text; *cursor != '\0'; ++cursor)
            PutByte(static_cast<unsigned char>(*cursor));
        return;
    }
    for (wchar_t unit : ToWide(text))
        WriteUnit(unit);
}

void CEncodedTextWriter::WriteText(const wchar_t* text)
{
    if (text == nullptr)
        return;
    if (m_encoding == EncodingAnsi)
    {
        // Converted to the code page first, since WriteUnit keeps just the low byte of a unit in
        // this encoding.
        WriteText(ToNarrow(text).c_str());
        return;
    }
    for (const wchar_t* cursor = text; *cursor != L'\0'; ++cursor)
        WriteUnit(*cursor);
}

void CEncodedTextWriter::WriteChar(char character)
{
    const char text[2] = {character, '\0'};
    // A zero character makes an empty text, so nothing is written.
    WriteText(text);
}

void CEncodedTextWriter::WriteChar(wchar_t character)
{
    const wchar_t text[2] = {character, L'\0'};
    WriteText(text);
}

void CEncodedTextWriter::WriteEndLine()
{
    WriteText("\r\n");
}

// A surrogate half is written on its own, as three bytes in UTF-8.
void CEncodedTextWriter::WriteUnit(wchar_t unit)
{
    const unsigned value = static_cast<unsigned>(unit);
    switch (m_encoding)
    {
    case EncodingUtf16Be:
        PutByte(static_cast<unsigned char>(value >> 8));
        PutByte(static_cast<unsigned char>(value & 0xFF));
        break;
    case EncodingUtf16Le:
        PutByte(static_cast<unsigned char>(value & 0xFF));
        PutByte(static_cast<unsigned char>(value >> 8));
        break;
    case EncodingUtf8:
        if (value < 0x80)
            PutByte(static_cast<unsigned char>(value));
        else if (value < 0x800)
        {
            // For 0xE9 this gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
            PutByte(static_cast<unsigned char>(0xC0 | (value >> 6)));
            PutByte(static_cast<unsigned char>(0x80 | (value & 0x3F)));
        }
        else
        {
            PutByte(static_cast<unsigned char>(0xE0 | (value >> 12)));
            PutByte(static_cast<unsigned char>(0x80 | ((value >> 6) & 0x3F)));
            PutByte(static_cast<unsigned char>(0x80 | (value & 0x3F)));
        }
        break;
    default:
        PutByte(static_cast<unsigned char>(value));
        break;
    }
}

void CEncodedTextWriter::PutByte(unsigned char byte)
{
    if (m_bufferCount == kBufferSize)
        Flush();
    m_buffer[m_bufferCount++] = byte;
}

void CEncodedTextWriter::Flush()
{
    if (IsOpen() && m_bufferCount > 0)
    {
        try
        {
            m_file->Write(m_buffer, static_cast<UINT>(m_bufferCount));
        }
        catch (CFileException* error)
        {
            error->Delete();
        }
    }
    // Reset even without a file or after a failed write: PutByte uses the count as its index and
    // would otherwise run past the buffer.
    m_bufferCount = 0;
}

void CEncodedTextWriter::Close()
{
    // The buffer has to go out while the file is still open; a second Close finds it empty.
    Flush();
    CEncodedTextFile::Close();
}
