#include "CIniFile.h"

#include <string_view>

#include <algorithm>
#include <functional>
#include <set>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Built into every build: changing it makes every scrambled project file unreadable.
const char CIniFile::kDefaultScrambleKey[10] = "MQTRVKXJH";

namespace
{
const char kScrambleKeySection[] = "DATA_FILES";
const char kScrambleKeyName[] = "ScrambleKey";
const size_t kScrambleKeyLength = 9;

// Every library compiles this class in, each with statics of its own, yet files scrambled by one are
// read by another: the key selected for the process lives in a small mapping named by the process id,
// which every copy reads. The built-in key holds while none is selected.
std::string ScrambleKeyMappingName()
{
    return "VQScrambleKey." + std::to_string(GetCurrentProcessId());
}

bool IsScrambleKey(const std::string& key)
{
    return key.size() == kScrambleKeyLength && key.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string::npos;
}

void PublishScrambleKey(const std::string& key)
{
    // Kept open for the life of the process: the mapping lives as long as one handle does.
    static HANDLE mapping = nullptr;
    if (mapping == nullptr)
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kScrambleKeyLength + 1,
                                     ScrambleKeyMappingName().c_str());
    if (mapping == nullptr)
        return;
    void* view = MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, kScrambleKeyLength + 1);
    if (view == nullptr)
        return;
    memcpy(view, key.c_str(), kScrambleKeyLength + 1);
    UnmapViewOfFile(view);
}

std::string ProcessScrambleKey()
{
    std::string key = CIniFile::kDefaultScrambleKey;
    HANDLE mapping = OpenFileMappingA(FILE_MAP_READ, FALSE, ScrambleKeyMappingName().c_str());
    if (mapping == nullptr)
        return key;
    if (const void* view = MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, kScrambleKeyLength + 1))
    {
        std::string published(static_cast<const char*>(view), kScrambleKeyLength);
        if (IsScrambleKey(published))
            key = published;
        UnmapViewOfFile(view);
    }
    CloseHandle(mapping);
    return key;
}

const size_t kReadChunk = 64 * 1024;
const size_t kSpillBuffer = 4096;
const size_t kSaveBuffer = 64 * 1024;

std::string Text(LPCSTR text)
{
    return text ? std::string(text) : std::string();
}


// The number of a text as atoi reads it (atol gives the same on this platform's 32-bit long). The
// common value of a data file, at most nine digits with an optional minus and nothing around them,
// is read here: the library's reading consults the locale for every character, for tens of thousands
// of values a file.
int IntOfText(LPCSTR text)
{
    const bool negative = *text == '-';
    const char* digits = negative ? text + 1 : text;
    int value = 0;
    size_t count = 0;
    for (; digits[count] >= '0' && digits[count] <= '9'; ++count)
    {
        if (count == 9)
            return atoi(text);
        value = value * 10 + (digits[count] - '0');
    }
    if (count == 0 || digits[count] != '\0')
        return atoi(text);
    return negative ? -value : value;
}

// The first position from `from` whose character is (or, with in false, is not) one of the set's: the
// characters of a line are compared in place, where the library's search calls a search of the set
// for every character of the line.
size_t FindInSet(std::string_view text, const char* set, size_t from, bool in)
{
    for (size_t i = from; i < text.size(); ++i)
    {
        bool found = false;
        for (const char* s = set; *s != '\0' && !found; ++s)
            found = text[i] == *s;
        if (found == in)
            return i;
    }
    return std::string_view::npos;
}

// The runs of characters between separators, empty runs skipped, each handed to take in order; a take
// that answers false ends the walk.
template <class Take> void ForEachToken(std::string_view line, const char* separators, Take take)
{
    size_t start = FindInSet(line, separators, 0, false);
    while (start != std::string_view::npos)
    {
        const size_t end = FindInSet(line, separators, start, true);
        if (!take(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)))
            return;
        start = end == std::string_view::npos ? end : FindInSet(line, separators, end, false);
    }
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimmedView(std::string_view text)
{
    size_t first = 0;
    size_t end = text.size();
    while (first < end && IsWhiteSpace(text[first]))
        ++first;
    while (end > first && IsWhiteSpace(text[end - 1]))
        --end;
    return text.substr(first, end - first);
}

// "[name]": the first token between "[", "]", "," and line-end characters.
bool ParseSectionLine(std::string_view line, std::string_view& name)
{
    if (line.empty() || line[0] != '[')
        return false;
    std::string_view first;
    bool found = false;
    ForEachToken(line, "[],\t\n\r",
                 [&](std::string_view token)
                 {
                     first = token;
                     found = true;
                     return false;
                 });
    if (!found || first == ";")
        return false;
    name = TrimmedView(first);
    return true;
}

