// The check of a conversion expression "RETURN = " expression ";" before it is compiled: "@" (the
// value converted) must be there once, followed by an operator, ")" or the closing ";", and the
// expression holds no "~", "==" or "=".
#pragma once

#include "CString.h"

class ExpressionCheck
{
public:
    // 0 when the text passes, else the number of the message text that says why; count receives how
    // often "@" occurs.
    static int Check(const CString& text, int& count);

private:
    static bool OperatorFollows(const CString& text, int at);
};
