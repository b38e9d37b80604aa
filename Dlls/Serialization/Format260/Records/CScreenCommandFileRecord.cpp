#include "Format260/Records/CScreenCommandFileRecord.h"

#include "CArchiveException.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ser260
{
namespace
{
constexpr uint8_t kAddressOptionOn = 1;
constexpr uint8_t kScreenNumberFromAddress = 0x01;
} // namespace

void CScreenCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    m_ObjectComment.Empty();
    m_Change.m_StoresPositionAddresses = false;
    ar.ReadExact(&m_Change.m_Head, sizeof m_Change.m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    if (!m_Change.SerializeModeBlock(ar))
        throw new CArchiveException(CArchiveException::badIndex);
    // The popup block's flag byte takes the screen number from its address at 1 alone; the address
    // names no station and its byte 3 is not used.
    m_Change.m_PopupTarget.m_DeviceOptions =
        m_Change.m_PopupTarget.m_DeviceOptions == kAddressOptionOn ? kScreenNumberFromAddress : 0;
    m_Change.m_ScreenNumberRef.m_StationNumber = 0;
    m_Change.m_ScreenNumberRef.m_Reserved = 0;
}

uint32_t CScreenCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + ScreenChangeForm::kHeadSize + PaddedSize(m_ObjectComment) + m_Change.ModeDataSize();
}

void CScreenCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<ScreenCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