// The common line "key=value" with one "=", no tab and no line-end character but a last carriage
// return, split where it lies as the general rule below splits it: a data file of ten thousand
// sections is read without a text gathered for every value, each line looked at once.
bool ParsePlainKeyLine(std::string_view line, std::string_view& key, std::string_view& value, bool& parsed)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    size_t equals = std::string_view::npos;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c > '=') // above every character that decides (a scrambled text is all letters)
            continue;
        if (c == '=')
        {
            if (equals != std::string_view::npos)
                return false;
            equals = i;
        }
        else if (c == '\t' || c == '\r' || c == '\n')
            return false;
    }
    if (equals == 0 || equals == std::string_view::npos)
        return false;
    const std::string_view keyToken = line.substr(0, equals);
    parsed = keyToken != ";";
    if (parsed)
    {
        key = TrimmedView(keyToken);
        value = TrimmedView(line.substr(equals + 1));
    }
    return true;
}

// "key=value": every further "=" or tab is dropped from the value, which is then gathered in joined.
bool ParseKeyLine(std::string_view line, std::string_view& key, std::string_view& value, std::string& joined)
{
    if (line.empty() || line[0] == '[')
        return false;
    bool parsed = false;
    if (ParsePlainKeyLine(line, key, value, parsed))
        return parsed;
    bool first = true;
    bool refused = false;
    joined.clear();
    ForEachToken(line, "=\t\n\r",
                 [&](std::string_view token)
                 {
                     if (first)
                     {
                         first = false;
                         refused = token == ";";
                         key = TrimmedView(token);
                         return !refused;
                     }
                     joined.append(token);
                     return true;
                 });
    if (first || refused)
        return false;
    value = TrimmedView(joined);
    return true;
}

// The platform's private-profile read in full: the buffer grows until the value fits, so that a long
// value (a scrambled one is twice its plain length) is never cut.
std::string ReadProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPCSTR fileName)
{
    std::vector<char> buffer(512);
    for (;;)
    {
        DWORD length = GetPrivateProfileStringA(section, key, defaultValue, buffer.data(),
                                                static_cast<DWORD>(buffer.size()), fileName);
        if (length + 1 < buffer.size() || buffer.size() >= (16u << 20))
            return std::string(buffer.data(), length);
        buffer.resize(buffer.size() * 4);
    }
}

// GetTempFileName writes the folder and a name of up to 14 characters into the MAX_PATH buffer; a
// longer folder would run past it.
void MakeTempFileName(LPCSTR folder, LPCSTR prefix, char (&path)[MAX_PATH], LPCSTR cause)
{
    if (strlen(folder) > MAX_PATH - 14)
        CFileException::ThrowOsError(ERROR_FILENAME_EXCED_RANGE, cause);
    if (!GetTempFileNameA(folder, prefix, 0, path))
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), cause);
}

std::string Formatted(LPCSTR format, int value)
{
    char text[64];
    _snprintf(text, sizeof text, format, value);
    text[sizeof text - 1] = '\0';
    return text;
}

std::string Formatted(LPCSTR format, double value)
{
    char text[64];
    _snprintf(text, sizeof text, format, value);
    text[sizeof text - 1] = '\0';
    return text;
}

// Writes through a buffer of a fixed size to a file of the file layer (which throws on failure); the
// buffer's room may be the owner's, kept from one write to the next. A save puts four short pieces for
// every key it writes: each is copied into the room where it lies, without a text growing around it.
class BufferedWriter
{
public:
    BufferedWriter(CFile& file, size_t size, std::string& buffer) : m_file(file), m_size(size), m_buffer(buffer)
    {
        if (m_buffer.size() < size)
            m_buffer.resize(size);
    }
    void Put(std::string_view text) { Put(text.data(), text.size()); }
    void Put(const char* text, size_t length)
    {
        if (length > m_size - m_used)
        {
            Flush();
            if (length > m_size)
            {
                m_file.Write(text, static_cast<UINT>(length));
                return;
            }
        }
        memcpy(&m_buffer[m_used], text, length);
        m_used += length;
    }
    void PutCount(uint32_t count) { Put(reinterpret_cast<const char*>(&count), sizeof count); }
    void PutCounted(std::string_view text)
    {
        PutCount(static_cast<uint32_t>(text.size()));
        Put(text);
    }
    void Flush()
    {
        if (m_used > 0)
            m_file.Write(m_buffer.data(), static_cast<UINT>(m_used));
        m_used = 0;
    }

private:
    CFile& m_file;
    size_t m_size;
    std::string& m_buffer;
    size_t m_used = 0;
};

