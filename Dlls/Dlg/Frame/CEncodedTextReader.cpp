/*
 * Decodes text in layers: ReadByte refills a buffer from the file, ReadUnit joins bytes into one
 * unit by the detected encoding, ReadUnits gathers units up to a line end, and the ReadLine and
 * ReadAll overloads convert the result to the caller's string type. The constructors settle the
 * encoding before the first line is read. The line end that stops a line is held in m_pending and
 * skipped at the start of the next call.
 */
#include "Frame/CEncodedTextReader.h"

#include "CFileException.h"

namespace
{
constexpr wchar_t kCarriageReturn = 13;
constexpr wchar_t kLineFeed = 10;
constexpr wchar_t kReplacement = 0xFFFD;

CFile* OpenForReading(LPCSTR fileName)
{
    auto* file = new CFile;
    if (!file->Open(fileName, CFile::modeRead | CFile::shareDenyWrite))
    {
        delete file;
        return nullptr;
    }
    return file;
}

// In UTF-8 the leading one bits give the length of a sequence: 0xE2 is 11100010, so 3. An ASCII
// byte gives 0 and a continuation byte 1.
int LeadingOnes(unsigned char byte)
{
    int count = 0;
    for (unsigned char mask = 0x80; mask != 0 && (byte & mask) != 0; mask >>= 1)
        ++count;
    return count;
}
} // namespace

CEncodedTextReader::CEncodedTextReader(LPCSTR fileName)
    : CEncodedTextFile(EncodingAnsi, OpenForReading(fileName), true)
{
    // Must come before DetectEncoding, whose ReadByte calls give nothing while m_endOfFile is set.
    m_endOfFile = !IsOpen();
    DetectEncoding();
}

CEncodedTextReader::CEncodedTextReader(CFile& file) : CEncodedTextFile(EncodingAnsi, &file, false)
{
    m_endOfFile = !IsOpen();
    DetectEncoding();
}

void CEncodedTextReader::Rewind()
{
    if (IsOpen())
        m_file->SeekToBegin();
    // An index of -1 makes the next ReadByte refill, since the buffered bytes belong to the old
    // file position.
    m_bufferIndex = -1;
    m_bufferCount = 0;
    m_endOfFile = !IsOpen();
    m_pending = false;
    m_firstLine = true;
}

void CEncodedTextReader::DetectEncoding()
{
    if (!IsOpen())
        return;
    unsigned char first = 0;
    unsigned char second = 0;
    unsigned char third = 0;
    // A file shorter than two bytes fails here and sets m_endOfFile; Rewind in the last branch
    // clears it, so a one-byte file still yields its byte.
    const bool two = ReadByte(first) && ReadByte(second);
    if (two && first == 0xFF && second == 0xFE)
        m_encoding = EncodingUtf16Le;
    else if (two && first == 0xFE && second == 0xFF)
        m_encoding = EncodingUtf16Be;
    else if (two && first == 0xEF && second == 0xBB && ReadByte(third) && third == 0xBF)
        m_encoding = EncodingUtf8;
    else
    {
        m_encoding = EncodingAnsi;
        Rewind();
    }
}

bool CEncodedTextReader::ReadByte(unsigned char& byte)
{
    if (m_endOfFile || !IsOpen())
        return false;
    if (m_bufferIndex < 0 || m_bufferIndex >= m_bufferCount)
    {
        UINT read = 0;
        try
        {
            read = m_file->Read(m_buffer, kBufferSize);
        }
        catch (CFileException* error)
        {
            // The count stays 0 here, so a read error is treated as the end of the file.
            error->Delete();
        }
        if (read == 0)
        {
            m_endOfFile = true;
            return false;
        }
        m_bufferCount = static_cast<int32_t>(read);
        m_bufferIndex = 0;
    }
    byte = m_buffer[m_bufferIndex++];
    return true;
}

