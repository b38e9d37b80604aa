#include "CCsvFile.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "CTableConverter.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "MessageBox.h"
#include "PlainIntegerText.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
const char kQuote = '"';
constexpr size_t kWriteBufferSize = 64 * 1024;

bool HubAccepts(UINT check, const CString& text)
{
    CString copy = text;
    int32_t valid = 0;
    if (SendToSlot(SLOT_HUB, check, reinterpret_cast<WPARAM>(&copy), reinterpret_cast<LPARAM>(&valid)) == 0)
        return false;
    return valid == 1;
}

unsigned long ParseUnsigned(const char* text)
{
    return strtoul(text, nullptr, 10);
}

using DecimalDigits = char[24];

// The number's text as "%d" prints it, at the end of the given room.
const char* DecimalText(int64_t value, DecimalDigits& text)
{
    char* at = text + sizeof text;
    *--at = '\0';
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do
        *--at = static_cast<char>('0' + magnitude % 10);
    while ((magnitude /= 10) != 0);
    if (value < 0)
        *--at = '-';
    return at;
}
} // namespace

CCsvFile::CCsvFile() : m_codePage(static_cast<int16_t>(GetACP()))
{
    if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SLIST, m_separator, sizeof m_separator) == 0 ||
        m_separator[0] == '\0')
        lstrcpyA(m_separator, ",");
    m_separatorLength = lstrlenA(m_separator);
}

CCsvFile::~CCsvFile()
{
    Close();
}

void CCsvFile::Close()
{
    if (!m_writeMode || m_file.m_hFile == INVALID_HANDLE_VALUE)
        return;
    try
    {
        FlushPending();
        m_file.Close();
    }
    catch (CFileException* error)
    {
        ReportFileError(*error);
        error->Delete();
        m_file.Abort();
    }
}

// The file's own error text, shown through the framework's one message-box function.
void CCsvFile::ReportFileError(CFileException& error) const
{
    char text[512] = "";
    if (!error.GetErrorMessage(text, sizeof text))
        lstrcpynA(text, "The file could not be opened.", sizeof text);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

BOOL CCsvFile::OpenForWrite(LPCSTR path)
{
    CFileException error;
    if (!m_file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary, &error))
    {
        ReportFileError(error);
        return FALSE;
    }
    m_writeMode = TRUE;
    m_atLineStart = TRUE;
    return TRUE;
}

BOOL CCsvFile::OpenForRead(LPCSTR path)
{
    m_integerChecks.clear();
    if (m_utf16)
        return OpenConverted(path);
    CFileException error;
    if (!m_file.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error))
    {
        ReportFileError(error);
        return FALSE;
    }
    m_writeMode = FALSE;
    BOOL loaded = FALSE;
    try
    {
        loaded = LoadRows();
    }
    catch (CFileException* readError)
    {
        ReportFileError(*readError);
        readError->Delete();
    }
    m_file.Abort();
    return loaded;
}

BOOL CCsvFile::OpenConverted(LPCSTR path)
{
    m_convertedPath = path;
    CString folder;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    if (folder.IsEmpty())
    {
        AddGeneralErrorText("A UTF-16 table can only be read while a project is open.");
        return FALSE;
    }
    const CString codePageFile = folder + "CodePageInfo.txt";
    CTableConverter::WriteCodePageInfo(codePageFile);
    m_projectFolder = folder.Left(folder.GetLength() - 1);
    m_converterDone = CTableConverter(m_converterFolder).Run(m_convertedPath, m_projectFolder) ? 1 : 0;
    if (m_converterDone != 1)
    {
        AddGeneralErrorText("The text converter could not convert the UTF-16 table.");
        DeleteFileA(m_projectFolder + "\\MBCSData.txt");
        return FALSE;
    }
    m_utf16 = FALSE;
    SetSeparator(",");
    const CString convertedFile = m_projectFolder + "\\MBCSData.txt";
    CFileException error;
    BOOL loaded =
        m_file.Open(convertedFile, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &error);
    if (loaded)
    {
        m_writeMode = FALSE;
        CString bytes;
        const DWORD length = m_file.GetLength();
        const UINT read = m_file.Read(bytes.GetBufferSetLength(static_cast<int>(length)), length);
        bytes.ReleaseBuffer(static_cast<int>(read));
        m_file.Abort();
        // The converted file is text: each CR LF pair reads as one LF.
        bytes.Replace("\r\n", "\n");
        SplitRows(bytes);
        m_lineIndex = 0;
    }
    else
        ReportFileError(error);
    DeleteFileA(convertedFile);
    DeleteFileA(codePageFile);
    return loaded;
}