// Reads a spill file back: counted texts as BufferedWriter::PutCounted wrote them.
class CountedReader
{
public:
    explicit CountedReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    bool AtEnd() const { return m_position >= m_bytes.size(); }
    bool GetCount(uint32_t& count)
    {
        if (m_bytes.size() - m_position < sizeof count)
            return false;
        memcpy(&count, m_bytes.data() + m_position, sizeof count);
        m_position += sizeof count;
        return true;
    }
    bool GetCounted(std::string& text)
    {
        uint32_t length = 0;
        if (!GetCount(length) || m_bytes.size() - m_position < length)
            return false;
        text.assign(m_bytes, m_position, length);
        m_position += length;
        return true;
    }

private:
    std::string m_bytes;
    size_t m_position = 0;
};

std::string ReadAll(CFile& file)
{
    std::string bytes;
    file.SeekToBegin();
    char chunk[kReadChunk];
    for (UINT got; (got = file.Read(chunk, sizeof chunk)) > 0;)
        bytes.append(chunk, got);
    return bytes;
}

const UINT kHeldFileMode = CFile::modeReadWrite | CFile::modeCreate | CFile::modeNoTruncate |
                           CFile::shareDenyWrite | CFile::typeBinary;
} // namespace

CIniFile::CIniFile(int32_t scramble)
{
    Init(nullptr, nullptr, scramble);
}

CIniFile::CIniFile(const CIniFile& other, int32_t scramble)
{
    Init(other.m_fileName, other.m_section, scramble);
}

CIniFile::CIniFile(LPCSTR fileName, int32_t scramble)
{
    Init(fileName, nullptr, scramble);
}

CIniFile::CIniFile(LPCSTR fileName, LPCSTR section, int32_t scramble)
{
    Init(fileName, section, scramble);
}

void CIniFile::Init(LPCSTR fileName, LPCSTR section, int32_t scramble)
{
    m_scrambleKey = ProcessScrambleKey().c_str();
    m_scramble = scramble;
    m_fileName = fileName ? fileName : "";
    m_section = section ? section : "";
    m_cachedSection = nullptr;
}

CIniFile::~CIniFile()
{
    ClearSections();
    if (IsFileOpen())
        m_file.Abort();
    for (std::unique_ptr<CFile>& spill : m_spillFiles)
    {
        CString path = spill->GetFilePath();
        spill->Abort();
        DeleteFileA(path);
    }
}

void CIniFile::LoadScrambleKeySetting(LPCSTR settingsFile)
{
    std::string key = ReadProfileString(kScrambleKeySection, kScrambleKeyName, "", settingsFile);
    PublishScrambleKey(IsScrambleKey(key) ? key : std::string(kDefaultScrambleKey));
}

void CIniFile::SetFileName(LPCSTR fileName)
{
    m_fileName = fileName ? fileName : "";
}

void CIniFile::SetSection(LPCSTR section)
{
    m_section = section ? section : "";
}

void CIniFile::SetMemoryLimits(int32_t sectionLimit, int32_t keyLimit)
{
    m_sectionLimit = sectionLimit;
    m_keyLimit = keyLimit;
}

// Readers and writers name the same section key after key: only another name is taken over.
void CIniFile::SelectSection(LPCSTR section)
{
    if (section && strcmp(section, m_section) != 0)
        m_section = section;
}

// Reading

CString CIniFile::GetString(LPCSTR key, LPCSTR defaultValue, LPCSTR section)
{
    SelectSection(section);
    return ReadRawValue(Text(key), Text(defaultValue)).c_str();
}

LPCSTR CIniFile::ReadValue(LPCSTR key, LPCSTR section, LPCSTR defaultValue)
{
    SelectSection(section);
    return CutIntoValueBuffer(ReadRawValue(Text(key), Text(defaultValue)));
}

LPCSTR CIniFile::ReadText(LPCSTR key, LPCSTR section)
{
    SelectSection(section);
    return ReadRawValue(Text(key), std::string()).c_str();
}

// A value that fits is taken whole; only a longer one is cut, at the edge of a character.
LPCSTR CIniFile::CutIntoValueBuffer(const std::string& value)
{
    size_t length = value.size() < sizeof m_valueBuffer ? value.size() : 0;
    while (length < value.size())
    {
        size_t step = IsDBCSLeadByte(static_cast<BYTE>(value[length])) && length + 1 < value.size() ? 2 : 1;
        if (length + step > sizeof m_valueBuffer - 1)
            break;
        length += step;
    }
    memcpy(m_valueBuffer, value.data(), length);
    m_valueBuffer[length] = '\0';
    return m_valueBuffer;
}

// The typed getters make the default's text only for a key the table does not hold: a reader of a
// data file takes tens of thousands of numbers, each of which would otherwise be printed once.
template <typename Number>
LPCSTR CIniFile::ReadNumberText(LPCSTR key, LPCSTR section, LPCSTR format, Number defaultValue)
{
    if (LPCSTR held = ReadHeldValue(key, section))
        return held;
    return ReadValue(key, section, Formatted(format, defaultValue).c_str());
}

