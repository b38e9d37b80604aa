// The port record of the Ethernet port (kind 4): a 148-byte block of the network settings. The file
// of an older model holds the shorter 84-byte layout, which a load spreads into the long block; a
// save always writes the long one.
#pragma once
#include "Records/Settings/CCommPortRecord.h"

#pragma pack(push, 1)
struct PortNetBlock
{
    int32_t m_Head = 1;
    uint8_t m_Bytes4[32] = {};
    int32_t m_Values36[3] = {};
    uint8_t m_Byte48 = 0;
    uint8_t m_Byte49 = 0;
    uint8_t m_Reserved50[2] = {};
    uint8_t m_Option = 0;
    uint8_t m_Byte53 = 0;
    uint8_t m_Choice = 0; // 0, 1 or 2: which of PortValue8, 7 and 6 is on
    uint8_t m_Byte55 = 0;
    int32_t m_PortNumber = 80;
    int32_t m_Values60[5] = {};
    uint16_t m_Word80 = 0;
    int16_t m_Count = 5;
    uint8_t m_Bytes84[34] = {};
    uint8_t m_Bytes118[2] = {};
    char m_Interface[4] = {'e', 't', 'h', '0'}; // no terminator
    int32_t m_Value124 = 0;
    int32_t m_Addresses[3] = {};
    uint8_t m_Byte140 = 0;
    uint8_t m_Bytes141[3] = {};
    int32_t m_Value144 = 0;
};

struct PortNetBlockShort
{
    int32_t m_Head = 1;
    uint8_t m_Bytes4[32] = {};
    int32_t m_Values36[3] = {};
    uint8_t m_Byte48 = 0;
    uint8_t m_Byte49 = 0;
    uint8_t m_Reserved50[2] = {};
    uint8_t m_Option = 0;
    uint8_t m_Bytes53[3] = {};
    char m_Interface[4] = {'e', 't', 'h', '0'};
    int32_t m_Values60[4] = {};
    uint8_t m_Byte76 = 0;
    uint8_t m_Bytes77[3] = {};
    int32_t m_Value80 = 0;
};
#pragma pack(pop)
static_assert(sizeof(PortNetBlock) == 148, "PortNetBlock layout");
static_assert(sizeof(PortNetBlockShort) == 84, "PortNetBlockShort layout");

class CCommPortKind4Record : public CCommPortRecord
{
public:
    CCommPortKind4Record() : CCommPortRecord(4) {}

    // The settings file tells the record, before a load, whether the file is of the short layout; a
    // file that is short in every format version (4.10) stores it short as well.
    void SetShortLayout(bool shortLayout) { m_shortLayout = shortLayout; }
    void SetShortStore(bool shortStore) { m_shortStore = shortStore; }
    // A format whose record exchanges only its three addresses and its on-flag (byte 52, 1 or 0) with
    // the port; the mode, port number and count stay as constructed or read.
    // Without the on-flag the record exchanges its addresses alone.
    void SetAddressesOnly(bool addressesOnly, bool onFlagExchanged = true)
    {
        m_addressesOnly = addressesOnly;
        m_onFlagExchanged = onFlagExchanged;
    }

    int Serialize(CArchive& ar) override;
    int GetRecordSize() const override
    {
        return m_shortStore ? sizeof(PortNetBlockShort) : sizeof(PortNetBlock);
    }
    void ToEditorObject(PortEntry* entry) override;
    void FromEditorObject(const PortEntry* entry) override;
    // The block but the bytes 53, 55 and 60 to 81, which a copy clears; the short block stays.
    CCommPortRecord& AssignAll(const CCommPortRecord& other) override;

    PortNetBlock m_block;
    PortNetBlockShort m_shortBlock;

private:
    void SpreadShortBlock();
    void FoldShortBlock();

    bool m_shortLayout = false;
    bool m_shortStore = false;
    bool m_addressesOnly = false;
    bool m_onFlagExchanged = true;
};
