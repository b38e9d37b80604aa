/*
 * Converts a tab-separated UTF-16 table into MBCSData.txt, a comma-separated file in ANSI code
 * pages, inside a project folder. Run reads the switches and picks one of two forms: Convert uses
 * a single code page for the whole table, ConvertMessages chooses one for each record. Both decode
 * the bytes with WideText, split them with ParseTable, build the output in memory through
 * EncodeField and write it at the end, so an unreadable table leaves an earlier output file alone.
 * CodePageInfo.txt in the same folder supplies the code pages.
 */
#include "CodexaConverter.h"

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace
{
// Fails only when the file cannot be opened, and then leaves the caller's string as it was. Binary
// mode matters because the table holds 16-bit units that newline translation would damage.
bool ReadBytes(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return true;
}

// Gives an empty string both for another switch and for a switch without a value, so callers treat
// the two alike. One pair of surrounding quotes is removed: -WINHANDLE:"12" gives 12.
std::string SwitchValue(const std::string& argument, const std::string& name)
{
    if (argument.compare(0, name.size(), name) != 0)
        return std::string();
    std::string value = argument.substr(name.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}

// Joins byte pairs with the low byte first, after skipping a leading FF FE mark: FF FE 41 00 gives
// "A". A single byte left over at the end is dropped.
std::wstring WideText(const std::string& bytes)
{
    size_t start = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                           static_cast<unsigned char>(bytes[1]) == 0xFE
                       ? 2
                       : 0;
    std::wstring text;
    for (size_t i = start; i + 1 < bytes.size(); i += 2)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) |
                                            static_cast<unsigned char>(bytes[i + 1]) << 8));
    return text;
}
} // namespace

CodexaConverter::Result CodexaConverter::Run(const std::vector<std::string>& arguments)
{
    std::string table;
    std::string folder;
    std::string window;
    // Stays at -1 until a form switch is seen, which tells a missing switch from form 0.
    int form = -1;
    for (const std::string& argument : arguments)
    {
        // When the form is given twice the last one wins; for the other switches the first value
        // that is not empty stays. Unknown arguments are ignored.
        if (argument == "-FROMTB:0" || argument == "-FROMTB:1")
            form = argument.back() - '0';
        if (table.empty())
            table = SwitchValue(argument, "-IMPORTUNICODEFILE:");
        if (folder.empty())
            folder = SwitchValue(argument, "-IMPORTUNICODEPROJ:");
        if (window.empty())
            window = SwitchValue(argument, "-WINHANDLE:");
    }
    if (form < 0 || table.empty() || folder.empty())
        return BAD_SWITCHES;
    if (form == 0)
        return Convert(table, folder);
    // Only the second form demands a window handle, and it must be made of decimal digits.
    if (window.empty() || window.find_first_not_of("0123456789") != std::string::npos)
        return BAD_SWITCHES;
    return ConvertMessages(table, folder);
}

// Compares just the 19 characters of the switch name, so a switch with no value still counts as a
// conversion and Run then answers BAD_SWITCHES.
bool CodexaConverter::IsConversion(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments)
        if (argument.compare(0, 19, "-IMPORTUNICODEFILE:") == 0)
            return true;
    return false;
}

