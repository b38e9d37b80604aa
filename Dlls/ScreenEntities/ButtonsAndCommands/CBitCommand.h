// The bit command (type code 521): when its condition fires, the panel writes one bit of a device.
// Its addresses are the target bit, the common address and the address a kind-5 operation reads.
#pragma once
#include "ButtonsAndCommands/CCommandPart.h"
#include "Records/ScreenObjects/BitCommandRecord.h"

namespace BitCommandFields
{
inline uint32_t& TargetAddress(BitCommandRecord& r) { return r.m_TargetAddress; }
inline uint32_t& SourceAddress(BitCommandRecord& r) { return r.m_SourceAddress; }
inline uint8_t& SourceWordCount(BitCommandRecord& r) { return r.m_SourceWordCount; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline int32_t& OperationKind(PartsRecord& r) { return PartFields::PartsOption1(r); }
} // namespace BitCommandFields

class CBitCommand : public CCommandPart<BitCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CBitCommand() = default;
    CBitCommand(int mode, const BitCommandRecord& record) { Build(mode, record); }

protected:
    PartAddressSet AddressSet(BitCommandRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming) override;
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
};