BOOL CCsvFile::SetSeparator(LPCSTR separator)
{
    if (separator == nullptr || lstrlenA(separator) != 1)
        return FALSE;
    lstrcpyA(m_separator, separator);
    m_separatorLength = 1;
    m_utf16 = separator[0] == '\t';
    if (m_utf16 && m_writeMode)
    {
        const BYTE byteOrderMark[2] = {0xFF, 0xFE};
        Buffer(byteOrderMark, 2);
    }
    return TRUE;
}

int16_t CCsvFile::UseSystemCodePage()
{
    m_codePage = static_cast<int16_t>(GetACP());
    return m_codePage;
}

// Writing ------------------------------------------------------------------------------------------

void CCsvFile::Buffer(const void* bytes, size_t count)
{
    m_pending.append(static_cast<const char*>(bytes), count);
    if (m_pending.size() >= kWriteBufferSize)
        FlushPending();
}

// The batch is emptied whether the file takes it or throws, and keeps its room for the next one: a
// table of a megabyte is written in batches without the buffer grown again for each.
void CCsvFile::FlushPending()
{
    if (m_pending.empty())
        return;
    struct EmptiedAfterwards
    {
        std::string& bytes;
        ~EmptiedAfterwards() { bytes.clear(); }
    } emptied{m_pending};
    m_file.Write(m_pending.data(), static_cast<UINT>(m_pending.size()));
}

BOOL CCsvFile::WriteBytes(const char* piece, int length)
{
    if (!m_utf16)
    {
        Buffer(piece, static_cast<size_t>(length));
        return TRUE;
    }
    if (length == 0)
        return TRUE;
    // Measured first, so a piece of any length converts whole; a failed conversion writes nothing.
    const UINT codePage = m_codePage == -1 ? CP_ACP : static_cast<UINT>(static_cast<uint16_t>(m_codePage));
    const int characters = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, piece, length, nullptr, 0);
    if (characters <= 0)
        return FALSE;
    std::vector<wchar_t> wide(static_cast<size_t>(characters));
    if (MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, piece, length, wide.data(), characters) !=
        characters)
        return FALSE;
    Buffer(wide.data(), static_cast<size_t>(characters) * 2);
    return TRUE;
}

BOOL CCsvFile::NeedsQuotes(const CString& copy) const
{
    if (copy.Find(m_separator) >= 0 || copy.Find(kQuote) >= 0 || copy.Find('\n') >= 0)
        return TRUE;
    if (m_utf16 && copy.Find(',') >= 0)
        return TRUE;
    // The reader trims spaces at both ends of a bare field; quoted, they come back as written.
    const int length = copy.GetLength();
    return length != 0 && (copy[0] == ' ' || copy[length - 1] == ' ');
}

// A field that needs neither quotes nor changes is written as it stands, the commonest case of a
// table of ten thousand rows: no copy of it is made.
bool CCsvFile::IsPlainField(LPCSTR text, size_t length) const
{
    if (length == 0)
        return true;
    if (text[0] == ' ' || text[length - 1] == ' ')
        return false;
    const char separator = m_separator[0];
    for (size_t i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c == separator || c == kQuote || c == '\n' || c == '\r' || (m_utf16 && c == ','))
            return false;
    }
    return true;
}

BOOL CCsvFile::WriteField(LPCSTR text)
{
    if (!m_writeMode)
        return FALSE;
    const size_t length = text != nullptr ? strlen(text) : 0;
    if (!m_utf16 && m_separatorLength == 1 && !m_atLineStart && IsPlainField(text, length))
    {
        Buffer(m_separator, 1);
        Buffer(text, length);
        return TRUE;
    }
    const CString given(text);
    CString piece;
    if (m_separatorLength <= 0 || m_atLineStart)
    {
        piece = given;
    }
    else
    {
        CString copy = given;
        copy.Replace("\r\n", "\n");
        copy.Replace("\"", "\"\"");
        piece = m_separator;
        if (NeedsQuotes(copy))
            piece += kQuote + copy + kQuote;
        else
            piece += copy;
    }
    m_atLineStart = FALSE;
    return WriteBytes(piece, piece.GetLength());
}

