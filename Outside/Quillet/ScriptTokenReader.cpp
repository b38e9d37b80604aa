/*
 * Splits a source text into tokens and closes the list with an End token. Read skips space and
 * comments, picks a reader by the first character and goes on from the position that reader
 * returns, which is past at least one character, so the loop ends. Nothing is refused here:
 * malformed numbers and unknown characters become BadNumber and Stray tokens, which the syntax
 * check reports.
 */
#include "ScriptTokenReader.h"

#include <cstring>

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Letters, digits, "_" and the bytes of double-byte names.
bool IsNameCharacter(char c)
{
    // char may be signed, and the bytes from 0x80 up would then compare as negative.
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || IsDigit(c) || u == '_' || u >= 0x80;
}

// The operators of two characters first, so that "<<" is not read as two "<".
const char* const kTwoCharacterOperators[] = {"==", "!=", "<=", ">=", "<<", ">>", "&&", "||"};
const char kOneCharacterOperators[] = "+-*/%&|^~!<>=();,{}:;";
} // namespace

void ScriptTokenReader::Read(const CString& source, Tokens& tokens)
{
    tokens.RemoveAll();
    int line = 1;
    int at = SkipSpaceAndComments(source, 0, line);
    while (at < source.GetLength())
    {
        ScriptToken token;
        token.m_Line = line;
        const char c = source[at];
        // Digits are tested first because IsNameCharacter accepts them too.
        if (IsDigit(c))
            at = ReadNumber(source, at, token);
        else if (IsNameCharacter(c))
            at = ReadName(source, at, token);
        else if (c == '[')
            at = ReadEnclosed(source, at, ']', token), token.m_Kind = ScriptToken::Address;
        else if (c == '"')
            at = ReadEnclosed(source, at, '"', token), token.m_Kind = ScriptToken::Text;
        else if (c == '@')
            token.m_Kind = ScriptToken::Value, token.m_Text = "@", ++at;
        else
            at = ReadOperator(source, at, token);
        tokens.Add(token);
        at = SkipSpaceAndComments(source, at, line);
    }
    // Carries the last line reached, so a fault at the end of the text still has a line to report.
    ScriptToken end;
    end.m_Line = line;
    tokens.Add(end);
}

// A comment is skipped up to its line break but not over it, so the next round counts the line. A
// single "/" ends the skipping and is read as an operator.
int ScriptTokenReader::SkipSpaceAndComments(const CString& source, int at, int& line)
{
    const int length = source.GetLength();
    while (at < length)
    {
        const char c = source[at];
        if (c == '\n')
            ++line, ++at;
        else if (c == ' ' || c == '\t' || c == '\r')
            ++at;
        else if (c == '/' && at + 1 < length && source[at + 1] == '/')
            while (at < length && source[at] != '\n')
                ++at;
        else
            break;
    }
    return at;
}

int ScriptTokenReader::ReadNumber(const CString& source, int at, ScriptToken& token)
{
    const int start = at;
    const bool hexadecimal =
        source[at] == '0' && at + 1 < source.GetLength() && (source[at + 1] == 'x' || source[at + 1] == 'X');
    if (hexadecimal)
    {
        at += 2;
        // strchr also finds the closing null of its list, so a null character in the source has to
        // be ruled out separately.
        while (at < source.GetLength() && strchr("0123456789abcdefABCDEF", source[at]) != nullptr &&
               source[at] != '\0')
            ++at;
    }
    else
    {
        while (at < source.GetLength() && IsDigit(source[at]))
            ++at;
        // The point belongs to the number only when a digit follows: "1.5" is one token, while
        // "1." stops after the 1.
        if (at + 1 < source.GetLength() && source[at] == '.' && IsDigit(source[at + 1]))
            for (++at; at < source.GetLength() && IsDigit(source[at]);)
                ++at;
    }
    // Letters straight after the digits are taken into the same token, so "1D0102" becomes one
    // BadNumber and not a number and a name.
    bool runsIntoName = false;
    while (at < source.GetLength() && IsNameCharacter(source[at]))
        runsIntoName = true, ++at;
    // "0x" without a digit ends at start + 2 and is a BadNumber as well.
    token.m_Kind = runsIntoName || (hexadecimal && at == start + 2) ? ScriptToken::BadNumber : ScriptToken::Number;
    token.m_Text = source.Mid(start, at - start);
    return at;
}

int ScriptTokenReader::ReadName(const CString& source, int at, ScriptToken& token)
{
    const int start = at;
    while (at < source.GetLength() && IsNameCharacter(source[at]))
        ++at;
    token.m_Kind = ScriptToken::Name;
    token.m_Text = source.Mid(start, at - start);
    return at;
}

// A bracketed address or a quoted text, with its closing character; an unclosed one runs to the end.
int ScriptTokenReader::ReadEnclosed(const CString& source, int at, char closing, ScriptToken& token)
{
    const int start = at;
    // Starts behind the opening character, since a quoted text opens and closes with the same one.
    for (++at; at < source.GetLength() && source[at] != closing;)
        ++at;
    if (at < source.GetLength())
        ++at;
    token.m_Text = source.Mid(start, at - start);
    return at;
}

int ScriptTokenReader::ReadOperator(const CString& source, int at, ScriptToken& token)
{
    token.m_Kind = ScriptToken::Operator;
    if (at + 1 < source.GetLength())
        for (const char* pair : kTwoCharacterOperators)
            if (source[at] == pair[0] && source[at + 1] == pair[1])
            {
                token.m_Text = pair;
                return at + 2;
            }
    // The null character is excluded for the same reason as in ReadNumber and becomes a Stray
    // token.
    if (strchr(kOneCharacterOperators, source[at]) == nullptr || source[at] == '\0')
        token.m_Kind = ScriptToken::Stray;
    token.m_Text = source.Mid(at, 1);
    return at + 1;
}
