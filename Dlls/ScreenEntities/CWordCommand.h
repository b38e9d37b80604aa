// The word command (type code 522): when its condition fires, the panel writes a value, given in the
// record or read from a value address, into words of a device. It has six device addresses.
#pragma once
#include "CCommandPart.h"
#include "Records/ScreenObjects/WordCommandRecord.h"

namespace WordCommandFields
{
inline uint32_t& Word(WordCommandRecord& r, size_t index) { return reinterpret_cast<uint32_t&>(r.m_field1[index]); }
inline int32_t& DataType(WordCommandRecord& r) { return r.m_field1[0]; }
inline int32_t& ValueSource(WordCommandRecord& r) { return r.m_field1[1]; }
inline uint32_t& ValueAddress(WordCommandRecord& r) { return Word(r, 4); }
inline uint32_t& TargetAddress(WordCommandRecord& r) { return Word(r, 5); }
inline uint32_t& OperandAddress(WordCommandRecord& r) { return Word(r, 6); }
inline int32_t& FirstExtraUsed(WordCommandRecord& r) { return r.m_field1[8]; }
inline int32_t& SecondExtraUsed(WordCommandRecord& r) { return r.m_field1[9]; }
inline uint32_t& FirstExtraAddress(WordCommandRecord& r) { return Word(r, 11); }
inline uint32_t& SecondExtraAddress(WordCommandRecord& r) { return Word(r, 12); }
// The repeat counts of operation kinds 5 and 0, used while the extended settings are on.
inline int32_t& Kind5RepeatCount(WordCommandRecord& r) { return reinterpret_cast<int32_t&>(r.m_Kind5RepeatCount); }
inline int32_t& Kind0RepeatCount(WordCommandRecord& r) { return reinterpret_cast<int32_t&>(r.m_WriteMode); }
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
