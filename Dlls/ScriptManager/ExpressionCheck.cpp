#include "ExpressionCheck.h"

#include <cstring>

#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// Where the expression starts, after "RETURN = ".
constexpr int EXPRESSION_START = 9;
} // namespace

int ExpressionCheck::Check(const CString& text, int& count)
{
    count = 0;
    for (int at = 0; at < text.GetLength(); ++at)
        count += text[at] == '@' ? 1 : 0;
    const int first = text.Find('@');
    if (first < 0 || !OperatorFollows(text, first + 1))
        return TXT_MSG_EXPRESSION_OPERATOR;
    if (count > 1)
        return TXT_MSG_EXPRESSION_VALUE_COUNT;
    if (text.Find('~') >= 0)
        return TXT_MSG_EXPRESSION_TILDE;
    if (text.Find("==", EXPRESSION_START) >= 0)
        return TXT_MSG_EXPRESSION_COMPARISON;
    if (text.Find('=', EXPRESSION_START) >= 0)
        return TXT_MSG_EXPRESSION_ASSIGNMENT;
    return 0;
}

// One "<" and one ">" may lead an operator (shifts); a ";" counts only as the text's last character,
// so that no statement can follow the expression.
bool ExpressionCheck::OperatorFollows(const CString& text, int at)
{
    while (at < text.GetLength() && text[at] == ' ')
        ++at;
    if (at < text.GetLength() && text[at] == '<')
        ++at;
    if (at < text.GetLength() && text[at] == '>')
        ++at;
    if (at >= text.GetLength())
        return false;
    const char next = text[at];
    if (next == ';')
        return at == text.GetLength() - 1;
    return strchr(")+-*/%&|^<>", next) != nullptr;
}