BOOL CCsvFile::WriteLineEnd()
{
    if (!m_writeMode)
        return FALSE;
    m_atLineStart = TRUE;
    return WriteBytes("\r\n", 2);
}

BOOL CCsvFile::WriteTextIdField(UINT textId)
{
    if (!m_writeMode)
        return FALSE;
    if (const CString* held = MemoizedUiText(textId))
        return WriteField(*held);
    CString text;
    FetchUiText(textId, text);
    if (text.IsEmpty())
        return FALSE;
    return WriteField(text);
}

BOOL CCsvFile::WriteTwoFields(LPCSTR text1, LPCSTR text2)
{
    return WriteField(text1) && WriteField(text2);
}

BOOL CCsvFile::WriteLabeledText(UINT textId, LPCSTR text)
{
    return WriteTextIdField(textId) && WriteField(text);
}

BOOL CCsvFile::WriteTwoTextIdFields(UINT textId1, UINT textId2)
{
    return WriteTextIdField(textId1) && WriteTextIdField(textId2);
}

// The values' formats are numbers of at most twenty characters: printed where they lie, not into a
// text of their own.
BOOL CCsvFile::WriteFormatted(LPCSTR format, ...)
{
    char text[64];
    va_list args;
    va_start(args, format);
    const int length = _vsnprintf(text, sizeof text - 1, format, args);
    va_end(args);
    text[length >= 0 ? length : sizeof text - 1] = '\0';
    return WriteField(text);
}

// A whole number as "%d" (or "%u" for an unsigned one) prints it, the digits made here: a table writes
// several in every row.
BOOL CCsvFile::WriteDecimal(int64_t value)
{
    DecimalDigits text;
    return WriteField(DecimalText(value, text));
}

