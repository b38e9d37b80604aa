// The syntax scan of a script text: line comments (comment characters or a comment word), bracketed
// device addresses (which may run over line ends), quoted strings, decimal numbers, keywords and
// constants, as offsets into the scanned text. The text control colours by it; nothing here touches a
// window, so the rules can be checked as tables.
#pragma once
#include <vector>

#include "CString.h"

enum class ScriptTokenStyle
{
    Comment,
    Address,
    String,
    Number,
    Keyword,
    Constant
};

struct ScriptToken
{
    int start;
    int end; // one past the token
    ScriptTokenStyle style;
    CString spelling; // with case correction: the list's spelling of a keyword or a constant, else empty
};

class ScriptSyntax
{
public:
    // operations
    // Word lists are " word word " (a space before and after every word); a null list adds nothing.
    void AddKeywords(LPCSTR list);
    void AddConstants(LPCSTR list);
    void SetCaseSensitive(bool on);

    // -1 when the word is not listed, else the position of its leading space in the search list.
    int FindKeyword(const CString& word) const { return Find(m_KeywordSearch, word); }
    int FindConstant(const CString& word) const { return Find(m_ConstantSearch, word); }

    std::vector<ScriptToken> Scan(const CString& text) const;

    // attributes
    char m_CommentFirst = 1;
    char m_CommentSecond = 0; // 0: a one-character comment opener
    CString m_CommentWord;
    CString m_StringQuotes = "\"";
    bool m_CaseSensitive = false;
    bool m_CaseCorrection = true;
    CString m_Keywords;
    CString m_Constants;

private:
    void Rebuild();
    int Find(const CString& list, const CString& word) const;
    // The word's spelling in the list when case correction applies, else empty.
    CString Spelling(const CString& list, int at, int length) const;

    CString m_KeywordSearch;
    CString m_ConstantSearch;
};

// The length of the longest prefix of text that reads as a decimal floating-point number (digits, an
// optional fraction, an optional exponent with digits); 0 when none.
int DecimalNumberLength(LPCSTR text, int length);