int CIniFile::GetInt(LPCSTR key, int defaultValue, LPCSTR section)
{
    return IntOfText(ReadNumberText(key, section, "%d", defaultValue));
}

long CIniFile::GetInt(LPCSTR key, long defaultValue, LPCSTR section)
{
    return IntOfText(ReadNumberText(key, section, "%d", static_cast<int>(defaultValue)));
}

BOOL CIniFile::GetBool(LPCSTR key, BOOL defaultValue, LPCSTR section)
{
    return IntOfText(ReadNumberText(key, section, "%d", static_cast<int>(defaultValue))) != 0 ? 1 : 0;
}

double CIniFile::GetDouble(LPCSTR key, double defaultValue, LPCSTR section)
{
    return atof(ReadNumberText(key, section, "%g", defaultValue));
}

float CIniFile::GetFloat(LPCSTR key, float defaultValue, LPCSTR section)
{
    return static_cast<float>(atof(ReadNumberText(key, section, "%g", static_cast<double>(defaultValue))));
}

LPCSTR CIniFile::ReadHeldValue(LPCSTR key, LPCSTR section)
{
    if (!m_wholeFile || m_fileName.IsEmpty())
        return nullptr;
    SelectSection(section);
    const std::string_view* stored = FindStoredValue(key ? std::string_view(key) : std::string_view());
    if (stored == nullptr)
        return nullptr;
    TakeStoredValue(*stored, m_valueScratch);
    return CutIntoValueBuffer(m_valueScratch);
}

const std::string& CIniFile::ReadRawValue(const std::string& key, const std::string& defaultValue)
{
    if (m_fileName.IsEmpty())
        m_valueScratch.clear();
    else if (m_wholeFile)
        ReadSectionMapValue(key, defaultValue, m_valueScratch);
    else
        m_valueScratch = ReadProfileValue(key, defaultValue);
    return m_valueScratch;
}

std::string CIniFile::ReadProfileValue(const std::string& key, const std::string& defaultValue) const
{
    std::string section = static_cast<LPCSTR>(m_section);
    if (!m_scramble)
        return ReadProfileString(section.c_str(), key.c_str(), defaultValue.c_str(), m_fileName);
    std::string value = ReadProfileString(Scrambled(section).c_str(), Scrambled(key).c_str(),
                                          Scrambled(defaultValue).c_str(), m_fileName);
    return Unscrambled(value);
}

// Into a text of the object's own: the thousands of values a reader takes one after another reuse
// its room.
void CIniFile::ReadSectionMapValue(const std::string& key, const std::string& defaultValue, std::string& value)
{
    const std::string_view* stored = FindStoredValue(key);
    if (!stored)
        value = defaultValue;
    else
        TakeStoredValue(*stored, value);
}

const std::string_view* CIniFile::FindStoredValue(std::string_view key)
{
    IniSectionTable::Section* found = CurrentSection(false);
    if (found == nullptr)
        return nullptr;
    if (m_scramble)
        ScrambleInto(key, m_keyScratch);
    else
        m_keyScratch.assign(key);
    return found->FindValue(m_keyScratch, m_nextEntry);
}

void CIniFile::TakeStoredValue(std::string_view stored, std::string& value) const
{
    if (m_scramble)
        UnscrambleInto(stored, value);
    else
        value.assign(stored);
}

// The current section's stored name and, once looked up, the section itself are kept while the same
// section is read or written and the table keeps its sections: a file of ten thousand sections is
// read and written key after key of one section.
IniSectionTable::Section* CIniFile::CurrentSection(bool create)
{
    if (m_cachedSection != nullptr && m_cachedGeneration == m_sections.GetGeneration() &&
        strcmp(m_cachedSectionOf, m_section) == 0)
        return m_cachedSection;
    const std::string plain = static_cast<LPCSTR>(m_section);
    const std::string stored = m_scramble ? Scrambled(plain) : plain;
    IniSectionTable::Section* section = create ? &m_sections.GetOrCreate(stored) : FindSection(stored);
    if (section != nullptr)
    {
        if (section != m_cachedSection)
            m_nextEntry = 0;
        m_cachedSection = section;
        m_cachedGeneration = m_sections.GetGeneration();
        m_cachedSectionOf = m_section;
    }
    return section;
}

IniSectionTable::Section* CIniFile::FindSection(std::string_view storedName)
{
    IniSectionTable::Section* found = m_sections.Find(storedName);
    for (size_t i = m_spillIndex; !found && i < m_spillFiles.size(); ++i)
    {
        ReadSpillFile(*m_spillFiles[i]);
        found = m_sections.Find(storedName);
        if (found)
            m_spillIndex = static_cast<int32_t>(i);
    }
    return found;
}

