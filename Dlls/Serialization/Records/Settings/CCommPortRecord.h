// The base of the port records of the communication settings file: one fixed-size block per port
// kind, without a header of its own, converted to and from the port's entry of the editor. The
// serial code tables of the kinds 0, 1 and 2 live here, since all three store a line the same way.
#pragma once
#include <cstdint>
#include <memory>

#include "CArchive.h"
#include "Records/Communication/PortEntry.h"
#include "Records/Settings/StoredBlockGuard.h"

class CCommPortRecord
{
public:
    // construction
    explicit CCommPortRecord(int32_t kind) : PortKind(kind) {}
    CCommPortRecord(const CCommPortRecord&) = delete;
    CCommPortRecord& operator=(const CCommPortRecord&) = delete;
    virtual ~CCommPortRecord() = default;
    // The record class of a port kind 0 to 9; null for any other kind.
    static std::unique_ptr<CCommPortRecord> Create(int32_t kind);

    // overridables, in slot order
    virtual CCommPortRecord& Assign(const CCommPortRecord& other);
    // Stores or loads the block: 1, or 0 after a failure other than a file error, which goes on.
    virtual int Serialize(CArchive& ar) = 0;
    virtual int GetRecordSize() const = 0;
    virtual void ToEditorObject(PortEntry* entry) = 0;
    virtual void FromEditorObject(const PortEntry* entry) = 0;
    // Assign and the payload; for another class, only what Assign copies.
    virtual CCommPortRecord& AssignAll(const CCommPortRecord& other) { return Assign(other); }

    // The serial codes: an unknown code reads as -1, an unknown value is stored as 0.
    static int32_t BaudRateFromCode(uint8_t code);
    static uint8_t BaudRateToCode(int32_t rate);
    static int32_t DataBitsFromCode(uint8_t code);
    static uint8_t DataBitsToCode(int32_t bits);
    static int32_t StopBitsFromCode(uint8_t code);
    static uint8_t StopBitsToCode(int32_t bits);
    static int32_t ParityFromCode(uint8_t code);
    static uint8_t ParityToCode(int32_t parity);
    static int32_t FlagFromCode(uint8_t code);
    static uint8_t FlagToCode(int32_t flag);
    static int32_t Mode3FromCode(uint8_t code);
    static uint8_t Mode3ToCode(int32_t mode);

    // attributes
    int32_t PortKind = -1;
    // While set, the conversion to the editor puts the defaults in place of stored values that the
    // file of an older version must not hand over.
    uint8_t ResetFlag = 0;

protected:
    // Stores or loads a payload as it stands, under the rule of Serialize.
    static int SerializeBytes(CArchive& ar, void* payload, UINT size)
    {
        return SerializeRaw(ar, payload, size);
    }
};