BOOL CCsvFile::WriteTrimmedReal(double value)
{
    CString text;
    text.Format("%f", value);
    if (text.Find('.') >= 0)
    {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return WriteField(text);
}

// The three forms of each value writer: alone, after a label text, after a label text id.
#define CSV_VALUE_WRITERS(Name, Type, WriteValue)                                                            \
    BOOL CCsvFile::Write##Name(const Type& value)                                                            \
    {                                                                                                        \
        return WriteValue;                                                                                   \
    }                                                                                                        \
    BOOL CCsvFile::Write##Name(LPCSTR label, const Type& value)                                              \
    {                                                                                                        \
        return WriteField(label) && WriteValue;                                                              \
    }                                                                                                        \
    BOOL CCsvFile::WriteLabeled##Name(UINT labelId, const Type& value)                                       \
    {                                                                                                        \
        return WriteTextIdField(labelId) && WriteValue;                                                      \
    }

CSV_VALUE_WRITERS(Int, int32_t, WriteDecimal(value))
CSV_VALUE_WRITERS(Long, int32_t, WriteDecimal(value))
CSV_VALUE_WRITERS(UInt16, uint16_t, WriteDecimal(value))
CSV_VALUE_WRITERS(ULong, uint32_t, WriteDecimal(value))
CSV_VALUE_WRITERS(Float, float, WriteTrimmedReal(static_cast<double>(value)))
CSV_VALUE_WRITERS(Double, double, WriteTrimmedReal(value))
CSV_VALUE_WRITERS(Hex64, uint64_t, WriteFormatted("%I64X", static_cast<unsigned long long>(value)))
CSV_VALUE_WRITERS(Char, char, WriteFormatted("%c", value))
#undef CSV_VALUE_WRITERS

BOOL CCsvFile::WriteExponent(const double& value)
{
    CString text;
    text.Format("%.4e", value);
    text.MakeUpper();
    return WriteField(text);
}

BOOL CCsvFile::WriteExponent(LPCSTR label, const double& value)
{
    return WriteField(label) && WriteExponent(value);
}

BOOL CCsvFile::WriteLabeledExponent(UINT labelId, const double& value)
{
    return WriteTextIdField(labelId) && WriteExponent(value);
}

// Reading ------------------------------------------------------------------------------------------

BOOL CCsvFile::LoadRows()
{
    if (m_writeMode)
        return FALSE;
    const DWORD length = m_file.GetLength();
    std::vector<char> buffer(length + 1, '\0');
    UINT done = 0;
    while (done < length)
    {
        const UINT got = m_file.Read(buffer.data() + done, length - done);
        if (got == 0)
            break;
        done += got;
    }
    // The text ends at its first zero byte, as a text made of the bytes would.
    SplitText(buffer.data(), strnlen(buffer.data(), buffer.size()));
    m_lineIndex = 0;
    return TRUE;
}

void CCsvFile::SplitRows(const CString& loaded)
{
    SplitText(loaded, static_cast<size_t>(loaded.GetLength()));
}

// The fields' texts are pieces of one buffer, each row naming its run of them: a table of ten thousand
// rows is then read without a text made for every field. The buffer begins with the text itself, in
// which a bare field is found where it lies; a field that is gathered (quoted, or running to the text's
// end) goes after it.
void CCsvFile::SplitText(const char* chars, size_t size)
{
    m_rows.clear();
    m_fields.clear();
    const void* endMark = memchr(chars, '\x1A', size);
    const int length = static_cast<int>(endMark != nullptr ? static_cast<const char*>(endMark) - chars : size);
    m_fieldText.assign(chars, static_cast<size_t>(length));
    const char sep = m_separator[0];
    // Every separator and line end begins a field, every line end a row: counted first, the tables
    // are made once at their size rather than grown and copied field by field.
    size_t lineEnds = 0, separators = 0;
    for (int i = 0; i < length; ++i)
    {
        lineEnds += chars[i] == '\n';
        separators += chars[i] == sep;
    }
    m_rows.reserve(lineEnds + 1);
    m_fields.reserve(2 * (lineEnds + 1) + separators);

    auto newRow = [this] { m_rows.push_back(Row{static_cast<uint32_t>(m_fields.size()), 0, -1}); };
    auto addSpan = [this](size_t at, size_t count)
    {
        m_fields.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(count)});
        ++m_rows.back().count;
    };
    auto addField = [&](const char* text, size_t count)
    {
        addSpan(m_fieldText.size(), count);
        m_fieldText.append(text, count);
    };
    // A field that does not open with a quote, ended by a separator or a line end, found where it lies
    // as the general rule below would gather it: the CR of a CR LF dropped, spaces trimmed at both
    // ends, a quote inside it kept. At is its first character, and then its end. False, and nothing
    // taken, for a field that runs to the end of the text.
    auto takeBareField = [&](int& at)
    {
        int end = at;
        while (end < length && chars[end] != sep && chars[end] != '\n')
            ++end;
        if (end == length)
            return false;
        int first = at, last = end;
        if (chars[end] == '\n' && last > first && chars[last - 1] == '\r')
            --last;
        while (first < last && chars[first] == ' ')
            ++first;
        while (last > first && chars[last - 1] == ' ')
            --last;
        addSpan(static_cast<size_t>(first), static_cast<size_t>(last - first));
        at = end;
        return true;
    };
    newRow();
    // Gathered in one buffer that keeps its room. Spaces are trimmed outside quotes only, so a quoted
    // field keeps what the writer put in it.
    std::string field;
    bool quoted = false;    // inside an open quote
    bool wasQuoted = false; // the field began with a quote
    int fieldStart = 0;
    auto endField = [&](int end)
    {
        size_t first = 0, last = field.size();
        if (!wasQuoted)
        {
            while (first < last && field[first] == ' ')
                ++first;
            while (last > first && field[last - 1] == ' ')
                --last;
        }
        addField(field.data() + first, last - first);
        field.clear();
        wasQuoted = false;
        fieldStart = end + 1;
    };
    for (int i = 0; i < length; ++i)
    {
        const char c = chars[i];
        if (quoted)
        {
            if (c != kQuote)
            {
                // The run up to the next quote, taken at once.
                int end = i + 1;
                while (end < length && chars[end] != kQuote)
                    ++end;
                field.append(chars + i, static_cast<size_t>(end - i));
                i = end - 1;
            }
            else if (i + 1 < length && chars[i + 1] == kQuote)
                field += chars[++i];
            else
                quoted = false;
            continue;
        }
        if (c == kQuote && i == fieldStart)
        {
            quoted = wasQuoted = true;
        }
        else if (c == sep)
        {
            endField(i);
        }
        else if (c == '\n')
        {
            // A CR is dropped only where there is one: a bare LF ends the line with nothing lost.
            if (i > 0 && chars[i - 1] == '\r' && !field.empty())
                field.pop_back();
            endField(i);
            addField("", 0);
            newRow();
        }
        else if (i == fieldStart && takeBareField(i))
        {
            fieldStart = i + 1;
            if (chars[i] == '\n')
            {
                addField("", 0);
                newRow();
            }
        }
        else
        {
            // The run of plain characters up to the next separator or line end, taken at once.
            int end = i + 1;
            while (end < length && chars[end] != sep && chars[end] != '\n' && chars[end] != kQuote)
                ++end;
            field.append(chars + i, static_cast<size_t>(end - i));
            i = end - 1;
        }
    }
    if (quoted)
        m_rows.back().brokenColumn = static_cast<int>(m_rows.back().count);
    endField(length);
    addField("", 0);
}