// Writing

BOOL CIniFile::WriteString(LPCSTR key, LPCSTR value, LPCSTR section)
{
    SelectSection(section);
    return WriteValue(key ? std::string_view(key) : std::string_view(),
                      value ? std::string_view(value) : std::string_view());
}

template <typename Number> BOOL CIniFile::WriteNumber(LPCSTR key, LPCSTR format, Number value, LPCSTR section)
{
    SelectSection(section);
    return WriteValue(Text(key), Formatted(format, value));
}

BOOL CIniFile::WriteInt(LPCSTR key, int value, LPCSTR section)
{
    return WriteNumber(key, "%d", value, section);
}

BOOL CIniFile::WriteInt(LPCSTR key, long value, LPCSTR section)
{
    return WriteNumber(key, "%d", static_cast<int>(value), section);
}

BOOL CIniFile::WriteInt(LPCSTR key, DWORD value, LPCSTR section)
{
    return WriteNumber(key, "%d", static_cast<int>(value), section);
}

BOOL CIniFile::WriteDouble(LPCSTR key, double value, LPCSTR section)
{
    return WriteNumber(key, "%g", value, section);
}

BOOL CIniFile::WriteFloat(LPCSTR key, float value, LPCSTR section)
{
    return WriteNumber(key, "%g", static_cast<double>(value), section);
}

BOOL CIniFile::WriteValue(std::string_view key, std::string_view value)
{
    if (m_fileName.IsEmpty())
        return FALSE;
    if (!m_wholeFile)
        return WriteProfileValue(std::string(key), std::string(value));
    WriteSectionMapValue(key, value);
    return TRUE;
}

BOOL CIniFile::WriteProfileValue(const std::string& key, const std::string& value) const
{
    std::string section = static_cast<LPCSTR>(m_section);
    if (m_scramble)
        return WritePrivateProfileStringA(Scrambled(section).c_str(), Scrambled(key).c_str(),
                                          Scrambled(value).c_str(), m_fileName);
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), m_fileName);
}

// The table copies the texts into its own blocks: scrambled, they pass through the object's own room.
void CIniFile::WriteSectionMapValue(std::string_view key, std::string_view value)
{
    IniSectionTable::Section& target = *CurrentSection(true);
    if (!m_scramble)
        return target.SetValue(key, value);
    ScrambleInto(key, m_keyScratch);
    ScrambleInto(value, m_scrambledValue);
    target.SetValue(m_keyScratch, m_scrambledValue);
}

// Whole-file mode

BOOL CIniFile::IsFileOpen() const
{
    return m_file.m_hFile != INVALID_HANDLE_VALUE;
}

BOOL CIniFile::OpenHeldFile()
{
    return m_file.Open(m_fileName, kHeldFileMode);
}

BOOL CIniFile::Open(BOOL openOnly)
{
    if (m_fileName.IsEmpty())
        return FALSE;
    BOOL opened = !IsFileOpen() && OpenHeldFile();
    DWORD length = GetTempPathA(sizeof m_tempFolder, m_tempFolder);
    if (length == 0 || length >= sizeof m_tempFolder)
        m_tempFolder[0] = '\0';
    if (opened && !openOnly)
        ReadFileIntoTable();
    return opened;
}

// A line that lies whole in the chunk read is taken where it lies; only one that runs past the
// chunk's end is gathered first.
void CIniFile::ReadFileIntoTable()
{
    IniSectionTable::Section* readingSection = nullptr;
    std::string pending;
    char chunk[kReadChunk];
    for (UINT got; (got = m_file.Read(chunk, sizeof chunk)) > 0;)
    {
        size_t start = 0;
        for (const char* end; (end = static_cast<const char*>(memchr(chunk + start, '\n', got - start)));)
        {
            const size_t stop = end - chunk;
            if (pending.empty())
                ReadLine(std::string_view(chunk + start, stop - start), readingSection);
            else
            {
                pending.append(chunk + start, stop - start);
                ReadLine(pending, readingSection);
                pending.clear();
            }
            start = stop + 1;
        }
        pending.append(chunk + start, got - start);
    }
    if (!pending.empty())
        ReadLine(pending, readingSection);
}

void CIniFile::ReadLine(std::string_view rawLine, IniSectionTable::Section*& readingSection)
{
    // A stray zero byte ends the line's text, as it would any text of the system.
    const std::string_view line = rawLine.substr(0, rawLine.find('\0'));
    std::string_view name, key, value;
    if (ParseSectionLine(line, name))
    {
        bool full = m_sections.GetCount() >= static_cast<size_t>(m_sectionLimit) ||
                    (readingSection && readingSection->GetKeyCount() >= static_cast<size_t>(m_keyLimit));
        if (full)
            SpillSections();
        readingSection = &m_sections.GetOrCreate(name);
    }
    else if (ParseKeyLine(line, key, value, m_valueScratch) && readingSection)
        readingSection->SetValue(key, value);
}

