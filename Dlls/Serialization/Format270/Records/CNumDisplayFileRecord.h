// The numeric display of format 2.70 (kind 515, stored part code 18): the 3.30 record with its head's
// comment flag in 32 bits (revision 0), its two reserved blocks zero (no decimal-point character and no
// display mode: decimalPointChar), without the level byte and the library level block
// (securityLevels), the extra block and the expression (numericLaterBlocks). Bit 4 of its flags byte is
// the part's option flag; the cross references count one word of the shown address.
#pragma once
#include "Format330/Records/CNumDisplayFileRecord.h"

namespace ser270
{
class CNumDisplayFileRecord : public ser330::CNumDisplayFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;

protected:
    int ValueAddressWords() const override { return 1; }
};
} // namespace ser270
