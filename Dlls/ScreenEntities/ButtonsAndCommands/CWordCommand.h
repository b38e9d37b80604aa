// The word command (type code 522): when its condition fires, the panel writes a value, given in the
// record or read from a value address, into words of a device. It has six device addresses.
#pragma once
#include "ButtonsAndCommands/CCommandPart.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace WordCommandFields
{
inline int32_t& DataType(WordCommandRecord& r) { return r.m_DataType; }
inline int32_t& ValueSource(WordCommandRecord& r) { return r.m_WriteMode; }
inline uint32_t& ValueAddress(WordCommandRecord& r) { return r.m_ValueAddress; }
inline uint32_t& TargetAddress(WordCommandRecord& r) { return r.m_TargetAddress; }
inline uint32_t& OperandAddress(WordCommandRecord& r) { return r.m_OperandAddress; }
inline int32_t& FirstExtraUsed(WordCommandRecord& r) { return r.m_FirstExtraAddressFlag; }
inline int32_t& SecondExtraUsed(WordCommandRecord& r) { return r.m_SecondExtraAddressFlag; }
inline uint32_t& FirstExtraAddress(WordCommandRecord& r) { return r.m_FirstExtraAddress; }
inline uint32_t& SecondExtraAddress(WordCommandRecord& r) { return r.m_SecondExtraAddress; }
// The repeat counts of operation kinds 5 and 0, used while the extended settings are on.
inline int32_t& Kind5RepeatCount(WordCommandRecord& r) { return reinterpret_cast<int32_t&>(r.m_Kind5RepeatCount); }
inline int32_t& Kind0RepeatCount(WordCommandRecord& r) { return reinterpret_cast<int32_t&>(r.m_Kind0RepeatCount); }
inline uint32_t& ExtendedSettings(PartsRecord& r) { return r.m_CommentFlag; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
inline int32_t& OperationKind(PartsRecord& r) { return PartFields::PartsOption1(r); }
} // namespace WordCommandFields

class CWordCommand : public CCommandPart<WordCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CWordCommand() = default;
    CWordCommand(int mode, const WordCommandRecord& record) { Build(mode, record); }

protected:
    PartAddressSet AddressSet(WordCommandRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming) override;
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
};