void CIniFile::SpillSections()
{
    char path[MAX_PATH];
    MakeTempFileName(m_tempFolder, "Map", path, m_tempFolder);
    std::unique_ptr<CFile> spill(new CFile);
    CFileException* error = new CFileException;
    if (!spill->Open(path, CFile::modeReadWrite | CFile::shareExclusive | CFile::typeBinary, error))
    {
        DeleteFileA(path);
        throw error;
    }
    error->Delete();
    m_spillFiles.push_back(std::move(spill));

    std::string buffer;
    BufferedWriter writer(*m_spillFiles.back(), kSpillBuffer, buffer);
    for (const IniSectionTable::Section* section : m_sections.GetSections())
    {
        writer.PutCounted(section->GetName());
        writer.PutCount(static_cast<uint32_t>(section->GetKeyCount()));
        for (const IniSectionTable::Section::Entry& entry : section->GetEntries())
        {
            writer.PutCounted(entry.key);
            writer.PutCounted(entry.value);
        }
    }
    writer.Flush();
    ClearSections();
}

void CIniFile::ReadSpillFile(CFile& spill)
{
    CountedReader reader(ReadAll(spill));
    while (!reader.AtEnd())
    {
        std::string name, key, value;
        uint32_t keyCount = 0;
        if (!reader.GetCounted(name) || !reader.GetCount(keyCount))
            return;
        IniSectionTable::Section& section = m_sections.Replace(name);
        for (uint32_t i = 0; i < keyCount; ++i)
        {
            if (!reader.GetCounted(key) || !reader.GetCounted(value))
                return;
            section.SetValue(key, value);
        }
    }
}

// A name list of the platform's private-profile file (NUL-separated, ended by a second NUL) in full.
static std::vector<std::string> ReadProfileNames(const std::function<DWORD(char*, DWORD)>& read)
{
    std::vector<char> buffer(4096);
    DWORD length = 0;
    for (;;)
    {
        length = read(buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length + 2 < buffer.size() || buffer.size() >= (16u << 20))
            break;
        buffer.resize(buffer.size() * 4);
    }
    std::vector<std::string> names;
    for (const char* name = buffer.data(); name < buffer.data() + length && *name != '\0'; name += strlen(name) + 1)
        names.emplace_back(name);
    return names;
}

std::vector<CString> CIniFile::HeldSectionNames()
{
    std::set<std::string> stored;
    if (!m_wholeFile && !m_fileName.IsEmpty())
    {
        const CString file = m_fileName;
        for (std::string& name : ReadProfileNames([&file](char* buffer, DWORD size)
                                                  { return GetPrivateProfileSectionNamesA(buffer, size, file); }))
            stored.insert(std::move(name));
    }
    for (const IniSectionTable::Section* section : m_sections.GetSections())
        stored.insert(std::string(section->GetName()));
    for (const std::unique_ptr<CFile>& spill : m_spillFiles)
    {
        CountedReader reader(ReadAll(*spill));
        std::string name, key, value;
        uint32_t keyCount = 0;
        while (!reader.AtEnd() && reader.GetCounted(name) && reader.GetCount(keyCount))
        {
            stored.insert(name);
            for (uint32_t i = 0; i < keyCount; ++i)
                if (!reader.GetCounted(key) || !reader.GetCounted(value))
                    break;
        }
    }
    std::vector<CString> names;
    names.reserve(stored.size());
    std::string plain;
    for (const std::string& name : stored)
    {
        TakeStoredValue(name, plain);
        names.emplace_back(plain.c_str());
    }
    return names;
}

std::vector<CString> CIniFile::HeldKeys(LPCSTR section)
{
    SelectSection(section);
    std::vector<CString> keys;
    std::string plain;
    if (!m_wholeFile)
    {
        if (m_fileName.IsEmpty())
            return keys;
        const std::string stored = m_scramble ? Scrambled(static_cast<LPCSTR>(m_section)) : std::string(m_section);
        const CString file = m_fileName;
        for (const std::string& key : ReadProfileNames(
                 [&](char* buffer, DWORD size)
                 { return GetPrivateProfileStringA(stored.c_str(), nullptr, "", buffer, size, file); }))
        {
            TakeStoredValue(key, plain);
            keys.emplace_back(plain.c_str());
        }
        return keys;
    }
    const IniSectionTable::Section* found = CurrentSection(false);
    if (found == nullptr)
        return keys;
    for (const IniSectionTable::Section::Entry& entry : found->GetEntries())
    {
        TakeStoredValue(entry.key, plain);
        keys.emplace_back(plain.c_str());
    }
    return keys;
}

