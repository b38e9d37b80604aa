/*
 * Checks a token list by recursive descent and builds no tree. Check starts at Statement, or at
 * Binary for a trigger condition, and the methods move m_at forward as they accept tokens. Refuse
 * records a fault and returns false, which the callers pass straight up, so the first fault is the
 * one reported. The list must close with an End token: Next reads without a bounds check, and no
 * method steps past End.
 */
#include "ScriptSyntax.h"

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
// The binary operators by binding, loosest first.
const char* const kLevels[][5] = {
    {"||"}, {"&&"}, {"|"}, {"^"}, {"&"}, {"==", "!="}, {"<", ">", "<=", ">="}, {"<<", ">>"}, {"+", "-"},
    {"*", "/", "%"},
};
// Ten rows, so Binary(10) is the step that goes on to Unary. Rows with fewer than five operators
// are filled with nulls, which Binary skips.
constexpr int kLevelCount = static_cast<int>(sizeof(kLevels) / sizeof(kLevels[0]));
const char* const kUnaryOperators[] = {"-", "+", "!", "~"};

// "return" counts as a keyword here, so callers that accept RETURN as a name exempt it themselves.
bool IsStatementKeyword(const ScriptToken& token)
{
    for (LPCSTR keyword : {"if", "else", "while", "switch", "case", "default", "break", "return"})
        if (token.IsKeyword(keyword))
            return true;
    return false;
}
} // namespace

// Only references are kept, so the tokens and the function list must outlive the object, as they
// do within Check.
ScriptSyntax::ScriptSyntax(const ScriptTokenReader::Tokens& tokens, const ScriptFunctionList& functions)
    : m_tokens(tokens), m_functions(functions)
{
}

bool ScriptSyntax::Check(const ScriptTokenReader::Tokens& tokens, uint32_t kind, const ScriptFunctionList& functions,
                         Fault& fault)
{
    ScriptSyntax syntax(tokens, functions);
    bool sound = true;
    if (kind == COMPILE_KIND_TRIGGER_CONDITION)
    {
        // One closing ";" is optional: "[D1] > 5" and "[D1] > 5;" pass, and anything after that is
        // refused.
        sound = syntax.Binary(0);
        if (sound)
            syntax.Take(";");
        if (sound && syntax.Next().m_Kind != ScriptToken::End)
            sound = syntax.Unexpected();
    }
    else
        while (sound && syntax.Next().m_Kind != ScriptToken::End)
            sound = syntax.Statement();
    fault = syntax.m_fault;
    return sound;
}

bool ScriptSyntax::Statement()
{
    const ScriptToken& token = Next();
    if (token.Is("{"))
        return Block();
    if (token.Is(";"))
        return ++m_at, true;
    if (token.IsKeyword("if"))
    {
        if (!Condition() || !Statement())
            return false;
        // The inner call to Statement has already taken an "else" that follows a nested "if", so
        // an "else" belongs to the nearest "if".
        if (!Next().IsKeyword("else"))
            return true;
        ++m_at;
        return Statement();
    }
    if (token.IsKeyword("while"))
    {
        // A count and not a flag, so that leaving an inner loop or switch still allows "break" in
        // the outer one.
        ++m_breakable;
        const bool sound = Condition() && Statement();
        --m_breakable;
        return sound;
    }
    if (token.IsKeyword("switch"))
        return Switch();
    if (token.IsKeyword("break"))
    {
        if (m_breakable == 0)
            return Refuse(TXT_MSG_SCRIPT_BREAK_OUTSIDE, token.m_Text);
        ++m_at;
        return Expect(";");
    }
    // "RETURN = …" gives the result; "return …;" ends the script with one.
    if (token.IsKeyword("return") && !m_tokens[m_at + 1].Is("="))
    {
        // A bare "return;" is complete; otherwise an expression and ";" must follow.
        ++m_at;
        if (Take(";"))
            return true;
        return Binary(0) && Expect(";");
    }
    // What can still arrive here as a keyword is "else", "case" or "default" outside its
    // construct; "RETURN =" goes on as an assignment.
    if (IsStatementKeyword(token) && !token.IsKeyword("return"))
        return Unexpected();
    return ExpressionStatement();
}

bool ScriptSyntax::Block()
{
    ++m_at;
    while (!Next().Is("}"))
    {
        // Checked here so that the message names the missing brace, which Statement could not do.
        if (Next().m_Kind == ScriptToken::End)
            return Expect("}");
        if (!Statement())
            return false;
    }
    ++m_at;
    return true;
}

// The keyword and its bracketed expression.
bool ScriptSyntax::Condition()
{
    ++m_at;
    return Expect("(") && Binary(0) && Expect(")");
}

// Labels and statements share one loop. Each label steps over its keyword before the rest is read,
// and m_breakable is raised for the body so that "break" is accepted in it.
bool ScriptSyntax::Switch()
{
    if (!Condition() || !Expect("{"))
        return false;
    ++m_breakable;
    bool sound = true;
    while (sound && !Next().Is("}"))
    {
        if (Next().m_Kind == ScriptToken::End)
            sound = Expect("}");
        else if (Next().IsKeyword("case"))
            sound = (++m_at, Binary(0)) && Expect(":");
        else if (Next().IsKeyword("default"))
            sound = (++m_at, Expect(":"));
        else
            sound = Statement();
    }
    --m_breakable;
    if (sound)
        ++m_at;
    return sound;
}

bool ScriptSyntax::ExpressionStatement()
{
    return Assignment() && Expect(";");
}

