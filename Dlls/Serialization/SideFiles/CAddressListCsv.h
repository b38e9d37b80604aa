// The address list CSV of requests 1047 and 1046: one line per address entry, the key (the address
// text), the value (quoted when it holds a comma or a quote) and the entry's groups of reference
// texts. Reading takes the key and the value of each line and stops at a line without a key.
// The formats differ in the reference texts (a row of Form each): the older one quotes them as it
// quotes the value, so that a text holding a comma stays one text, and reads them back, all into one
// group (the line keeps no group bounds); the current one writes them bare and reads the value only.
#pragma once
#include <windows.h>

#include "CPtrArray.h"
#include "CString.h"
#include "CStringArray.h"

class BrowserAddressEntry;

class CAddressListCsv
{
public:
    struct Form
    {
        bool quotedTexts; // reference texts written quoted where needed, and read back
    };
    static constexpr Form kCurrentForm = {false};

    // 1 when written; 0 when the file cannot be written, the old one then left as it was.
    static LRESULT Export(const CString& path, const CPtrArray& entries, const Form& form = kCurrentForm);
    // 1 when every line was read; 0 when the file cannot be read (nothing appended) or at a line
    // without a key (the entries before it stay appended).
    static LRESULT Import(const CString& path, CPtrArray& entries, const Form& form = kCurrentForm);

    // The parts of one line, as written and read.
    static CString LineOf(const BrowserAddressEntry& entry, const Form& form = kCurrentForm);
    static CString QuotedValue(const CString& value);
    static CString ValueOf(const CString& rest);
    // The fields after the key of a line whose texts are quoted: each bare up to the next comma, or
    // quoted with its quotes doubled; a quoted field left open or followed by more than blanks before
    // its comma reads as an empty text.
    static void QuotedFieldsOf(const CString& rest, CStringArray& fields);
};
