// The address list CSV of requests 1047 and 1046: one line per address entry, the key (the address
// text), the value (quoted when it holds a comma or a quote) and the entry's groups of reference
// texts. Reading takes the key and the value of each line and stops at a line without a key.
#pragma once
#include <windows.h>

#include "CPtrArray.h"
#include "CString.h"

class BrowserAddressEntry;

class CAddressListCsv
{
public:
    // 1 when written; 0 when the file cannot be written, the old one then left as it was.
    static LRESULT Export(const CString& path, const CPtrArray& entries);
    // 1 when every line was read; 0 when the file cannot be read (nothing appended) or at a line
    // without a key (the entries before it stay appended).
    static LRESULT Import(const CString& path, CPtrArray& entries);

    // The parts of one line, as written and read.
    static CString LineOf(const BrowserAddressEntry& entry);
    static CString QuotedValue(const CString& value);
    static CString ValueOf(const CString& rest);
};
