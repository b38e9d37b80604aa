// The hub's checks of user-entered texts: integers, hexadecimal digits, file names and paths, names,
// letters and digits, symbol texts. Characters are taken as CMbcsString counts them (a double-byte
// character is one character that never equals an ASCII one), in the C run time's multibyte code page.
#pragma once

#include "CString.h"

class TextChecks
{
public:
    // Not empty; decimal digits, the first may be '-' (a lone "-" passes).
    static BOOL IsInteger(LPCSTR text);
    // After upper-casing, letters lie in A to F and every other byte is a digit; empty passes.
    static BOOL IsHex(LPCSTR text);
    // None of \ / : ? " > < * , ; | ; empty passes.
    static BOOL IsFileName(LPCSTR text);
    // At most 83 bytes (three times the length plus 8 stays below 260), and a valid file name.
    static BOOL IsFilePath(LPCSTR text);
    // At most 116 bytes, only 7-bit ASCII, and a valid file name.
    static BOOL IsName(LPCSTR text);
    // Whether a character lies outside 7-bit ASCII (a double-byte one or a single byte of 0x80 up).
    static BOOL HoldsNonAscii(LPCSTR text);
    // Every character a letter or digit of the multibyte classification; empty passes.
    static BOOL IsAlnum(LPCSTR text);
    // No lead byte of the system code page, and every byte an ASCII letter or digit; empty passes.
    static BOOL IsAlnumText(LPCSTR text);
    // ASCII letters, digits and  space ! # $ % & ( ) + , - . = @ [ ] ^ _ ` { } ~ ; empty passes.
    static BOOL IsSymbolText(LPCSTR text);
};
