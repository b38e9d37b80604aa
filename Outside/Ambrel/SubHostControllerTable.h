// The sub-host controller kinds the project database knows, by the names it offers (1174): the
// station radix of each one's definition file and, by its protocol name (message texts 472 and 473),
// its protocol values.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class SubHostControllerTable
{
public:
    // 1176 to 1178 by the protocol name: 0 for a name the table does not know or a missing out-value.
    static LRESULT GetCode(const CString* name, int32_t* code);
    static LRESULT GetOption(const CString* name, int option, uint8_t* value);
    // 1179: the radix of the definition file whose name (without folder and extension) is a known
    // controller's; the preset stays for any other path.
    static LRESULT GetRadix(const CString* path, int32_t* radix);
};
