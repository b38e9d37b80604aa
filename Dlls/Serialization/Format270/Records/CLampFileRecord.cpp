#include "Format270/Records/CLampFileRecord.h"

namespace ser270
{
void CLampFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ser410::CLampFileRecord::FromEditorObject(editorRecord);
    m_Label.m_Label1Size = static_cast<uint16_t>(PaddedSize(m_Label1Text) + LabelBitmapSize(m_Label1DataLength, m_Label1FaceName));
    m_Label.m_Label2Size = static_cast<uint16_t>(PaddedSize(m_Label2Text) + LabelBitmapSize(m_Label2DataLength, m_Label2FaceName));
}
} // namespace ser270
