// The stand-in script compiler. It reads the device references of a source text, each a non-empty
// text between "[" and "]" (brackets do not nest), checks the text against the language's grammar
// (ScriptSyntax, with the functions of the installation's catalogue) and writes a compiled form of its
// own: the signature "QLT1", the compile kind, the reference count and the source text after them. A
// text it cannot read (empty, a bracket without its partner, an empty bracket, a statement the grammar
// refuses) is refused and the record is left as it was; the record's editor window, when it has one,
// is told the line of the first fault and why (WM_SCRIPT_CHECK_MESSAGE). A reference whose text the
// record's list held before keeps that entry's address; any other takes the address the device manager
// finds or registers for its text (none when it takes no such text).
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/Monitor/DataBlockRecord.h"

class QuilletCompiler
{
public:
    // 1 compiled; 0 refused, nothing written. kind is the export's compile kind, which the record must
    // carry.
    static int Compile(DataBlockRecord* script, uint32_t kind);

private:
    using References = CArray<NamedArrayRecord, const NamedArrayRecord&>;
    // false with the position of the bracket at fault when a bracket has no partner or holds nothing.
    static bool ReadReferences(const CString& source, References& references, int& faultAt);
    static int LineAt(const CString& source, int at);
    static CString MessageText(UINT number);
    static void ReportFault(const DataBlockRecord& script, int line, const CString& text);
    static void KeepKnownAddresses(const References& previous, References& references);
    static void ResolveAddresses(References& references);
    static void Encode(const CString& source, uint32_t kind, int referenceCount, CByteArray& code);
};
