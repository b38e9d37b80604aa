// The numeric input of format 2.70 (kind 507, stored part code 19): the 3.30 record with the setting
// block of 24 bytes (no decimal-point character and no address mode: the profile's
// numInputSettingBlockSize), without the level byte and the library level block (securityLevels), the
// third address, the extra block and the expressions (numericLaterBlocks). Its input order byte and
// option bits 4 and 5, which 2.70 does not know, stay as loaded, as does the digit byte for a digit
// switch other than 0 or 1; a load leaves the editor's input order and options D and E as they were.
#pragma once
#include "Format330/Records/CNumInputFileRecord.h"

namespace ser270
{
class CNumInputFileRecord : public ser330::CNumInputFileRecord
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser270
