// The word command of format 4.10 (kind 522): the 12-byte command head, the trigger-condition block,
// then the word operation with the name and the comment. These are the bytes of the format-4.70 word
// command, whose record this class takes over with its conversions, numbering, index entry, used
// addresses and rows. Format 4.10 refuses an operation code it has no layout for instead of writing
// a kind part whose size no reader can know, and counts an operation address without a device as a
// missing reference.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/ButtonsAndCommands/CWordCommandFileRecord.h"

namespace ser410
{
class CWordCommandFileRecord : public ::CWordCommandFileRecord
{
public:
    // construction: operation 3, the word button's, has no layout in a command
    CWordCommandFileRecord() { m_Form.m_StoresOperationThree = false; }
    CWordCommandFileRecord(const CWordCommandFileRecord& source) : ::CWordCommandFileRecord(source)
    {
        m_Form.m_StoresOperationThree = false;
    }

    // overridables
    // An operation without a layout (1, 3, 4) is refused with the part's name, never stored as the
    // constant operation the form holds as constructed.
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    // A kind part of another code is refused on save and fails the load.
    void Serialize(CArchive& ar) override;
    // The operation's addresses forwarded, the command's 20-by-20 extent against the screen, the
    // ranges (the source of every operation but the constants read, the destination written; an
    // address without a device counted as missing), then the trigger's.
    BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry) override;
};
} // namespace ser410
