// The base of the format-2.00 message display and message switch over the later record of the kind
// (Base): the kind block, the text position and the comment that lead both, the style block and its
// design lists, the texts read into one list, and the conversion steps both take from them.
#pragma once
#include <vector>

#include "CArchiveException.h"
#include "CString.h"
#include "Format200/Records/CDataPartFileRecord.h"
#include "Format200/Records/InputBlocks200.h"
#include "Format200/Records/MessageBlocks200.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"

namespace ser200
{
template <class Base> class CMessagePartFileRecord : public CDataPartFileRecord<Base>
{
public:
    static constexpr size_t kMostTexts = 16;

    uint16_t GetCount() const override { return m_Kind.m_Count; }

    DataKindBlock200 m_Kind;
    TextPositionBlock200 m_Position;
    MessageStyle200 m_Style;
    std::vector<CString> m_Texts200;

protected:
    void ReadLead(CArchive& ar)
    {
        this->ReadHeader(ar);
        ar.ReadExact(&m_Kind, sizeof m_Kind);
        ar.ReadExact(&m_Position, sizeof m_Position);
        this->ReadComment(ar);
    }
    void ReadStyle(CArchive& ar)
    {
        ar.ReadExact(&m_Style, sizeof m_Style);
        this->SerializeDesignLists(ar, m_Style.m_FirstCount, m_Style.m_SecondCount);
    }
    // A list above its 16 entries fails the read before anything is taken into it.
    static void CheckCount(int count)
    {
        if (count < 0 || static_cast<size_t>(count) > kMostTexts)
            throw new CArchiveException(CArchiveException::badIndex);
    }
    void ReadTexts(CArchive& ar, size_t count)
    {
        m_Texts200.assign(count, CString());
        for (CString& text : m_Texts200)
            this->ReadPaddedString(ar, text);
    }
    uint32_t LeadSize() const
    {
        return this->kHeaderSize + sizeof m_Kind + sizeof m_Position + this->PaddedSize(this->m_ObjectComment);
    }
    uint32_t StyleAndTextsSize() const
    {
        uint32_t size = sizeof m_Style + 4u * (m_Style.m_FirstCount + m_Style.m_SecondCount);
        for (const CString& text : m_Texts200)
            size += this->PaddedSize(text);
        return size;
    }
    // Comment and anchor, the kind, the text position as its vertical and horizontal codes, the
    // rectangle one dot inside the size, the colours, the font with its scales and style, the design.
    void MessagePartToEditor(DataPartsRecord& part, int32_t kindCode) const
    {
        this->DataPartToEditor(part);
        part.m_TypeCode = kindCode;
        TextPositionToEditor(part);
        part.m_EndPoint =
            CPoint(this->m_Anchor[0] + m_Style.m_Width - 1, this->m_Anchor[1] + m_Style.m_Height - 1);
        NumericEditorFields::TextColour(part) = ColourValueOf(m_Style.m_FirstColour, NumericEditorFields::TextColour(part));
        NumericEditorFields::PlateColour(part) =
            ColourValueOf(m_Style.m_SecondColour, NumericEditorFields::PlateColour(part));
        const uint8_t fontType = RequestFontScale(part, m_Style.m_FontType, m_Style.m_HorizontalScale,
                                                  m_Style.m_VerticalScale);
        uint32_t font = static_cast<uint32_t>(NumericEditorFields::Font1(part));
        RecordLabelSteps::LabelFontToEditor(fontType, m_Style.m_FontCode, font);
        NumericEditorFields::Font1(part) = static_cast<int32_t>(font);
        NumericEditorFields::StyleCode(part) = TextStyleCodeToModel(m_Style.m_TextStyle);
        this->DesignToEditor(part, m_Style.m_DesignNumber, m_Style.m_FirstCount, m_Style.m_SecondCount);
    }

private:
    struct TextPlace
    {
        uint32_t vertical;
        uint32_t horizontal;
    };
    void TextPositionToEditor(DataPartsRecord& part) const
    {
        static constexpr TextPlace kPlaces[] = {{8, 0}, {8, 5}, {8, 7}};
        static constexpr TextPlace kOtherPlace = {1, 1};
        const int code = this->TextPositionCode(m_Position.m_TextPosition);
        const TextPlace place = code >= 0 && code < 3 ? kPlaces[code] : kOtherPlace;
        NumericEditorFields::VerticalAlign(part) = place.vertical;
        MessagePartSteps::HorizontalAlign(part) = place.horizontal;
    }
};
} // namespace ser200
