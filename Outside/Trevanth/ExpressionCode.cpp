/*
 * Gets an expression's text out of compiled script code by checking the signature, dropping the
 * zero padding and cutting off the fixed head and tail. The caller's string is written only after
 * the last check has passed.
 */
#include "ExpressionCode.h"

#include <cstring>

#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"

bool ExpressionCode::Rebuild(const CByteArray& code, CString& expression)
{
    const INT_PTR size = code.GetSize();
    if (size < SCRIPT_CODE_HEAD_SIZE || std::memcmp(code.GetData(), SCRIPT_CODE_SIGNATURE, 4) != 0)
        return false;
    // Padding goes first, so a zero met in the loop below lies inside the text.
    INT_PTR end = size;
    while (end > SCRIPT_CODE_HEAD_SIZE && code[end - 1] == 0)
        --end;
    CString source;
    for (INT_PTR at = SCRIPT_CODE_HEAD_SIZE; at < end; ++at)
    {
        if (code[at] == 0)
            return false; // a zero inside the text: not a source the compiler wrote
        source += static_cast<char>(code[at]);
    }
    const int head = static_cast<int>(std::strlen(TRIG_EXPRESSION_HEAD));
    const int tail = static_cast<int>(std::strlen(TRIG_EXPRESSION_TAIL));
    // The length test comes first because a shorter text could match head and tail with
    // overlapping characters.
    if (source.GetLength() < head + tail || source.Left(head) != TRIG_EXPRESSION_HEAD ||
        source.Right(tail) != TRIG_EXPRESSION_TAIL)
        return false;
    expression = source.Mid(head, source.GetLength() - head - tail);
    return true;
}
