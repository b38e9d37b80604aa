// The message display of format 4.10 (kind 511): the 12-byte command head, the trigger block, the
// display's head (part code 30) with the name and the comment, the display block with the measured
// text box, the library screen's group, the design lists, at most sixteen value sources, the message
// text, the control block and its two addresses. These are the bytes of the format-4.70 message
// display, whose record this class takes over, but for the two design kinds of the display block,
// which format 4.10 keeps zero (the series' 4.20 rules 1): its design always comes from the design
// lists, with plain plate and control colours, and loads as a design. A save of more sources than the table holds is refused
// with the part's name, and a load whose source count passes it fails.
#pragma once
#include "Format410/Records/CCommandFileRecord.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"

namespace ser410
{
class CMessageDisplayFileRecord : public ::CMessageDisplayFileRecord
{
public:
    CMessageDisplayFileRecord();
    CMessageDisplayFileRecord(const CMessageDisplayFileRecord& source) = default;

protected:
    bool StoresDesignKinds() const override;
    // With the series' text settings a fresh display starts with both design kinds 1, which no
    // conversion reads or writes.
    void TakeProfileDefaults() override;
};
} // namespace ser410
