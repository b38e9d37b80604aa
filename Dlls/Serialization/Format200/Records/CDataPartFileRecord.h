// The base of the format-2.00 data parts (selector switch, potentiometer, inputs, displays, charts,
// calendar) over the later record of the kind (Base): the 24-byte part header, whose address a data
// part does not use, the code maps its kinds pass their stored codes through, and the first step of
// every data kind's conversion: the comment, and the anchor as the rectangle's left and top (each kind
// computes right and bottom).
#pragma once
#include "Format200/Records/CPartFileRecord.h"
#include "Format200/Records/PartHeader200.h"
#include "Format200/Records/ValueMaps200.h"
#include "Records/ScreenObjects/PartsRecord.h"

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
    void DataPartToEditor(PartsRecord& part) const
    {
        part.m_Comment = this->m_ObjectComment;
        part.m_StartPoint = CPoint(this->m_Anchor[0], this->m_Anchor[1]);
    }
};
} // namespace ser200
