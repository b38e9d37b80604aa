// Cuts a script text into its tokens. Comments run from "//" to the end of their line; a device
// address is the text between "[" and "]", whose pairing the compiler has checked before.
#pragma once

#include "CArray.h"
#include "ScriptToken.h"

class ScriptTokenReader
{
public:
    using Tokens = CArray<ScriptToken, const ScriptToken&>;

    // The tokens of the text, closed by one of kind End.
    static void Read(const CString& source, Tokens& tokens);

private:
    static int SkipSpaceAndComments(const CString& source, int at, int& line);
    static int ReadNumber(const CString& source, int at, ScriptToken& token);
    static int ReadName(const CString& source, int at, ScriptToken& token);
    static int ReadEnclosed(const CString& source, int at, char closing, ScriptToken& token);
    static int ReadOperator(const CString& source, int at, ScriptToken& token);
};
