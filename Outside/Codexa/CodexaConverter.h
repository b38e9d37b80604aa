// The conversion of the text converter: a UTF-16 table (tab-separated, a byte-order mark optional,
// fields quoted with doubled quotes) becomes 8-bit text in the code page of the first line of the
// code-page file, comma-separated and quoted where a field holds a comma, a quote or a line break.
// Each line ends with CR CR LF, so that a text-mode read, which turns CR LF into LF, still leaves the
// CR that the table reader takes as the line end.
#pragma once
#include <string>
#include <vector>

class CodexaConverter
{
public:
    enum Result
    {
        CONVERTED = 0,
        BAD_SWITCHES = 1,
        TABLE_UNREADABLE = 2,
        OUTPUT_FAILED = 3
    };

    // The switches "-FROMTB:0", "-IMPORTUNICODEFILE:<table>", "-IMPORTUNICODEPROJ:<folder>".
    static Result Run(const std::vector<std::string>& arguments);
    static Result Convert(const std::string& tablePath, const std::string& folder);
    // The rows of a UTF-16 table, each a list of fields.
    static std::vector<std::vector<std::wstring>> ParseTable(const std::wstring& text);
    static std::string EncodeField(const std::wstring& field, unsigned codePage);
    // The code page of the first "language=code page" line, or the system's ANSI code page.
    static unsigned CodePageOf(const std::string& codePageFile);
};