// Every save writes into the held file itself, so no other writer gets in between and no new file is
// needed beside it. The first save replaces the former contents, later ones append: saving after each
// batch costs what the batches hold. A failed save throws and leaves the file as it was before it.
BOOL CIniFile::Save()
{
    if (!IsFileOpen())
        return FALSE;
    if (m_truncated)
        AppendTable();
    else
        ReplaceContentsWithTable();
    m_truncated = 1;
    ClearSections();
    return TRUE;
}

void CIniFile::AppendTable()
{
    DWORD end = m_file.SeekToEnd();
    try
    {
        WriteTableTo(m_file);
    }
    catch (CFileException*)
    {
        m_file.SetLength(end);
        throw;
    }
}

// The former contents wait in a copy in the temporary folder until the batch is written.
void CIniFile::ReplaceContentsWithTable()
{
    CFile former;
    CString formerPath;
    if (m_file.GetLength() > 0)
    {
        formerPath = MakeCopyFile(former);
        try
        {
            CopyHeldFileTo(former);
        }
        catch (CFileException*)
        {
            DiscardCopyFile(former, formerPath);
            throw;
        }
    }
    try
    {
        m_file.SetLength(0);
        m_file.SeekToBegin();
        WriteTableTo(m_file);
    }
    catch (CFileException*)
    {
        // Should the former contents not go back, their copy stays on the disk.
        RestoreFormerContents(former);
        DiscardCopyFile(former, formerPath);
        throw;
    }
    DiscardCopyFile(former, formerPath);
}

// A new file of the user's temporary folder: nothing new is needed beside the file itself.
CString CIniFile::MakeCopyFile(CFile& copy)
{
    char folder[MAX_PATH];
    char path[MAX_PATH];
    DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        CFileException::ThrowOsError(static_cast<LONG>(GetLastError()), m_fileName);
    MakeTempFileName(folder, "ini", path, m_fileName);
    CFileException* error = new CFileException;
    if (!copy.Open(path, CFile::modeReadWrite | CFile::modeCreate | CFile::shareExclusive | CFile::typeBinary,
                   error))
    {
        DeleteFileA(path);
        throw error;
    }
    error->Delete();
    return path;
}

void CIniFile::RestoreFormerContents(CFile& former)
{
    m_file.SetLength(0);
    m_file.SeekToBegin();
    if (former.m_hFile == INVALID_HANDLE_VALUE)
        return;
    former.SeekToBegin();
    char chunk[kReadChunk];
    for (UINT got; (got = former.Read(chunk, sizeof chunk)) > 0;)
        m_file.Write(chunk, got);
}

void CIniFile::DiscardCopyFile(CFile& copy, const CString& path)
{
    if (copy.m_hFile != INVALID_HANDLE_VALUE)
        copy.Abort();
    if (!path.IsEmpty())
        DeleteFileA(path);
}

void CIniFile::CopyHeldFileTo(CFile& target)
{
    m_file.SeekToBegin();
    char chunk[kReadChunk];
    for (UINT got; (got = m_file.Read(chunk, sizeof chunk)) > 0;)
        target.Write(chunk, got);
}

void CIniFile::WriteTableTo(CFile& target)
{
    BufferedWriter writer(target, kSaveBuffer, m_saveBuffer);
    for (const IniSectionTable::Section* section : m_sections.GetSections())
    {
        writer.Put("[", 1);
        writer.Put(section->GetName());
        writer.Put("]\r\n", 3);
        for (const IniSectionTable::Section::Entry& entry : section->GetEntries())
        {
            writer.Put(entry.key);
            writer.Put("=", 1);
            writer.Put(entry.value);
            writer.Put("\r\n", 2);
        }
    }
    writer.Flush();
}

void CIniFile::ClearSections()
{
    m_sections.Clear();
}

// Lists

void CIniFile::GetIntList(LPCSTR key, CDWordArray* values)
{
    ReadList(key, "0", values);
}

void CIniFile::GetIndexList(LPCSTR key, CDWordArray* values)
{
    ReadList(key, "-1", values);
}

void CIniFile::ReadList(LPCSTR key, LPCSTR missingMarker, CDWordArray* values)
{
    if (IsFileOpen() || m_section.IsEmpty() || m_fileName.IsEmpty() || !values)
        return;
    std::string text = ReadProfileString(m_section, Text(key).c_str(), missingMarker, m_fileName);
    if (text == missingMarker)
        return;
    size_t start = 0;
    for (size_t i = 0; i <= text.size();)
    {
        if (i == text.size() || text[i] == ',')
        {
            if (i > start)
                values->Add(static_cast<DWORD>(atoi(text.substr(start, i - start).c_str())));
            start = ++i;
        }
        else
            i += IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size() ? 2 : 1;
    }
}

