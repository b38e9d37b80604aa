// The potentiometer of format 3.30 (kind 506, stored kind 23): the 4.10 record with the kind's 3.30
// revision (1) in its kind block. This format has no stored code for the floating data type: such a
// part's save is refused with its name, never stored with the code the block held before.
#pragma once
#include "Format330/Records/RevisedKind330.h"
#include "Format410/Records/CPotentioMeterFileRecord.h"

namespace ser330
{
class CPotentioMeterFileRecord : public RevisedKind330<ser410::CPotentioMeterFileRecord>
{
public:
    void FromEditorObject(const ScreenObjectRecord& editorRecord) override;

protected:
    uint16_t& Revision() override { return m_Kind.m_Value; }
};
} // namespace ser330
