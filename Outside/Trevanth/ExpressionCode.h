// A value expression read back from the script compiler's compiled form: the signature, the compile
// kind and the reference count, then the source "RETURN = <expression>;", which the parts compile for
// their conversion expressions; zero bytes may pad the code.
#pragma once
#include "CByteArray.h"
#include "CString.h"

class ExpressionCode
{
public:
    // False, with the text as it was, when the code is not of that form.
    static bool Rebuild(const CByteArray& code, CString& expression);
};
