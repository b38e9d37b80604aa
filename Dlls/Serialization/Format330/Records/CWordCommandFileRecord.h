// The word command of format 3.30 (kind 522): the 4.10 record with a new copy block's word of 1. A
// floating logical operation is refused with the part's name, never stored with another data type's
// code; the 4.10 record refuses the operations it has no layout for (1, 3 and 4).
#pragma once
#include "Format410/Records/CWordCommandFileRecord.h"

namespace ser330
{
class CWordCommandFileRecord : public ser410::CWordCommandFileRecord
{
public:
    CWordCommandFileRecord();
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;
};
} // namespace ser330
