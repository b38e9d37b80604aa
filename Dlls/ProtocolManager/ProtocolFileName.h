// Whether a protocol name may become a file name of the user-protocol folder. Names come from imported
// projects too, so one that would leave the folder ("..\", "\", "/", ":"), carries a character no
// file name may hold, or names a reserved device ("CON", "LPT1" ...) is refused.
#pragma once

#include "CString.h"

class ProtocolFileName
{
public:
    static bool IsPlainFileName(const CString& name);

private:
    static bool IsReservedDeviceName(const CString& name);
};
