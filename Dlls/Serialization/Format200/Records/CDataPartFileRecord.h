// The base of the format-2.00 data parts (selector switch, potentiometer, inputs, displays, charts,
// calendar) over the later record of the kind (Base): the 24-byte part header, whose address a data
// part does not use, the code maps its kinds pass their stored codes through, and the first step of
// every data kind's conversion: the comment, and the anchor as the rectangle's left and top (each kind
// computes right and bottom); the font and the design every text-showing data kind converts alike.
#pragma once
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/ButtonConversion200.h"
#include "Format200/Records/CPartFileRecord.h"
#include "Format200/Records/PartHeader200.h"
#include "Format200/Records/ValueMaps200.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/NumericPartSteps.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser200
{
template <class Base> class CDataPartFileRecord : public CPartFileRecord<Base>
{
public:
    static constexpr uint32_t kHeaderSize = sizeof(PartHeader200);

    uint16_t GetCount() const override { return m_Header.m_Count; }
    // The text position code of the kind's text: 1 and 2 kept, else 0; the inputs reverse it.
    virtual int TextPositionCode(int stored) const { return NormalizeCode12(stored); }

    PartHeader200 m_Header;

protected:
    void ReadHeader(CArchive& ar) { ar.ReadExact(&m_Header, sizeof m_Header); }
    // The lead most data parts start with: the part header, the kind's first block, the comment.
    template <class KindBlock> void ReadKindLead(CArchive& ar, KindBlock& kind)
    {
        ReadHeader(ar);
        ar.ReadExact(&kind, sizeof kind);
        this->ReadComment(ar);
    }
    void DataPartToEditor(PartsRecord& part) const
    {
        part.m_Comment = this->m_ObjectComment;
        part.m_StartPoint = CPoint(this->m_Anchor[0], this->m_Anchor[1]);
    }
    // The scales by the font type, the font manager's two values for the font code and the type it
    // takes, and the text style.
    static void FontToEditor(PartsRecord& part, uint8_t fontType, uint8_t fontCode, uint8_t textStyle,
                             uint8_t horizontalScale, uint8_t verticalScale)
    {
        const uint8_t requestType = RequestFontScale(part, fontType, horizontalScale, verticalScale);
        NumericPartSteps::FontValuesToEditor(fontCode, requestType, part);
        NumericEditorFields::StyleCode(part) = TextStyleCodeToModel(textStyle);
    }
    // The design number with the lists' counts and items (the second list's items only with
    // secondItems) to the representation manager; the part then draws from the library.
    void DesignToEditor(PartsRecord& part, uint16_t designNumber, uint8_t firstCount, uint8_t secondCount,
                        bool secondItems = true) const
    {
        SendDesign(part, designNumber, firstCount, secondCount, secondItems);
        constexpr int32_t libraryDesign = 0;
        NumericEditorFields::DesignType(part) = libraryDesign;
    }
    // The design request alone: the display kind stays as the representation manager leaves it.
    void SendDesign(PartsRecord& part, uint16_t designNumber, uint8_t firstCount, uint8_t secondCount,
                    bool secondItems = true) const
    {
        CByteTripleArrays design =
            this->DesignAttributesFromLists(firstCount, secondItems ? secondCount : 0, designNumber);
        design.m_SecondCount = secondCount;
        SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
                   reinterpret_cast<LPARAM>(&part));
    }
};
} // namespace ser200
