/*
 * Adjusts the inherited lamp conversions in both directions: label sizes are worked out again for
 * the record, and the separate-texts flag is derived from the texts for the editor.
 */
#include "Format270/Records/CLampFileRecord.h"

#include "Records/ScreenObjects/LampRecord.h"

namespace ser270
{
void CLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser410::CLampFileRecord::FromEditorObject(editorRecord);
    m_Label.m_Label1Size = static_cast<uint16_t>(PaddedSize(m_Label1Text) + LabelBitmapSize(m_Label1DataLength, m_Label1FaceName));
    m_Label.m_Label2Size = static_cast<uint16_t>(PaddedSize(m_Label2Text) + LabelBitmapSize(m_Label2DataLength, m_Label2FaceName));
}

void CLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ser410::CLampFileRecord::ToEditorObject(editorRecord);
    auto& lamp = dynamic_cast<LampRecord&>(editorRecord);
    // Equal texts, or a text source of 1, leave the flag as it is; it is not cleared here.
    if (lamp.TextSource() != 1 && lamp.m_OffStateText != lamp.m_OnStateText)
        lamp.LabelOptionFlag() = 1;
}
} // namespace ser270
