// The port records of four bytes that no conversion touches (kinds 3, 5 and 6): the file keeps them
// as they were read; a new record holds zeros.
#pragma once
#include <array>

#include "Records/Settings/CCommPortRecord.h"

class CPlainPortRecord : public CCommPortRecord
{
public:
    explicit CPlainPortRecord(int32_t kind) : CCommPortRecord(kind) {}

    int Serialize(CArchive& ar) override { return SerializeBytes(ar, m_payload.data(), kPayloadSize); }
    int GetRecordSize() const override { return kPayloadSize; }
    void ToEditorObject(PortEntry*) override {}
    void FromEditorObject(const PortEntry*) override {}
    CCommPortRecord& AssignAll(const CCommPortRecord& other) override;

    static constexpr int kPayloadSize = 4;
    std::array<uint8_t, kPayloadSize> m_payload = {};
};

class CUsbPortEntry : public CPlainPortRecord
{
public:
    CUsbPortEntry() : CPlainPortRecord(3) {}
};

// The parallel port keeps nothing: whatever a file held, the record stores zeros again.
class CCommPortKind5Record : public CPlainPortRecord
{
public:
    CCommPortKind5Record() : CPlainPortRecord(5) {}
    int Serialize(CArchive& ar) override
    {
        const int result = CPlainPortRecord::Serialize(ar);
        m_payload = {};
        return result;
    }
};

class CExtraPort6Entry : public CPlainPortRecord
{
public:
    CExtraPort6Entry() : CPlainPortRecord(6) {}
};