// An expression, or a target and "=" before the value it takes; "a = b = 1" gives both the value.
bool ScriptSyntax::Assignment()
{
    const ScriptToken& first = Next();
    const bool target = first.m_Kind == ScriptToken::Address || first.m_Kind == ScriptToken::Name;
    // Looking one token ahead is possible because a target is not the End token. In "a = b = 1"
    // two rounds skip "a =" and "b =", and Binary then reads 1.
    if (target && m_tokens[m_at + 1].Is("="))
    {
        if (first.m_Kind == ScriptToken::Name && (IsStatementKeyword(first) && !first.IsKeyword("return")))
            return Unexpected();
        // TRUEFLAG may be read in an expression but not written.
        if (first.IsKeyword("TRUEFLAG"))
            return Refuse(TXT_MSG_SCRIPT_NOT_ASSIGNABLE, first.m_Text);
        m_at += 2;
        return Assignment();
    }
    if (!Binary(0))
        return false;
    // An "=" left after an expression means its left side was no single target: "a + b = 1" is
    // refused and names "b".
    if (Next().Is("="))
        return Refuse(TXT_MSG_SCRIPT_NOT_ASSIGNABLE, m_tokens[m_at - 1].m_Text);
    return true;
}

// Each level reads its operands from the next tighter one. In "1 + 2 * 3" level 8 reads 1 and "+",
// and level 9 then takes "2 * 3" whole. The loop handles chains such as "1 - 2 - 3".
bool ScriptSyntax::Binary(int level)
{
    if (level == kLevelCount)
        return Unary();
    if (!Binary(level + 1))
        return false;
    for (;;)
    {
        bool matched = false;
        for (LPCSTR op : kLevels[level])
            if (op != nullptr && Next().Is(op))
                matched = true;
        if (!matched)
            return true;
        ++m_at;
        if (!Binary(level + 1))
            return false;
    }
}

bool ScriptSyntax::Unary()
{
    for (LPCSTR op : kUnaryOperators)
        if (Next().Is(op))
            return ++m_at, Unary();
    return Primary();
}

// A name not followed by "(" is accepted without a lookup; only calls are checked against the
// catalogue.
bool ScriptSyntax::Primary()
{
    const ScriptToken& token = Next();
    switch (token.m_Kind)
    {
    case ScriptToken::Number:
    case ScriptToken::Address:
    case ScriptToken::Text:
    case ScriptToken::Value:
        return ++m_at, true;
    case ScriptToken::BadNumber:
        return Refuse(TXT_MSG_SCRIPT_BAD_NUMBER, token.m_Text);
    case ScriptToken::Name:
        if (IsStatementKeyword(token) && !token.IsKeyword("return"))
            return Unexpected();
        ++m_at;
        return Next().Is("(") ? Call(token) : true;
    default:
        break;
    }
    if (Take("("))
        return Binary(0) && Expect(")");
    return Unexpected();
}

// A function of the catalogue with the number of parameters it takes.
bool ScriptSyntax::Call(const ScriptToken& name)
{
    const ScriptFunctionList::Function* function = m_functions.Find(name.m_Text);
    if (function == nullptr)
        return Refuse(TXT_MSG_SCRIPT_UNKNOWN_FUNCTION, name.m_Text);
    // Steps over the "(" that Primary saw. "f()" counts 0 parameters; otherwise each comma must be
    // followed by another expression.
    ++m_at;
    int parameters = 0;
    if (!Next().Is(")"))
        do
        {
            if (!Binary(0))
                return false;
            ++parameters;
        } while (Take(","));
    if (!Expect(")"))
        return false;
    if (parameters >= function->m_MinimumParameters && parameters <= function->m_MaximumParameters)
        return true;
    // Limits of 2 and 2 are shown as "2", limits of 1 and 3 as "1 to 3".
    CString count;
    if (function->m_MinimumParameters == function->m_MaximumParameters)
        count.Format("%d", function->m_MinimumParameters);
    else
        count.Format("%d to %d", function->m_MinimumParameters, function->m_MaximumParameters);
    return Refuse(TXT_MSG_SCRIPT_PARAMETER_COUNT, name.m_Text, count);
}

bool ScriptSyntax::Take(LPCSTR text)
{
    if (!Next().Is(text))
        return false;
    ++m_at;
    return true;
}

bool ScriptSyntax::Expect(LPCSTR text)
{
    if (Take(text))
        return true;
    // A stray character or a malformed number is blamed itself, as it explains the fault better
    // than the missing text would.
    if (Next().m_Kind == ScriptToken::Stray || Next().m_Kind == ScriptToken::BadNumber)
        return Unexpected();
    if (Next().m_Kind == ScriptToken::End)
        return Refuse(TXT_MSG_SCRIPT_MISSING_AT_END, text);
    return Refuse(TXT_MSG_SCRIPT_MISSING, text, Next().m_Text);
}

bool ScriptSyntax::Unexpected()
{
    if (Next().m_Kind == ScriptToken::BadNumber)
        return Refuse(TXT_MSG_SCRIPT_BAD_NUMBER, Next().m_Text);
    if (Next().m_Kind == ScriptToken::End)
        return Refuse(TXT_MSG_SCRIPT_INCOMPLETE, CString());
    return Refuse(TXT_MSG_SCRIPT_UNEXPECTED, Next().m_Text);
}

// Returns false so that callers can refuse and leave in one statement. The line is that of the
// token at m_at, so m_at must not be moved on before the call.
bool ScriptSyntax::Refuse(UINT textNumber, const CString& first, const CString& second)
{
    m_fault.m_Line = Next().m_Line;
    m_fault.m_TextNumber = textNumber;
    m_fault.m_First = first;
    m_fault.m_Second = second;
    return false;
}