// A single pass with two states. Inside quotes, tabs and line breaks belong to the field and a
// doubled quote stands for one; a quote opens such a field only as its first character. So a, tab,
// "b, tab, c" gives two fields, the second with a tab in it. A blank line between others gives a
// row with one empty field.
std::vector<std::vector<std::wstring>> CodexaConverter::ParseTable(const std::wstring& text)
{
    // Starts with one empty row, so rows.back() is valid from the first character on.
    std::vector<std::vector<std::wstring>> rows(1);
    std::wstring field;
    bool quoted = false;
    bool fieldStarted = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const wchar_t ch = text[i];
        if (quoted)
        {
            // The increment steps over the second quote of the pair, which would otherwise close
            // the field.
            if (ch == L'"' && i + 1 < text.size() && text[i + 1] == L'"')
                field.push_back(text[++i]);
            else if (ch == L'"')
                quoted = false;
            else
                field.push_back(ch);
        }
        else if (ch == L'"' && !fieldStarted)
            quoted = fieldStarted = true;
        else if (ch == L'\t' || ch == L'\n')
        {
            // The carriage return of a CR LF line end was collected as an ordinary character, so
            // it is taken off again here; before a tab it stays.
            if (!field.empty() && field.back() == L'\r' && ch == L'\n')
                field.pop_back();
            rows.back().push_back(field);
            field.clear();
            fieldStarted = false;
            if (ch == L'\n')
                rows.emplace_back();
        }
        else
        {
            field.push_back(ch);
            fieldStarted = true;
        }
    }
    // Adds the last field when the text does not end in a line break. A row that already has
    // fields also gets it, so a trailing tab yields an empty last field.
    if (fieldStarted || !field.empty() || !rows.back().empty())
        rows.back().push_back(field);
    // A final line break, or an empty text, leaves a row without fields, which is not a record.
    if (rows.back().empty())
        rows.pop_back();
    return rows;
}

// Converts first and quotes afterwards, so a field grows by its quotes only if its bytes need
// them: a"b becomes "a""b".
std::string CodexaConverter::EncodeField(const std::wstring& field, unsigned codePage)
{
    std::string bytes;
    // The conversion call rejects a length of zero, so an empty field skips it and stays empty.
    if (!field.empty())
    {
        // The first call only measures. The length is passed explicitly, so no terminator is
        // counted or written.
        const int size = WideCharToMultiByte(codePage, 0, field.data(), static_cast<int>(field.size()),
                                             nullptr, 0, nullptr, nullptr);
        bytes.resize(static_cast<size_t>(size));
        WideCharToMultiByte(codePage, 0, field.data(), static_cast<int>(field.size()), &bytes[0], size,
                            nullptr, nullptr);
    }
    // The double-byte pages in the script table have second bytes from 0x31 up, so these ASCII
    // characters cannot match half of a character.
    if (bytes.find_first_of(",\"\r\n") == std::string::npos)
        return bytes;
    std::string quoted = "\"";
    for (char ch : bytes)
    {
        quoted.push_back(ch);
        if (ch == '"')
            quoted.push_back('"');
    }
    return quoted + "\"";
}

// Reads the number after the first equals sign of the file, so "Japanese=932" gives 932 and later
// lines do not matter. A missing file, no equals sign, or a number Windows does not accept as a
// code page leads to the system's ANSI code page.
unsigned CodexaConverter::CodePageOf(const std::string& codePageFile)
{
    std::string bytes;
    if (ReadBytes(codePageFile, bytes))
    {
        const size_t equals = bytes.find('=');
        if (equals != std::string::npos)
        {
            const int codePage = std::atoi(bytes.c_str() + equals + 1);
            if (codePage > 0 && IsValidCodePage(static_cast<UINT>(codePage)))
                return static_cast<unsigned>(codePage);
        }
    }
    return GetACP();
}

// An exact name wins wherever it stands in the list; otherwise the first line that differs only in
// case is taken. Zero means no usable line, and the caller chooses what to do then.
unsigned CodexaConverter::CodePageOfName(const std::string& codePageFileText, const std::string& name)
{
    unsigned caseless = 0;
    size_t start = 0;
    while (start < codePageFileText.size())
    {
        size_t end = codePageFileText.find('\n', start);
        if (end == std::string::npos)
            end = codePageFileText.size();
        std::string line = codePageFileText.substr(start, end - start);
        // Moved on before the checks below, because each of them may continue with the next line.
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Searches from the right, so a name may itself contain an equals sign: "A=B=932" names
        // "A=B".
        const size_t equals = line.rfind('=');
        if (equals == std::string::npos)
            continue;
        const int codePage = std::atoi(line.c_str() + equals + 1);
        if (codePage <= 0 || !IsValidCodePage(static_cast<UINT>(codePage)))
            continue;
        const std::string lineName = line.substr(0, equals);
        if (lineName == name)
            return static_cast<unsigned>(codePage);
        if (caseless == 0 && _stricmp(lineName.c_str(), name.c_str()) == 0)
            caseless = static_cast<unsigned>(codePage);
    }
    return caseless;
}

