// The word command of format 3.30 (kind 522): the 4.10 record with a new copy block's word of 1. The
// operations it has no layout for (1, 3 and 4) and a floating logical operation are refused with the
// part's name, never stored as the constant operation or with another data type's code.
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
