// The port records of the further ports 7, 8 and 9: a 64-byte link block with the link mode, three
// values and one linked device address. Only the named fields convert; the rest keeps what was
// constructed or read.
#pragma once
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/Settings/CCommPortRecord.h"

#pragma pack(push, 1)
struct PortLinkBlock
{
    uint8_t m_LinkMode = 0; // 0 to 3; any other mode is refused on load
    uint8_t m_Bytes1[3] = {};
    int32_t m_Value4 = 0;
    uint8_t m_Bytes8[12] = {};
    uint16_t m_Value20 = 0;
    uint16_t m_Word22 = 0;
    UsedTagEntry m_LinkedAddress;
    uint16_t m_Value32 = 0;
    uint16_t m_Word34 = 0;
    int32_t m_Value36 = 0;
    uint8_t m_Bytes40[24] = {};
};
#pragma pack(pop)
static_assert(sizeof(PortLinkBlock) == 64, "PortLinkBlock layout");

class CCommPortLinkRecord : public CCommPortRecord
{
public:
    explicit CCommPortLinkRecord(int32_t kind) : CCommPortRecord(kind) {}

    int Serialize(CArchive& ar) override { return SerializeBytes(ar, &m_block, sizeof m_block); }
    int GetRecordSize() const override { return sizeof(PortLinkBlock); }
    // Registers the linked address with the device manager; an unknown link mode clears the values
    // and tells the project manager that the project changed.
    void ToEditorObject(PortEntry* entry) override;
    void FromEditorObject(const PortEntry* entry) override;
    CCommPortRecord& AssignAll(const CCommPortRecord& other) override;

    PortLinkBlock m_block;
};