namespace
{
// The scripts a text's own Windows font names in the extended layout, as the font dialog names them,
// and the Windows code page of each.
struct ScriptCodePage
{
    const char* script;
    unsigned codePage;
};
const ScriptCodePage kScriptCodePages[] = {{"Western", 1252},       {"Central European", 1250},
                                           {"Cyrillic", 1251},      {"Greek", 1253},
                                           {"Turkish", 1254},       {"Hebrew", 1255},
                                           {"Arabic", 1256},        {"Baltic", 1257},
                                           {"Vietnamese", 1258},    {"Thai", 874},
                                           {"Japanese", 932},       {"Chinese Simplified", 936},
                                           {"Korean", 949},         {"Chinese Traditional", 950},
                                           {"Korean (Johab)", 1361}};
} // namespace

// Ignores case and answers zero for an unknown script as well as for a code page this system
// lacks.
unsigned CodexaConverter::CodePageOfScript(const std::string& script)
{
    for (const ScriptCodePage& row : kScriptCodePages)
        if (lstrcmpiA(row.script, script.c_str()) == 0 && IsValidCodePage(row.codePage))
            return row.codePage;
    return 0;
}

CodexaConverter::Result CodexaConverter::ConvertMessages(const std::string& tablePath, const std::string& folder)
{
    std::string bytes;
    if (!ReadBytes(tablePath, bytes))
        return TABLE_UNREADABLE;
    std::string codePages;
    // The result is ignored on purpose of the fallback: without the file the list is empty, no
    // name matches, and the script or the ANSI code page decides.
    ReadBytes(folder + "\\CodePageInfo.txt", codePages);
    std::string output;
    bool heading = true;
    for (const std::vector<std::wstring>& row : ParseTable(WideText(bytes)))
    {
        unsigned codePage = GetACP();
        // The heading carries no record; a record's code-page name is plain text in any code page. A
        // record in a font of its own names no code page there: its script gives one.
        if (!heading && row.size() > 1)
        {
            // Tried in order: the code-page name in the second column, then the script column if
            // the row is long enough, then the ANSI code page already set. The name is encoded in
            // the ANSI code page so that it can be compared with the bytes of the file.
            unsigned named = CodePageOfName(codePages, EncodeField(row[1], GetACP()));
            if (named == 0 && row.size() > kScriptField)
                named = CodePageOfScript(EncodeField(row[kScriptField], GetACP()));
            codePage = named != 0 ? named : codePage;
        }
        for (size_t column = 0; column < row.size(); ++column)
            output += (column == 0 ? "" : ",") + EncodeField(row[column], codePage);
        output += "\r\n";
        heading = false;
    }
    std::ofstream file(folder + "\\MBCSData.txt", std::ios::binary | std::ios::trunc);
    file.write(output.data(), static_cast<std::streamsize>(output.size()));
    // Closed before the stream is tested, so an error while flushing the last bytes still gives
    // OUTPUT_FAILED.
    file.close();
    return file ? CONVERTED : OUTPUT_FAILED;
}

CodexaConverter::Result CodexaConverter::Convert(const std::string& tablePath, const std::string& folder)
{
    std::string bytes;
    if (!ReadBytes(tablePath, bytes))
        return TABLE_UNREADABLE;
    // Chosen once for the whole table, heading included, unlike the choice for each record in
    // ConvertMessages.
    const unsigned codePage = CodePageOf(folder + "\\CodePageInfo.txt");
    std::string output;
    for (const std::vector<std::wstring>& row : ParseTable(WideText(bytes)))
    {
        for (size_t column = 0; column < row.size(); ++column)
            output += (column == 0 ? "" : ",") + EncodeField(row[column], codePage);
        // Rows end in two carriage returns and a line feed here, while ConvertMessages writes one.
        // The file is opened in binary mode, so these bytes reach it unchanged.
        output += "\r\r\n";
    }
    std::ofstream file(folder + "\\MBCSData.txt", std::ios::binary | std::ios::trunc);
    file.write(output.data(), static_cast<std::streamsize>(output.size()));
    file.close();
    return file ? CONVERTED : OUTPUT_FAILED;
}
