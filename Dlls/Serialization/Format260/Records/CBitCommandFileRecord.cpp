#include "Format260/Records/CBitCommandFileRecord.h"

#include "Records/ScreenObjects/BitCommandRecord.h"

namespace ser260
{
void CBitCommandFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadCommandHead(ar);
    m_ObjectName.Empty();
    m_ObjectComment.Empty();
    ar.ReadExact(&m_Form.m_Header, sizeof m_Form.m_Header);
    ar.ReadExact(&m_Form.m_CommentCheck, sizeof m_Form.m_CommentCheck);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Form.m_Operation, sizeof m_Form.m_Operation);
    ar.ReadExact(&m_Form.m_OperatedBit, sizeof m_Form.m_OperatedBit);
    ar.ReadExact(&m_KeptWord, sizeof m_KeptWord);
    // The block holds no operation-4 marker, the address no station and no byte 3; the option stays the
    // editor's.
    m_Form.m_Header.m_Code = BitOperationForm::kBitOperationCode;
    m_Form.m_Operation.m_Operation4Marker = 0;
    m_Form.m_OperatedBit.m_StationNumber = 0;
    m_Form.m_OperatedBit.m_Reserved = 0;
    m_Form.m_Option = BitOptionBlock();
}

uint32_t CBitCommandFileRecord::GetRecordSize() const
{
    return CommandHeadSize() + sizeof m_Form.m_Header + sizeof m_Form.m_CommentCheck + PaddedSize(m_ObjectComment) +
           sizeof m_Form.m_Operation + sizeof m_Form.m_OperatedBit + sizeof m_KeptWord;
}

void CBitCommandFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CommandToEditor(editorRecord, static_cast<BitCommandRecord&>(editorRecord).m_Trigger);
}
} // namespace ser260