std::string_view CCsvFile::FieldOf(const Row& row, size_t column) const
{
    const FieldSpan& span = m_fields[row.first + column];
    return std::string_view(m_fieldText).substr(span.at, span.length);
}

int CCsvFile::GetLineCount() const
{
    return m_writeMode ? 0 : static_cast<int>(m_rows.size());
}

int CCsvFile::SetLineIndex(int index)
{
    const int previous = m_lineIndex;
    if (!m_writeMode && index < GetLineCount())
        m_lineIndex = index;
    return previous;
}

int CCsvFile::NextLine()
{
    if (m_lineIndex + 1 < GetLineCount())
        return ++m_lineIndex;
    m_lineIndex = -1;
    return -1;
}

const CCsvFile::Row* CCsvFile::CurrentRow() const
{
    if (m_writeMode || m_lineIndex < 0 || m_lineIndex >= GetLineCount())
        return nullptr;
    return &m_rows[static_cast<size_t>(m_lineIndex)];
}

int CCsvFile::GetFieldCount() const
{
    const Row* row = CurrentRow();
    return row == nullptr ? 0 : static_cast<int>(row->count);
}

bool CCsvFile::StoredField(int column, std::string_view& stored) const
{
    const Row* row = CurrentRow();
    if (row == nullptr || column < 0 || column >= static_cast<int>(row->count) || column == row->brokenColumn)
        return false;
    stored = FieldOf(*row, static_cast<size_t>(column));
    return true;
}

BOOL CCsvFile::ReadField(int column, CString& text, int errorId, BOOL checkInteger)
{
    std::string_view stored;
    bool read = StoredField(column, stored);
    if (read)
    {
        CString field(stored.data(), static_cast<int>(stored.size()));
        if (stored.find('\n') != std::string_view::npos)
        {
            field.Replace("\r\n", "\n");
            field.Replace("\n", "\r\n");
        }
        read = !checkInteger || HubAcceptsInteger(std::string_view(field, static_cast<size_t>(field.GetLength())));
        if (read)
            text = std::move(field);
    }
    if (!read && errorId != 0)
        AddError(m_lineIndex, column, errorId);
    return read ? TRUE : FALSE;
}

// A table holds thousands of numbers: those the hub's rule plainly passes are not asked about, and the
// hub's answer for any other text is kept for the file.
bool CCsvFile::HubAcceptsInteger(std::string_view text)
{
    if (IsPlainIntegerText(text))
        return true;
    std::string key(text);
    const auto known = m_integerChecks.find(key);
    if (known != m_integerChecks.end())
        return known->second;
    const bool accepted = HubAccepts(WM_HUB_VALIDATE_INTEGER, CString(text.data(), static_cast<int>(text.size())));
    m_integerChecks.emplace(std::move(key), accepted);
    return accepted;
}

int CCsvFile::ReadShortInteger(int column, char (&text)[kShortField], int errorId)
{
    std::string_view stored;
    if (!StoredField(column, stored) || stored.size() >= kShortField || stored.find('\n') != std::string_view::npos)
        return -1;
    stored.copy(text, stored.size());
    text[stored.size()] = '\0';
    if (HubAcceptsInteger(stored))
        return 1;
    if (errorId != 0)
        AddError(m_lineIndex, column, errorId);
    return 0;
}

BOOL CCsvFile::GetFieldText(int column, CString& value, int errorId)
{
    return ReadField(column, value, errorId, FALSE);
}

