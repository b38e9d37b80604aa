// The alarm log of format 4.10 (kind 514, stored part code 31): the display block, the library
// screen's security block, the six columns with their titles, the design lists and the rows of the
// format-4.70 record, on the 24-byte head both formats share. A 4.10 record keeps only the listed text
// scales 0, 2, 3, 4 and 8 (any other is 1), stores a column's mode code 2 without a mode bit, leaves
// the editor's format code for a stored one above 4, and fails a load whose offset table disagrees with
// the column titles it read.
#pragma once
#include "Format410/Records/CExtendedPartFileRecord.h"
#include "Records/CAlarmLogFileRecord.h"

namespace ser410
{
class CAlarmLogFileRecord : public ::CAlarmLogFileRecord
{
public:
    // overridables
    void Serialize(CArchive& ar) override;
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
    void ToEditorObject(ScreenObjectRecord& editorRecord) override;
};
} // namespace ser410
