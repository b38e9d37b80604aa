// The base of the format-2.00 numeric and character inputs over the later record of the kind (Base):
// the lead both store alike (the part header, the kind block, the comment, a reserved block, the kind's
// input block, the second and third setting and the font block), the size block of their designs, the
// reversed text position and the kind block's count.
#pragma once
#include <array>

#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"

namespace ser200
{
template <class Base, class InputBlock> class CInputFileRecord : public CDataPartFileRecord<Base>
{
public:
    uint16_t GetCount() const override { return m_Kind.m_Count; }
    int TextPositionCode(int stored) const override { return ReverseCode012(stored); }

    DataKindBlock200 m_Kind;
    std::array<uint8_t, 16> m_ReservedBlock = {};
    InputBlock m_Input;
    InputSettings200 m_Settings;
    InputFontBlock200 m_Font;
    InputSizeBlock200 m_Size;

protected:
    void ReadInputLead(CArchive& ar)
    {
        this->ReadKindLead(ar, m_Kind);
        ar.ReadExact(m_ReservedBlock.data(), static_cast<UINT>(m_ReservedBlock.size()));
        ar.ReadExact(&m_Input, sizeof m_Input);
        ar.ReadExact(&m_Settings, sizeof m_Settings);
        ar.ReadExact(&m_Font, sizeof m_Font);
    }
    void ReadSizeAndDesigns(CArchive& ar)
    {
        ar.ReadExact(&m_Size, sizeof m_Size);
        this->SerializeDesignLists(ar, m_Size.m_FirstCount, m_Size.m_SecondCount);
    }
    uint32_t InputLeadSize() const
    {
        return this->kHeaderSize + sizeof m_Kind + this->PaddedSize(this->m_ObjectComment) +
               sizeof m_ReservedBlock + sizeof m_Input + sizeof m_Settings + sizeof m_Font;
    }
    uint32_t SizeAndDesignsSize() const { return sizeof m_Size + 4u * (m_Size.m_FirstCount + m_Size.m_SecondCount); }
    // The first steps of both inputs' conversions: the comment and anchor, the kind, the flag, the
    // rectangle (its width and height from the anchor) and the font.
    void InputToEditor(PartsRecord& part, int32_t kindCode) const
    {
        this->DataPartToEditor(part);
        part.m_TypeCode = kindCode;
        NumericEditorFields::HeadFlag(part) = m_Kind.m_FlagValue == 1 ? 1 : 0;
        part.m_EndPoint = CPoint(this->m_Anchor[0] + m_Input.m_Width, this->m_Anchor[1] + m_Input.m_Height);
        this->FontToEditor(part, m_Font.m_FontType, m_Font.m_FontCode, m_Font.m_TextStyle, m_Font.m_HorizontalScale,
                           m_Font.m_VerticalScale);
    }
};
} // namespace ser200