// Each integral accessor reads with the integer check and converts only on success; a short field of
// one line is taken where it lies.
#define CSV_INTEGER_ACCESSOR(Name, Type, Convert)                                                            \
    BOOL CCsvFile::GetField##Name(int column, Type& value, int errorId)                                      \
    {                                                                                                        \
        char shortText[kShortField];                                                                         \
        const int shortRead = ReadShortInteger(column, shortText, errorId);                                  \
        if (shortRead >= 0)                                                                                  \
        {                                                                                                    \
            if (shortRead == 1)                                                                              \
                value = static_cast<Type>(Convert(shortText));                                               \
            return shortRead == 1 ? TRUE : FALSE;                                                            \
        }                                                                                                    \
        CString text;                                                                                        \
        if (!ReadField(column, text, errorId, TRUE))                                                         \
            return FALSE;                                                                                    \
        value = static_cast<Type>(Convert(text));                                                            \
        return TRUE;                                                                                         \
    }

CSV_INTEGER_ACCESSOR(Int, int32_t, atoi)
CSV_INTEGER_ACCESSOR(Short, int16_t, atoi)
CSV_INTEGER_ACCESSOR(Long, int32_t, atol)
CSV_INTEGER_ACCESSOR(UInt16, uint16_t, atoi)
CSV_INTEGER_ACCESSOR(ULong, uint32_t, ParseUnsigned)
CSV_INTEGER_ACCESSOR(Float, float, atof)
CSV_INTEGER_ACCESSOR(Double, double, atof)
CSV_INTEGER_ACCESSOR(Int8, int8_t, atoi)
#undef CSV_INTEGER_ACCESSOR

BOOL CCsvFile::GetFieldChar(int column, char& value, int errorId)
{
    CString text;
    if (!ReadField(column, text, errorId, FALSE))
        return FALSE;
    value = text.GetAt(0);
    return TRUE;
}

bool CCsvFile::IsNumberText(const CString& text)
{
    CString lower = text;
    lower.MakeLower();
    int exponent = lower.Find("e+");
    if (exponent < 0)
        exponent = lower.Find("e-");
    int points = 0;
    for (int i = 0; i < lower.GetLength(); ++i)
    {
        const char c = lower[i];
        if (c >= '0' && c <= '9')
            continue;
        if (i == exponent)
        {
            ++i; // the exponent's sign
            continue;
        }
        if (c == '.' && ++points <= 1)
            continue;
        if (i == 0 && c == '-')
            continue;
        return false;
    }
    return true;
}

BOOL CCsvFile::GetFieldCheckedDouble(int column, double& value, int errorId)
{
    CString text;
    if (!ReadField(column, text, errorId, FALSE))
        return FALSE;
    text.MakeUpper();
    if (text.IsEmpty() || !IsNumberText(text))
    {
        if (errorId != 0)
            AddError(m_lineIndex, column, errorId);
        return FALSE;
    }
    value = atof(text);
    return TRUE;
}

BOOL CCsvFile::GetFieldHex64(int column, uint64_t& value, int errorId)
{
    CString text;
    if (!ReadField(column, text, errorId, FALSE))
        return FALSE;
    text.MakeUpper();
    unsigned long long parsed = 0;
    if (text.IsEmpty() || !HubAccepts(WM_HUB_VALIDATE_HEX, text) || sscanf(text, "%llX", &parsed) != 1)
    {
        if (errorId != 0)
            AddError(m_lineIndex, column, errorId);
        return FALSE;
    }
    value = parsed;
    return TRUE;
}