bool CEncodedTextReader::ReadUnit(wchar_t& unit)
{
    if (m_pending)
    {
        m_pending = false;
        unit = m_pendingUnit;
        return true;
    }
    unsigned char b0 = 0;
    unsigned char b1 = 0;
    unsigned char b2 = 0;
    if (!ReadByte(b0))
        return false;
    switch (m_encoding)
    {
    case EncodingUtf16Le:
        if (!ReadByte(b1))
            return false;
        unit = static_cast<wchar_t>(b0 | (b1 << 8));
        return true;
    case EncodingUtf16Be:
        if (!ReadByte(b1))
            return false;
        unit = static_cast<wchar_t>((b0 << 8) | b1);
        return true;
    case EncodingUtf8:
        switch (LeadingOnes(b0))
        {
        case 0:
            unit = b0;
            return true;
        case 2:
            if (!ReadByte(b1))
                return false;
            // The mask removes the marker bits of the lead byte: C3 A9 gives 0x0C0 | 0x29 = 0xE9.
            unit = static_cast<wchar_t>(((b0 << 6) & 0x7FF) | (b1 & 0x3F));
            return true;
        case 3:
            if (!ReadByte(b1) || !ReadByte(b2))
                return false;
            // The cast to the 16-bit wchar_t drops the marker bits of b0: E2 82 AC gives 0x2000 |
            // 0x080 | 0x2C = 0x20AC.
            unit = static_cast<wchar_t>((b0 << 12) | ((b1 << 6) & 0xFFF) | (b2 & 0x3F));
            return true;
        default:
            // Just the lead byte is used up, so a four-byte sequence comes out as four replacement
            // units.
            unit = kReplacement;
            return true;
        }
    default:
        unit = b0;
        return true;
    }
}

// The end of the previous line (kept back when it ended that line) is passed first; a file that ends
// right after a line end has no further line.
bool CEncodedTextReader::ReadUnits(std::wstring& units)
{
    units.clear();
    if (m_endOfFile && !m_pending)
        return false;
    wchar_t unit = 0;
    bool have = ReadUnit(unit);
    // Nothing precedes the first line, so a CR or LF there means an empty line and must not be
    // skipped. Later calls skip one line end: for a, LF, LF, b the second call skips one LF, stops
    // at the other and returns an empty line.
    if (!m_firstLine)
    {
        if (have && unit == kCarriageReturn)
            have = ReadUnit(unit);
        if (have && unit == kLineFeed)
            have = ReadUnit(unit);
        if (!have)
            return false;
    }
    m_firstLine = false;
    if (!have)
        return false;
    while (have && unit != kCarriageReturn && unit != kLineFeed)
    {
        units += unit;
        have = ReadUnit(unit);
    }
    if (have)
    {
        m_pending = true;
        m_pendingUnit = unit;
    }
    return true;
}

std::string CEncodedTextReader::NarrowOf(const std::wstring& units)
{
    if (m_encoding != EncodingAnsi)
        return ToNarrow(units.c_str());
    std::string bytes;
    for (wchar_t unit : units)
        bytes += static_cast<char>(unit);
    return bytes;
}

std::wstring CEncodedTextReader::WideOf(const std::wstring& units)
{
    if (m_encoding != EncodingAnsi)
        return units;
    // The bytes are joined before the conversion because a character may take two of them in a
    // double-byte code page.
    std::string bytes;
    for (wchar_t unit : units)
        bytes += static_cast<char>(unit);
    return ToWide(bytes.c_str());
}

bool CEncodedTextReader::ReadLine(std::string& line)
{
    std::wstring units;
    if (!ReadUnits(units))
        return false;
    line = NarrowOf(units);
    return true;
}

bool CEncodedTextReader::ReadLine(std::wstring& line)
{
    std::wstring units;
    if (!ReadUnits(units))
        return false;
    line = WideOf(units);
    return true;
}

bool CEncodedTextReader::ReadLine(CString& line)
{
    std::string narrow;
    if (!ReadLine(narrow))
        return false;
    line = CString(narrow.c_str(), static_cast<int>(narrow.size()));
    return true;
}

bool CEncodedTextReader::ReadAll(std::string& text, const std::string& separator)
{
    if (!IsOpen())
        return false;
    text.clear();
    std::string line;
    for (bool first = true; ReadLine(line); first = false)
        text += (first ? std::string() : separator) + line;
    return true;
}

bool CEncodedTextReader::ReadAll(std::wstring& text, const std::wstring& separator)
{
    if (!IsOpen())
        return false;
    text.clear();
    std::wstring line;
    // A flag tells the first line, not an empty text, since that line may itself be empty: LF, b
    // with the separator + gives +b.
    for (bool first = true; ReadLine(line); first = false)
        text += (first ? std::wstring() : separator) + line;
    return true;
}

bool CEncodedTextReader::ReadAll(CString& text, const CString& separator)
{
    std::string all;
    if (!ReadAll(all, std::string(static_cast<LPCSTR>(separator))))
        return false;
    text = CString(all.c_str(), static_cast<int>(all.size()));
    return true;
}
