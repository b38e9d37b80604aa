// The alarm list display of format 4.10 (kind 513, stored part code 29): the bytes, the 64 alarm words
// with their masks, addresses and sixteen message numbers, the design lists, the tail and the rows of
// the format-4.70 record, on the 24-byte head both formats share. A 4.10 record keeps only the listed
// text scales 0, 2, 3, 4 and 8 (any other is 1), gives the message numbers back sign-extended, and
// fails a load whose offset table disagrees with the word and design counts it read, so a count
// cannot take its words from beyond the sections the record holds.
#pragma once
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/CAlarmListDisplayFileRecord.h"

namespace ser410
{
class CAlarmListDisplayFileRecord : public ::CAlarmListDisplayFileRecord
{
public:
    // overridables
    void Serialize(CArchive& ar) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser410
