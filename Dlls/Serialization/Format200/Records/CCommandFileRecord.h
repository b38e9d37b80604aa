// The base of the format-2.00 commands and the lamp (bit, word and screen command, timer, lamp) over
// the later record of the kind (Base): the 24-byte part header, whose address is the part's device
// address, the command step of the conversion and the address's use in the cross references.
#pragma once
#include "Format200/Records/CPartFileRecord.h"
#include "Format200/Records/CommandConversion200.h"
#include "Format200/Records/PartHeader200.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ser200
{
template <class Base> class CCommandFileRecord : public CPartFileRecord<Base>
{
public:
    static constexpr uint32_t kHeaderSize = sizeof(PartHeader200);
    static constexpr int32_t kCommandArea = 20; // the dots a command occupies each way from its anchor

    uint16_t GetCount() const override { return m_Header.m_Count; }
    // The header's address under the comment. Answers 1.
    BOOL AddCrossReferences(int, CCrossRefRegistry& registry) override
    {
        AddHeaderReferences(registry);
        return TRUE;
    }

    PartHeader200 m_Header;

protected:
    // A later format whose commands keep another block in the header's second half reads, sizes,
    // converts and references it in these four steps.
    virtual void ReadHeader(CArchive& ar) { ar.ReadExact(&m_Header, sizeof m_Header); }
    virtual uint32_t HeaderSize() const { return kHeaderSize; }
    virtual void AddHeaderReferences(CCrossRefRegistry& registry) { this->AddAddressUse(registry, m_Header.m_Address); }
    // The comment, no operation kind yet, then the command step.
    virtual void CommandPartToEditor(PartsRecord& part) const
    {
        part.m_Comment = this->m_ObjectComment;
        part.m_OperationKind = -1;
        CommandToEditor(m_Header.m_CommandModeFlag, this->RegisterTagRef(m_Header.m_Address), part);
    }
    // A command's fixed area from its anchor, whatever its header holds.
    void CommandAreaToEditor(PartsRecord& part) const
    {
        part.m_StartPoint = CPoint(this->m_Anchor[0], this->m_Anchor[1]);
        part.m_EndPoint = CPoint(this->m_Anchor[0] + kCommandArea, this->m_Anchor[1] + kCommandArea);
    }
};
} // namespace ser200
