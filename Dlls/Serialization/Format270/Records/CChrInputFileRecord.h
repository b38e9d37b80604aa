// The character input of format 2.70 (kind 508, stored part code 27): the 3.30 record without the
// level byte, the level group and the library level block (the profile's securityLevels), whose
// second design list is always stored as zero words, and whose input order byte and option bits 4
// and 5, which 2.70 does not know, stay as loaded; a load leaves the editor's input order and
// options 4 and 5 as they were.
#pragma once
#include "Format330/Records/CChrInputFileRecord.h"

namespace ser270
{
class CChrInputFileRecord : public ser330::CChrInputFileRecord
{
public:
    void Serialize(CArchive& ar) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser270
