// The records of a message import file, read as text (line ends as the text mode gives them) in one of
// its two layouts, which the first line decides: the simple layout, one record a line ending in the
// marker "<CR>"; or the extended layout below a heading line, a record running on over the lines while
// its double quotes are open, with quoted texts and, for the code page "Windows", the font fields.
// Reading stops at the first record that breaks its layout's rule; the rows before it are kept.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "CString.h"
#include "Records/Messages/MessageImportRow.h"

class MessageImportReader
{
public:
    static constexpr int kCodePageCount = 9;
    static constexpr size_t kLongestText = 3750; // bytes, without quotes
    enum Column
    {
        NUMBER,
        CODE_PAGE,
        TEXT,
        FONT_NUMBER,
        FACE_NAME,
        CHARSET_NAME,
        FONT_HEIGHT,
        FONT_STYLE
    };

    struct Result
    {
        std::vector<MessageImportRow> rows;
        bool extended = false;
        bool formatError = false; // message text 54: the rows before the bad record are kept
    };

    // codePageNames: the nine names in index order (index 1 first).
    MessageImportReader(char separator, std::vector<CString> codePageNames);

    Result Read(const std::string& fileText) const;

    // The code-page index of a name: the first of the nine equal to it in letter case too, else 9.
    int CodePageIndex(const CString& name) const;
    // The name of a code-page index; an index outside 1..9 has none (empty).
    CString CodePageName(int index) const;
    // Whether a record's code page is "Windows" (any letter case), whose records carry the font fields.
    static bool IsWindowsCodePage(const CString& name);
    // The face name into a LOGFONT field, cut so that it never overruns it.
    static void CopyFaceName(LOGFONTA& font, const CString& faceName);

private:
    bool KnownCodePage(const std::string& name) const;
    bool ReadSimple(const std::string& line, MessageImportRow& row) const;
    bool ReadExtended(const std::string& record, MessageImportRow& row) const;

    char m_separator;
    std::vector<CString> m_codePageNames;
};