void CIniFile::WriteIntList(LPCSTR key, const CDWordArray* values)
{
    if (IsFileOpen() || m_section.IsEmpty() || m_fileName.IsEmpty() || !values)
        return;
    std::string text;
    for (int i = 0; i < values->GetSize(); ++i)
    {
        if (i > 0)
            text += ",";
        text += Formatted("%d", static_cast<int>(values->GetAt(i)));
    }
    WriteValue(Text(key), text);
}

int CIniFile::GetStringList(LPCSTR section, LPCSTR countKey, CStringArray& values)
{
    if (IsFileOpen())
        return 0;
    int count = GetInt(countKey, -1, section);
    // Only the numbered keys the section holds are read, so a count from the file costs no more
    // than the section's own size.
    std::vector<int> numbers;
    for (const std::string& key : KeyNames())
    {
        int number = atoi(key.c_str());
        if (number >= 1 && number <= count && Formatted("%d", number) == key)
            numbers.push_back(number);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int number : numbers)
    {
        CString value = GetString(Formatted("%d", number).c_str(), "");
        if (!value.IsEmpty())
            values.Add(value);
    }
    return static_cast<int>(values.GetSize());
}

// The names of the current section's keys, unscrambled.
std::vector<std::string> CIniFile::KeyNames()
{
    std::string section = static_cast<LPCSTR>(m_section);
    std::string stored = m_scramble ? Scrambled(section) : section;
    std::vector<std::string> names;
    if (m_fileName.IsEmpty())
        return names;
    if (m_wholeFile)
    {
        if (IniSectionTable::Section* found = FindSection(stored))
            for (const IniSectionTable::Section::Entry& entry : found->GetEntries())
                names.emplace_back(entry.key);
    }
    else
    {
        // The platform lists the names one after another, each closed by a zero byte.
        std::string list = ReadProfileString(stored.c_str(), nullptr, "", m_fileName);
        for (size_t start = 0; start < list.size();)
        {
            size_t end = list.find('\0', start);
            if (end == std::string::npos)
                end = list.size();
            if (end > start)
                names.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    if (m_scramble)
        for (std::string& name : names)
            name = Unscrambled(name);
    return names;
}

// Scrambling

CString CIniFile::ScrambleValue(LPCSTR text) const
{
    return Scrambled(Text(text)).c_str();
}

CString CIniFile::UnscrambleValue(LPCSTR text) const
{
    return Unscrambled(Text(text)).c_str();
}

static bool IsReservedByte(unsigned value)
{
    return value == 0 || value == '\n' || value == '\r';
}

std::string CIniFile::Scrambled(std::string_view text) const
{
    std::string letters;
    ScrambleInto(text, letters);
    return letters;
}

// Both directions fill their result in place, the key's letters taken in turn: a data file scrambles
// and unscrambles every key and value it holds.
void CIniFile::ScrambleInto(std::string_view text, std::string& letters) const
{
    LPCSTR key = m_scrambleKey;
    letters.resize(text.size() * 2);
    char* out = letters.data();
    for (size_t i = 0, k = 0; i < text.size(); ++i, k = k + 1 == kScrambleKeyLength ? 0 : k + 1)
    {
        unsigned byte = static_cast<BYTE>(text[i]);
        unsigned mixed = byte ^ static_cast<BYTE>(key[k]);
        if (IsReservedByte(mixed))
            mixed = byte;
        *out++ = static_cast<char>('A' + (mixed & 15));
        *out++ = static_cast<char>('A' + (mixed >> 4));
    }
}

std::string CIniFile::Unscrambled(const std::string& letters) const
{
    std::string text;
    UnscrambleInto(letters, text);
    return text;
}

void CIniFile::UnscrambleInto(std::string_view letters, std::string& text) const
{
    LPCSTR key = m_scrambleKey;
    text.resize((letters.size() + 1) / 2);
    char* out = text.data();
    for (size_t j = 0, k = 0; 2 * j < letters.size(); ++j, k = k + 1 == kScrambleKeyLength ? 0 : k + 1)
    {
        // Any character is taken: the arithmetic is on 32 bits and the result cut to 8.
        uint32_t low = static_cast<BYTE>(letters[2 * j]);
        uint32_t high = 2 * j + 1 < letters.size() ? static_cast<BYTE>(letters[2 * j + 1]) : 0;
        unsigned byte = static_cast<BYTE>(((high - 65) << 4) | (low - 65));
        unsigned plain = byte ^ static_cast<BYTE>(key[k]);
        if (IsReservedByte(plain))
            plain = byte;
        *out++ = static_cast<char>(plain);
    }
}
