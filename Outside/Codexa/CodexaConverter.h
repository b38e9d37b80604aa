// The conversions of the text converter, both from a UTF-16 table (tab-separated, a byte-order mark
// optional, fields quoted with doubled quotes, a quoted field running on over line breaks) into 8-bit
// comma-separated text, a field quoted where it holds a comma, a quote or a line break:
// - "-FROMTB:0", the serializer's tables: every field in the code page of the first line of the
//   code-page file; each line ends with CR CR LF, so that a text-mode read, which turns CR LF into LF,
//   still leaves the CR that the table reader takes as the line end.
// - "-FROMTB:1" with "-WINHANDLE:<window>", the message import: a message file in the import's
//   extended layout (a heading line, then number, code-page name, text and the font fields). Each
//   record's fields go into the Windows code page that "CodePageInfo.txt" ("name=code page" lines)
//   gives its code-page name (compared exactly, then without regard to case); a record that the file
//   names no code page for (a text in a Windows font of its own) takes the code page of the script its
//   sixth field names, and one without a known script the system's ANSI code page; lines end with CR LF. The
//   window is only checked to be a number: the importing dialog waits for the converter and answers no
//   message meanwhile.
// Both write "MBCSData.txt" into the folder of "-IMPORTUNICODEPROJ:".
#pragma once
#include <string>
#include <vector>

class CodexaConverter
{
public:
    // The field of a message record that names its own font's script.
    static constexpr size_t kScriptField = 5;
    enum Result
    {
        CONVERTED = 0,
        BAD_SWITCHES = 1,
        TABLE_UNREADABLE = 2,
        OUTPUT_FAILED = 3
    };

    // The switches "-FROMTB:0" or "-FROMTB:1" (with "-WINHANDLE:"), "-IMPORTUNICODEFILE:<table>",
    // "-IMPORTUNICODEPROJ:<folder>".
    static Result Run(const std::vector<std::string>& arguments);
    // Whether the switches ask for a conversion (a table named) rather than text input.
    static bool IsConversion(const std::vector<std::string>& arguments);
    static Result Convert(const std::string& tablePath, const std::string& folder);
    static Result ConvertMessages(const std::string& tablePath, const std::string& folder);
    // The code page of a code-page name in the "name=code page" lines; 0 when none names it.
    static unsigned CodePageOfName(const std::string& codePageFileText, const std::string& name);
    // The Windows code page of a script name of the font dialog ("Greek"), without regard to case; 0
    // for another name.
    static unsigned CodePageOfScript(const std::string& script);
    // The rows of a UTF-16 table, each a list of fields.
    static std::vector<std::vector<std::wstring>> ParseTable(const std::wstring& text);
    static std::string EncodeField(const std::wstring& field, unsigned codePage);
    // The code page of the first "language=code page" line, or the system's ANSI code page.
    static unsigned CodePageOf(const std::string& codePageFile);
};
