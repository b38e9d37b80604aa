/*
 * Zeroes the constant bytes at construction and again after each editor conversion, since the
 * inherited code deals in format 4.70's values.
 */
#include "Format410/Records/CPotentioMeterFileRecord.h"

namespace ser410
{
CPotentioMeterFileRecord::CPotentioMeterFileRecord()
{
    ClearConstantBytes();
}

void CPotentioMeterFileRecord::ClearConstantBytes()
{
    ClearDesignOnes(m_Knobs);
    m_Colours.m_Reserved2 = 0;
}

void CPotentioMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CPotentioMeterFileRecord::FromEditorObject(editorRecord);
    // Has to come after the inherited call, which could overwrite the zeros.
    ClearConstantBytes();
}
} // namespace ser410
