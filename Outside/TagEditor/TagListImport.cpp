/*
 * Turns an exported tag list into a station's host tag document and puts it in place of the old
 * one. ImportFile loads the whole list, ReadTagRows tries each line as a table row and hands the
 * text to ReadL5k only when no line gave a tag, and HostTagDocument writes the tags grouped by
 * scope. An empty scope stands for the controller until ScopeId names it for the document. The
 * functions share no state: the row count travels with the tags in TagListReading.
 */
#include "TagListImport.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace
{
const char kControllerScope[] = "Controller";

std::string Trimmed(const std::string& text)
{
    // Carriage returns count as blanks because std::getline leaves them at the end of a CRLF line.
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Upper(std::string text)
{
    // The unsigned char parameter matters: std::toupper is undefined for most negative values,
    // which a plain char can hold. Each character gives exactly one, so a position found in the
    // result fits the original text, as Description needs.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// The fields of a table row: commas split them, quotes hold commas, a doubled quote is one.
std::vector<std::string> CsvFields(const std::string& line)
{
    // One empty field to begin with keeps back() valid at the first character and front() valid
    // for a blank line.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        // Tested before the single quote, or a doubled one would end the quoted part: "the ""on""
        // bit" gives the "on" bit.
        if (c == '"' && quoted && i + 1 < line.size() && line[i + 1] == '"')
            fields.back() += line[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    for (std::string& field : fields)
        field = Trimmed(field);
    return fields;
}

// A record row of the table form: its first field a word (TAG, ALIAS, COMMENT ...) other than the
// remark and the column titles' TYPE; a version line or a blank one is none.
bool IsRecordRow(const std::string& line)
{
    const std::string kind = Upper(CsvFields(line).front());
    return !kind.empty() && kind != "REMARK" && kind != "TYPE" &&
           std::all_of(kind.begin(), kind.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// A table row "TAG,scope,name,description,datatype,...": the tag; false for any other row.
bool ReadCsvRow(const std::string& line, ControllerTag& tag)
{
    const std::vector<std::string> fields = CsvFields(line);
    // The size is tested first, as it guards the indexes: TAG,,Short has three fields and stops
    // here.
    if (fields.size() < 5 || Upper(fields[0]) != "TAG" || fields[2].empty())
        return false;
    // The table has the description before the data type, ControllerTag after it, hence field 4
    // before field 3.
    tag = {fields[1], fields[2], fields[4], fields[3]};
    return true;
}

// The quoted text after "Description :=" in a declaration's attributes; empty when there is none.
std::string Description(const std::string& attributes)
{
    const size_t key = Upper(attributes).find("DESCRIPTION");
    const size_t open = key == std::string::npos ? key : attributes.find('"', key);
    if (open == std::string::npos)
        return std::string();
    std::string text;
    for (size_t i = open + 1; i < attributes.size(); ++i)
    {
        if (attributes[i] == '"' && i + 1 < attributes.size() && attributes[i + 1] == '"')
            text += attributes[++i];
        else if (attributes[i] == '"')
            break;
        else
            text += attributes[i];
    }
    return text;
}

// A declaration "name : TYPE[dims] (attributes) := value;" of a tag block; false when it is none.
bool ReadDeclaration(const std::string& declaration, const std::string& scope, ControllerTag& tag)
{
    const size_t colon = declaration.find(':');
    // When the first colon already belongs to a := there is no type to read.
    if (colon == std::string::npos || declaration.compare(colon, 2, ":=") == 0)
        return false;
    tag.scope = scope;
    tag.name = Trimmed(declaration.substr(0, colon));
    std::string rest = declaration.substr(colon + 1);
    const size_t value = rest.find(":=");
    const size_t open = rest.find('(');
    // A parenthesis after the := is part of the value, not the start of the attributes.
    const bool hasAttributes = open != std::string::npos && (value == std::string::npos || open < value);
    // In "Table : DINT [4,2] := [0,0]" no parenthesis occurs, so the type ends at the := and
    // becomes DINT[4,2] once its spaces are removed below.
    tag.dataType = Trimmed(rest.substr(0, hasAttributes ? open : value));
    tag.comment = hasAttributes ? Description(rest.substr(open)) : std::string();
    tag.dataType.erase(std::remove(tag.dataType.begin(), tag.dataType.end(), ' '), tag.dataType.end());
    return !tag.name.empty() && !tag.dataType.empty() && tag.name.find_first_of(" \t\"") == std::string::npos;
}

// The declarations of the structured text form: a declaration may run over lines up to its ';'; the
// tags of a "PROGRAM name" block are that program's.
TagListReading ReadL5k(const std::string& text)
{
    TagListReading reading;
    std::vector<ControllerTag>& tags = reading.tags;
    std::istringstream lines(text);
    std::string line;
    std::string scope;
    std::string declaration;
    bool inTags = false;
    while (std::getline(lines, line))
    {
        const std::string trimmed = Trimmed(line);
        const std::string word = Upper(trimmed.substr(0, trimmed.find_first_of(" \t(")));
        // Looked for only outside a tag block, so that a tag named Program stays a declaration.
        // With no parenthesis on the line the length is huge and substr stops at the line's end.
        if (!inTags && word == "PROGRAM")
            scope = Trimmed(trimmed.substr(7, trimmed.find('(') - 7));
        else if (!inTags && word == "END_PROGRAM")
            scope.clear();
        else if (word == "TAG")
            inTags = true;
        else if (word == "END_TAG")
            inTags = false, declaration.clear();
        else if (inTags)
        {
            // The added space keeps the last word of one line apart from the first of the next.
            declaration += " " + trimmed;
            if (declaration.find(';') == std::string::npos)
                continue;
            ControllerTag tag;
            // Counted before it is read, so a refused declaration shows as a row not taken.
            ++reading.rows;
            if (ReadDeclaration(declaration.substr(0, declaration.find(';')), scope, tag))
                tags.push_back(tag);
            declaration.clear();
        }
    }
    return reading;
}

std::string Escaped(const std::string& text)
{
    std::string escaped;
    for (char c : text)
    {
        // Working character by character keeps the ampersands of the entities added here from
        // being escaped again.
        switch (c)
        {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Dimensions(const std::string& dataType)
{
    // INT[10] gives 10 and DINT[4,2] gives 4,2; a type without a closed bracket gives an empty
    // text.
    const size_t open = dataType.find('[');
    const size_t close = open == std::string::npos ? open : dataType.find(']', open);
    return close == std::string::npos ? std::string() : dataType.substr(open + 1, close - open - 1);
}

std::string ScopeId(const ControllerTag& tag)
{
    return tag.scope.empty() ? kControllerScope : tag.scope;
}
} // namespace

namespace TagListImport
{
std::vector<ControllerTag> ReadTagList(const std::string& text)
{
    return ReadTagRows(text).tags;
}

TagListReading ReadTagRows(const std::string& text)
{
    TagListReading table;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line))
    {
        ControllerTag tag;
        if (ReadCsvRow(line, tag))
            table.tags.push_back(tag);
        // A row ReadCsvRow takes is also a record row, so the count never falls below the number
        // of tags.
        table.rows += IsRecordRow(line) ? 1 : 0;
    }
    // One table tag settles the form; otherwise ReadL5k starts over on the whole text with its own
    // count.
    return table.tags.empty() ? ReadL5k(text) : table;
}

std::string HostTagDocument(const std::vector<ControllerTag>& tags)
{
    // Seeding the list puts the controller's scope first and writes it even when it has no tags;
    // the others follow in order of first appearance.
    std::vector<std::string> scopes = {kControllerScope};
    for (const ControllerTag& tag : tags)
        if (std::find(scopes.begin(), scopes.end(), ScopeId(tag)) == scopes.end())
            scopes.push_back(ScopeId(tag));
    std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TagInfo>\r\n  <Scopes>\r\n";
    for (const std::string& scope : scopes)
    {
        document += "    <Scope id=\"" + Escaped(scope) + "\">\r\n";
        for (const ControllerTag& tag : tags)
            if (ScopeId(tag) == scope)
                document += "      <Device tag=\"" + Escaped(tag.name) + "\" datatype=\"" + Escaped(tag.dataType) +
                            "\" IsUserDefined=\"N\" dim=\"" + Escaped(Dimensions(tag.dataType)) + "\" comment=\"" +
                            Escaped(tag.comment) + "\" Used=\"N\"/>\r\n";
        document += "    </Scope>\r\n";
    }
    return document + "  </Scopes>\r\n</TagInfo>\r\n";
}

bool ImportFile(const std::string& listPath, const std::string& hostTagPath, TagListReading& reading)
{
    // Cleared first, so a list that cannot be opened does not leave an earlier import's counts
    // with the caller.
    reading = TagListReading();
    std::ifstream list(listPath, std::ios::binary);
    if (!list)
        return false;
    std::ostringstream text;
    text << list.rdbuf();
    reading = ReadTagRows(text.str());
    const std::vector<ControllerTag>& tags = reading.tags;
    if (tags.empty())
        return false;
    // Written beside the host tag file first, so that a failed write leaves the one there whole.
    const std::string written = hostTagPath + ".new";
    {
        // The inner block closes the stream before the move, since the open file could block it. A
        // failed open also shows at the flush below.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << HostTagDocument(tags);
        if (!out.flush())
            return false;
    }
    if (MoveFileExA(written.c_str(), hostTagPath.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    // The reading keeps its tags although the move failed, so only the return value tells whether
    // the host tag file was replaced.
    DeleteFileA(written.c_str());
    return false;
}
} // namespace TagListImport
