/*
 * Holds what buttons share when they can also stand as a sub-operation: filling either a button
 * record or a plain part record, and storing two texts behind the kind block. KeepsSecondText
 * decides for storing, loading and size alike whether the second text counts.
 */
#include "Records/ButtonsAndCommands/CSubOperationButtonFileRecord.h"

#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

namespace
{
constexpr uint32_t kKindBlockSize = 8;
} // namespace

CSubOperationButtonFileRecord::CSubOperationButtonFileRecord(const CSubOperationButtonFileRecord& source)
    : CButtonFileRecord(source)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_ExtraText = source.m_ExtraText;
    m_SecondText = source.m_SecondText;
}

ButtonPartsRecord* CSubOperationButtonFileRecord::ButtonToEditor(ScreenObjectRecord& editorRecord)
{
    auto* button = dynamic_cast<ButtonPartsRecord*>(&editorRecord);
    if (button != nullptr)
    {
        CButtonFileRecord::ToEditorObject(editorRecord);
        return button;
    }
    // A record without button fields gets only the part's data; nullptr tells the caller that
    // there is no button to fill further.
    PartToEditor(editorRecord);
    static_cast<PartsRecord&>(editorRecord).m_Comment = m_ObjectComment;
    return nullptr;
}

ButtonPartsRecord* CSubOperationButtonFileRecord::SubOperationToEditor(ScreenObjectRecord& editorRecord)
{
    ButtonPartsRecord* button = ButtonToEditor(editorRecord);
    // Must follow ButtonToEditor, which has already set a comment that is replaced here.
    static_cast<PartsRecord&>(editorRecord).m_Comment = m_ExtraText;
    return button;
}

bool CSubOperationButtonFileRecord::KeepsSecondText() const
{
    return false;
}

uint8_t CSubOperationButtonFileRecord::KindBlockLength() const
{
    // With padded texts of 12 and 4 bytes, 8 + 12 + 4 = 24 goes to StoredBlockLength.
    return StoredBlockLength(kKindBlockSize + StoredTextsSize());
}

void CSubOperationButtonFileRecord::SerializeTexts(CArchive& ar)
{
    // A kind that does not keep the second text still stores an empty one, so the layout is the
    // same for every kind.
    if (!ar.IsStoring() || !KeepsSecondText())
        m_SecondText.Empty();
    if (!ar.IsStoring())
        m_ExtraText.Empty();
    FixedBlockExchange::ExchangePaddedString(ar, m_ExtraText);
    FixedBlockExchange::ExchangePaddedString(ar, m_SecondText);
    // The text had to be read to move past it in the archive; its content is dropped here.
    if (!KeepsSecondText())
        m_SecondText.Empty();
}

uint32_t CSubOperationButtonFileRecord::StoredTextsSize() const
{
    // Measures an empty string for a text that is not kept, as SerializeTexts writes one, even if
    // m_SecondText holds something at the moment.
    return PaddedSize(m_ExtraText) + PaddedSize(KeepsSecondText() ? m_SecondText : CString());
}
