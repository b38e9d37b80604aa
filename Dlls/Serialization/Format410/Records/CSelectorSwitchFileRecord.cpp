#include "Format410/Records/CSelectorSwitchFileRecord.h"

namespace ser410
{
CSelectorSwitchFileRecord::CSelectorSwitchFileRecord()
{
    ClearConstantBytes();
}

void CSelectorSwitchFileRecord::ClearConstantBytes()
{
    ClearDesignOnes(m_Levers);
    m_Options.m_Reserved1 = 0;
}

void CSelectorSwitchFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CSelectorSwitchFileRecord::FromEditorObject(editorRecord);
    ClearConstantBytes();
}
} // namespace ser410
