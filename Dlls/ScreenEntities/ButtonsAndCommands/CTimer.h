// The timer (type code 524): one of the panel's timers 0 to 31, started by its condition, running
// for the value in the record or the one read from its value address. A copy advances the timer
// number by the address step; a copy that would leave the range is refused.
#pragma once
#include "ButtonsAndCommands/CCommandPart.h"
#include "Records/ScreenObjects/TimerRecord.h"

namespace TimerFields
{
inline int16_t& TimerNumber(TimerRecord& r) { return reinterpret_cast<int16_t&>(r.m_TimerNumber); }
inline uint16_t& TimerValue(TimerRecord& r) { return r.m_TimerValue; }
inline uint32_t& ValueFromAddress(TimerRecord& r) { return r.m_ValueFlag; }
inline uint32_t& ValueAddress(TimerRecord& r) { return r.m_ValueAddress; }
inline uint32_t& CommonAddress(PartsRecord& r) { return r.m_ReferenceHandle; }
} // namespace TimerFields

class CTimer : public CCommandPart<TimerRecord>
{
public:
    static constexpr int kLastTimer = 31;

    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CTimer() = default;
    CTimer(int mode, const TimerRecord& record) { Build(mode, record); }

protected:
    PartAddressSet AddressSet(TimerRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming) override;
    void CheckCondition(ObjectListsRecord& check, int32_t& problem) override;
    bool ChecksConditionFirst() const override { return true; }
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
    int ValidateCopy(TimerRecord& next, const IncrementSettings& settings) override;
    void AdvanceCopy(TimerRecord& record, const IncrementSettings& settings) override;
    uint32_t NewConditionKind() const override { return 1; }
    void TakePlacedDefaults(TimerRecord& record) override { TimerFields::TimerNumber(record) = 0; }
};
