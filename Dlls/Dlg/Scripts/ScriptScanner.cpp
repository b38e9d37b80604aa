#include "Scripts/ScriptScanner.h"

#include <mbstring.h>

#include <cctype>

namespace
{
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsWordStart(unsigned char c) { return c < 0x80 && (std::isalpha(c) != 0 || c == '_'); }
bool IsWordPart(unsigned char c) { return IsWordStart(c) || IsDigit(c); }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// The end of the line that holds position at (before its carriage return or line feed).
int LineEnd(const CString& text, int at)
{
    while (at < text.GetLength() && !IsLineEnd(text[at]))
        ++at;
    return at;
}
} // namespace

int DecimalNumberLength(LPCSTR text, int length)
{
    int at = 0;
    while (at < length && IsDigit(static_cast<unsigned char>(text[at])))
        ++at;
    const int whole = at;
    if (at < length && text[at] == '.')
    {
        int fraction = at + 1;
        while (fraction < length && IsDigit(static_cast<unsigned char>(text[fraction])))
            ++fraction;
        if (fraction > at + 1 || whole > 0)
            at = fraction;
    }
    if (at == 0)
        return 0;
    if (at < length && (text[at] == 'e' || text[at] == 'E'))
    {
        int exponent = at + 1;
        if (exponent < length && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        const int digits = exponent;
        while (exponent < length && IsDigit(static_cast<unsigned char>(text[exponent])))
            ++exponent;
        if (exponent > digits)
            at = exponent;
    }
    return at;
}

void ScriptSyntax::AddKeywords(LPCSTR list)
{
    if (list == nullptr)
        return;
    m_Keywords += list;
    Rebuild();
}

void ScriptSyntax::AddConstants(LPCSTR list)
{
    if (list == nullptr)
        return;
    m_Constants += list;
    Rebuild();
}

void ScriptSyntax::SetCaseSensitive(bool on)
{
    m_CaseSensitive = on;
    Rebuild();
}

void ScriptSyntax::Rebuild()
{
    m_KeywordSearch = m_Keywords;
    m_ConstantSearch = m_Constants;
    if (!m_CaseSensitive)
    {
        m_KeywordSearch.MakeLower();
        m_ConstantSearch.MakeLower();
    }
}

int ScriptSyntax::Find(const CString& list, const CString& word) const
{
    CString key;
    key.Format(" %s ", static_cast<LPCSTR>(word));
    if (!m_CaseSensitive)
        key.MakeLower();
    return list.Find(key);
}

CString ScriptSyntax::Spelling(const CString& list, int at, int length) const
{
    if (m_CaseSensitive || !m_CaseCorrection)
        return CString();
    return list.Mid(at + 1, length);
}

std::vector<ScriptToken> ScriptSyntax::Scan(const CString& text) const
{
    std::vector<ScriptToken> tokens;
    const int length = text.GetLength();
    int at = 0;
    while (at < length)
    {
        const auto c = static_cast<unsigned char>(text[at]);
        const bool comment = static_cast<char>(c) == m_CommentFirst &&
                             (m_CommentSecond == 0 || (at + 1 < length && text[at + 1] == m_CommentSecond));
        if (comment)
        {
            const int end = LineEnd(text, at);
            tokens.push_back({at, end, ScriptTokenStyle::Comment, CString()});
            at = end;
        }
        else if (c == '[')
        {
            const int close = text.Find(']', at + 1);
            const int end = close < 0 ? length : close + 1;
            tokens.push_back({at, end, ScriptTokenStyle::Address, CString()});
            at = end;
        }
        else if (c != 0 && m_StringQuotes.Find(static_cast<char>(c)) >= 0)
        {
            int end = at + 1;
            while (end < length && text[end] != static_cast<char>(c) && text[end] != '\r')
                ++end;
            if (end < length && text[end] == static_cast<char>(c))
                ++end;
            tokens.push_back({at, end, ScriptTokenStyle::String, CString()});
            at = end;
        }
        else if (IsDigit(c))
        {
            const int end = at + DecimalNumberLength(static_cast<LPCSTR>(text) + at, length - at);
            tokens.push_back({at, end, ScriptTokenStyle::Number, CString()});
            at = end;
        }
        else if (IsWordStart(c))
        {
            int end = at + 1;
            while (end < length && IsWordPart(static_cast<unsigned char>(text[end])))
                ++end;
            const CString word = text.Mid(at, end - at);
            const int keyword = FindKeyword(word);
            const int constant = keyword < 0 ? FindConstant(word) : -1;
            if (keyword >= 0 && !m_CommentWord.IsEmpty() && word.CompareNoCase(m_CommentWord) == 0)
            {
                const int lineEnd = LineEnd(text, at);
                tokens.push_back({at, lineEnd, ScriptTokenStyle::Comment, CString()});
                end = lineEnd;
            }
            else if (keyword >= 0)
                tokens.push_back({at, end, ScriptTokenStyle::Keyword, Spelling(m_Keywords, keyword, end - at)});
            else if (constant >= 0)
                tokens.push_back({at, end, ScriptTokenStyle::Constant, Spelling(m_Constants, constant, end - at)});
            at = end;
        }
        else
            at += (_ismbblead(c) != 0 && at + 1 < length) ? 2 : 1;
    }
    return tokens;
}