BOOL CCsvFile::FindKeyedField(LPCSTR key, CString& value) const
{
    const Row* row = CurrentRow();
    if (row == nullptr)
        return FALSE;
    for (size_t i = 0; i + 1 < row->count; i += 2)
    {
        if (FieldOf(*row, i) == std::string_view(key != nullptr ? key : ""))
        {
            const std::string_view found = FieldOf(*row, i + 1);
            value = CString(found.data(), static_cast<int>(found.size()));
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CCsvFile::HasDataFromColumn(int column) const
{
    return FirstDataColumn(column) >= 0;
}

int CCsvFile::FirstDataColumn(int column) const
{
    const Row* row = CurrentRow();
    if (row == nullptr || column < 0)
        return -1;
    for (size_t i = static_cast<size_t>(column); i < row->count; ++i)
    {
        const std::string_view stored = FieldOf(*row, i);
        CString field(stored.data(), static_cast<int>(stored.size()));
        field.Trim();
        if (!field.IsEmpty())
            return static_cast<int>(i);
    }
    return -1;
}

BOOL CCsvFile::CheckFieldTextId(int column, UINT textId, int readErrorId, int mismatchErrorId)
{
    if (const CString* held = MemoizedUiText(textId))
        return CheckFieldText(column, *held, readErrorId, mismatchErrorId);
    CString expected;
    FetchUiText(textId, expected);
    return CheckFieldText(column, expected, readErrorId, mismatchErrorId);
}

// A field of one line is compared where it lies, as the text a read would give (up to a zero byte).
BOOL CCsvFile::CheckFieldText(int column, LPCSTR text, int readErrorId, int mismatchErrorId)
{
    std::string_view stored;
    bool equal = false;
    if (StoredField(column, stored) && stored.find('\n') == std::string_view::npos)
        equal = stored.substr(0, stored.find('\0')) == std::string_view(text ? text : "");
    else
    {
        CString field;
        if (!ReadField(column, field, readErrorId, FALSE))
            return FALSE;
        equal = field == text;
    }
    if (equal)
        return TRUE;
    if (mismatchErrorId != 0)
        AddError(m_lineIndex, column, mismatchErrorId);
    return FALSE;
}

BOOL CCsvFile::CheckFieldInt(int column, int32_t value, int readErrorId, int mismatchErrorId)
{
    // A field that holds the number's own text is that number, and the hub's integer check (digits
    // with an optional leading minus) passes it: a table's row numbers are not asked about one by one.
    std::string_view stored;
    DecimalDigits expected;
    if (StoredField(column, stored) && stored == DecimalText(value, expected))
        return TRUE;
    int32_t field = 0;
    if (!GetFieldInt(column, field, readErrorId))
        return FALSE;
    if (field == value)
        return TRUE;
    if (mismatchErrorId != 0)
        AddError(m_lineIndex, column, mismatchErrorId);
    return FALSE;
}

BOOL CCsvFile::CheckHeaderTextId(int column, UINT textId)
{
    CString expected;
    FetchUiText(textId, expected);
    return CheckHeaderText(column, expected);
}

BOOL CCsvFile::CheckHeaderText(int column, LPCSTR text)
{
    CString field;
    if (!ReadField(column, field, 0, FALSE))
        return FALSE;
    if (field == text)
        return TRUE;
    if (m_immediateReport)
        AddErrorText(m_lineIndex, column, "Header Mismatch");
    return FALSE;
}

// Errors -------------------------------------------------------------------------------------------

void CCsvFile::AppendError(const CCsvFileError& error)
{
    m_errors.push_back(error);
    if (m_immediateReport)
        ShowLastError();
}

void CCsvFile::AddError(int line, int column, int messageId)
{
    CCsvFileError error;
    error.m_Line = line;
    error.m_Column = column;
    error.m_MessageId = messageId;
    FetchMessageText(static_cast<UINT>(messageId), error.m_Text);
    AppendError(error);
}

void CCsvFile::AddErrorText(int line, int column, LPCSTR text)
{
    CCsvFileError error;
    error.m_Line = line;
    error.m_Column = column;
    error.m_Text = text;
    AppendError(error);
}

void CCsvFile::AddGeneralError(int messageId)
{
    AddError(-1, -1, messageId);
}

void CCsvFile::AddGeneralErrorText(LPCSTR text)
{
    AddErrorText(-1, -1, text);
}

void CCsvFile::SetErrorContext(UINT rowFormatId, UINT generalFormatId)
{
    m_rowFormatId = rowFormatId;
    m_generalFormatId = generalFormatId;
}

void CCsvFile::ShowLastError() const
{
    if (m_errors.empty())
        return;
    const CCsvFileError& error = m_errors.back();
    CString format;
    CString shown;
    if (error.m_Line == -1)
    {
        if (!format.LoadString(m_generalFormatId))
            format = "%s";
        shown.Format(format, static_cast<LPCSTR>(error.m_Text));
    }
    else
    {
        if (!format.LoadString(m_rowFormatId))
            format = "Line %d, column %d: %s";
        shown.Format(format, error.m_Line + 1, error.m_Column + 1, static_cast<LPCSTR>(error.m_Text));
    }
    AfxMessageBox(shown, MB_OK | MB_ICONERROR);
}
