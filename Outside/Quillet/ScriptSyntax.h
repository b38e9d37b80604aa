// The grammar of the script language, checked on a script's tokens. A script is a list of
// statements: an expression or an assignment ended by ";", a block in braces, "if (…) … else …",
// "while (…) …", "switch (…) { case …: … default: … }", "break;" and "return …;". A trigger condition
// is one expression. Expressions take device addresses, numbers, quoted texts, names, "@", TRUEFLAG,
// the catalogue's functions and the operators of C; "RETURN = …" gives an expression its result.
// Keywords are matched without regard to case.
#pragma once

#include "ScriptFunctionList.h"
#include "ScriptTokenReader.h"

class ScriptSyntax
{
public:
    // Where and why a text was refused: the line, the number of the message text and the texts its
    // placeholders take.
    struct Fault
    {
        int m_Line = 0;
        UINT m_TextNumber = 0;
        CString m_First;
        CString m_Second;
    };

    // False with the first fault when the text is no script (kind 0) or no trigger condition (kind 1).
    static bool Check(const ScriptTokenReader::Tokens& tokens, uint32_t kind, const ScriptFunctionList& functions,
                      Fault& fault);

private:
    ScriptSyntax(const ScriptTokenReader::Tokens& tokens, const ScriptFunctionList& functions);

    bool Statement();
    bool Block();
    bool Condition();
    bool Switch();
    bool ExpressionStatement();
    bool Assignment();
    bool Binary(int level);
    bool Unary();
    bool Primary();
    bool Call(const ScriptToken& name);

    const ScriptToken& Next() const { return m_tokens[m_at]; }
    bool Take(LPCSTR text);
    bool Expect(LPCSTR text);
    bool Refuse(UINT textNumber, const CString& first, const CString& second = CString());
    bool Unexpected();

    const ScriptTokenReader::Tokens& m_tokens;
    const ScriptFunctionList& m_functions;
    int m_at = 0;
    int m_breakable = 0; // the loops and switches the statement stands in
    Fault m_fault;
};
