/*
 * Parses the text of a message list file into rows of strings, in one of two layouts. Read splits
 * the text into lines, picks the layout by counting separators in the first line, and passes one
 * record at a time to ReadSimple or ReadExtended. The first record that fails ends the reading
 * with formatError set, while rows read before it remain in the result, so check the flag before
 * using them. The separator and the code page names come from the constructor and are shared by
 * the parsing methods.
 */
#include "ObjectPages/Display/MessageImportReader.h"

#include <cstring>

namespace
{
const char kEndMarker[] = "<CR>";
constexpr size_t kEndMarkerLength = 4;
constexpr char kWindowsCodePage[] = "Windows";

// CR and LF do not count, so Trimmed keeps line breaks at a text's edges.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && IsBlank(text[first]))
        ++first;
    while (last > first && IsBlank(text[last - 1]))
        --last;
    return text.substr(first, last - first);
}

// Empty text passes, so callers that need a number also test for empty.
bool AllDigits(const std::string& text)
{
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool EqualNoCase(const std::string& a, const char* b)
{
    return _stricmp(a.c_str(), b) == 0;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A newline at the end of the file adds no empty line, but an empty line between two others is
    // kept.
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // A file read in binary keeps its CR before the LF; the text mode would have dropped it.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

void StripTrailing(std::string& text, char separator)
{
    while (!text.empty() && text.back() == separator)
        text.pop_back();
}

// CR LF inside a text is handed on as backslash and n, as the grid shows it.
std::string DisplayText(const std::string& text)
{
    std::string shown;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        {
            shown += "\\n";
            ++i;
        }
        else
            shown += text[i];
    return shown;
}

// A field of the extended layout up to the next separator, which must come and must not come first.
bool TakeField(const std::string& record, size_t& at, char separator, std::string& field)
{
    const size_t end = record.find(separator, at);
    if (end == std::string::npos || end == at)
        return false;
    // From position 0 in 12;Windows; this yields 12 and leaves at on the W. A field of blanks
    // passes as an empty text, which is why ReadExtended also tests number for empty.
    field = Trimmed(record.substr(at, end - at));
    at = end + 1;
    return true;
}

void SkipBlanks(const std::string& record, size_t& at)
{
    while (at < record.size() && IsBlank(record[at]))
        ++at;
}
} // namespace

MessageImportReader::MessageImportReader(char separator, std::vector<CString> codePageNames)
    : m_separator(separator), m_codePageNames(std::move(codePageNames))
{
}

// Gives a position counted from 1. A name not found gets kCodePageCount, the same value as a name
// in the last place.
int MessageImportReader::CodePageIndex(const CString& name) const
{
    for (size_t i = 0; i < m_codePageNames.size() && i < kCodePageCount; ++i)
        if (m_codePageNames[i] == name)
            return static_cast<int>(i) + 1;
    return kCodePageCount;
}

CString MessageImportReader::CodePageName(int index) const
{
    if (index < 1 || index > kCodePageCount || static_cast<size_t>(index) > m_codePageNames.size())
        return CString();
    return m_codePageNames[static_cast<size_t>(index) - 1];
}

bool MessageImportReader::IsWindowsCodePage(const CString& name)
{
    return EqualNoCase(static_cast<LPCSTR>(name), kWindowsCodePage);
}

void MessageImportReader::CopyFaceName(LOGFONTA& font, const CString& faceName)
{
    // Zero filling first keeps the name terminated, since strncpy adds no end mark when it cuts a
    // long name; at most 31 characters of the 32 are used.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    std::strncpy(font.lfFaceName, faceName, sizeof font.lfFaceName - 1);
}

bool MessageImportReader::KnownCodePage(const std::string& name) const
{
    // the browser's export names a text's own Windows font so, beside the panel fonts' code pages
    if (IsWindowsCodePage(name.c_str()))
        return true;
    // Empty names in the list are skipped, or an empty code page field would match them.
    for (const CString& known : m_codePageNames)
        if (!known.IsEmpty() && EqualNoCase(name, known))
            return true;
    return false;
}

MessageImportReader::Result MessageImportReader::Read(const std::string& fileText) const
{
    Result result;
    const std::vector<std::string> lines = Lines(fileText);
    if (lines.empty())
    {
        result.formatError = true;
        return result;
    }
    std::string first = lines[0];
    StripTrailing(first, m_separator);
    size_t separators = 0;
    for (char c : first)
        separators += c == m_separator ? 1 : 0;
    result.extended = separators == 1;
    if (!result.extended)
    {
        for (size_t i = separators >= 2 ? 0 : 1; i < lines.size(); ++i)
        {
            MessageImportRow row;
            if (!ReadSimple(lines[i], row))
            {
                result.formatError = true;
                return result;
            }
            result.rows.push_back(row);
        }
        return result;
    }
    if (lines.size() < 2)
    {
        result.formatError = true;
        return result;
    }
    for (size_t i = 1; i < lines.size();)
    {
        std::string record = lines[i++];
        size_t quotes = 0;
        for (char c : record)
            quotes += c == '"' ? 1 : 0;
        // An odd count means the record broke off inside a quoted text, so lines are joined on
        // until it is even. A doubled quote adds two and does not disturb this. CR LF is put back
        // because Lines removed it, and DisplayText turns it into its shown form.
        while (quotes % 2 == 1)
        {
            if (i >= lines.size())
            {
                result.formatError = true; // the file ends inside a quote
                return result;
            }
            record += "\r\n" + lines[i];
            for (char c : lines[i])
                quotes += c == '"' ? 1 : 0;
            ++i;
        }
        StripTrailing(record, m_separator);
        MessageImportRow row;
        if (!ReadExtended(record, row))
        {
            result.formatError = true;
            return result;
        }
        result.rows.push_back(row);
    }
    return result;
}

bool MessageImportReader::ReadSimple(const std::string& line, MessageImportRow& row) const
{
    if (line.size() <= kEndMarkerLength ||
        _stricmp(line.c_str() + line.size() - kEndMarkerLength, kEndMarker) != 0)
        return false;
    const std::string body = line.substr(0, line.size() - kEndMarkerLength);
    const size_t first = body.find(m_separator);
    if (first == std::string::npos || first == 0 || first + 1 >= body.size())
        return false;
    const std::string number = Trimmed(body.substr(0, first));
    // The first two separators divide the line and the text may contain more: 12;Windows;"Hi; all"
    // is cut at 2 and 10 and yields the text Hi; all.
    const size_t second = body.find(m_separator, first + 1);
    if (number.empty() || !AllDigits(number) || second == std::string::npos || second == first + 1)
        return false;
    const std::string codePage = Trimmed(body.substr(first + 1, second - first - 1));
    const std::string quoted = Trimmed(body.substr(second + 1));
    if (!KnownCodePage(codePage) || quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"')
        return false;
    // The outer quotes go, but a doubled quote inside stays doubled, unlike in the extended
    // layout.
    const std::string text = quoted.substr(1, quoted.size() - 2);
    if (text.size() > kLongestText)
        return false;
    row.m_Texts[NUMBER] = number.c_str();
    row.m_Texts[CODE_PAGE] = codePage.c_str();
    row.m_Texts[TEXT] = text.c_str();
    return true;
}

bool MessageImportReader::ReadExtended(const std::string& record, MessageImportRow& row) const
{
    size_t at = 0;
    std::string number;
    std::string codePage;
    if (!TakeField(record, at, m_separator, number) || number.empty() || !AllDigits(number))
        return false;
    SkipBlanks(record, at);
    if (!TakeField(record, at, m_separator, codePage) || !KnownCodePage(codePage))
        return false;
    std::string text;
    if (at < record.size() && record[at] == '"')
    {
        bool closed = false;
        for (++at; at < record.size() && !closed;)
        {
            if (record[at] != '"')
            {
                text += record[at++];
                continue;
            }
            // A doubled quote stands for one, so "say ""hi""" becomes say "hi". A single quote
            // closes the text and must be followed by a separator or the record's end.
            if (at + 1 < record.size() && record[at + 1] == '"')
            {
                text += '"';
                at += 2;
            }
            else if (at + 1 >= record.size() || record[at + 1] == m_separator)
            {
                // Steps over the quote and the separator. At the record's end this leaves at one
                // past its size, so later code compares before it reads.
                at += 2;
                closed = true;
            }
            else
                return false;
        }
        if (!closed)
            return false;
    }
    else
    {
        const size_t end = record.find(m_separator, at);
        text = record.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? record.size() : end + 1;
    }
    // Measured before DisplayText, which keeps the length, as CR LF and its replacement are both
    // two characters.
    if (text.empty() || text.size() > kLongestText)
        return false;
    SkipBlanks(record, at);
    row.m_Texts[NUMBER] = number.c_str();
    row.m_Texts[CODE_PAGE] = codePage.c_str();
    row.m_Texts[TEXT] = DisplayText(text).c_str();
    const std::string rest = at < record.size() ? record.substr(at) : std::string();
    if (!EqualNoCase(codePage, kWindowsCodePage))
    {
        // An empty font number is accepted here. A separator would fail the digit test, so it
        // matters that Read has removed the trailing ones.
        const std::string fontNumber = rest.substr(0, rest.find('\n'));
        if (!AllDigits(fontNumber))
            return false;
        row.m_Texts[FONT_NUMBER] = fontNumber.c_str();
        return true;
    }
    // Font number, face name, character set name and height, each of which must be closed by a
    // separator; what follows the fourth is the style.
    std::string fields[4];
    for (std::string& field : fields)
    {
        if (!TakeField(record, at, m_separator, field))
            return false;
        SkipBlanks(record, at);
    }
    if (!AllDigits(fields[0]) || !AllDigits(fields[3]))
        return false;
    std::string style = Trimmed(at < record.size() ? record.substr(at) : std::string());
    // A carriage return may only stand first in the style, which is then empty.
    const size_t carriageReturn = style.find('\r');
    if (carriageReturn == 0)
        style.clear();
    else if (carriageReturn != std::string::npos)
        return false;
    row.m_Texts[FONT_NUMBER] = fields[0].c_str();
    row.m_Texts[FACE_NAME] = fields[1].c_str();
    row.m_Texts[CHARSET_NAME] = fields[2].c_str();
    row.m_Texts[FONT_HEIGHT] = fields[3].c_str();
    row.m_Texts[FONT_STYLE] = style.c_str();
    return true;
}
