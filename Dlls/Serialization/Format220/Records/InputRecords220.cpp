/*
 * Adds the uses particular to numeric and character inputs to the screen's cross references, in
 * the step CTrailingTrigger220 runs before the trigger's references. Both kinds take the same
 * path: extent, common-address switch, input address, then the optional second address. They
 * differ in where the word count comes from: the data type code for a numeric input, m_FirstCount
 * for a character one.
 */
#include "Format220/Records/InputRecords220.h"

#include "CCrossRefRegistry.h"
#include "Records/PartBases/StoredDataType.h"

namespace ser220
{
namespace
{
constexpr int kReadUse = 1;  // the screen's read addresses ("CRD")
constexpr int kWriteUse = 2; // its written addresses ("CWD")
constexpr uint32_t kFlagOn = 1;

// The input address read and then written over its words.
template <class Record> void AddInputUses(const Record& record, const UsedTagEntry& address, int words,
                                          CCrossRefRegistry& registry)
{
    record.CollectAddressRange(address, kReadUse, registry, words);
    record.CollectAddressRange(address, kWriteUse, registry, words);
}

// An input's second address, read as one word and counted, or counted as a part without an address.
template <class Record>
void AddSecondAddressUse(const Record& record, const UsedTagEntry& address, uint32_t& counter,
                         CCrossRefRegistry& registry)
{
    // Device number 0 means no address is set: the part is reported as missing one, and the
    // caller's counter stays unchanged.
    if (address.m_DeviceNumber == 0)
        return record.CountMissingAddress(registry);
    // The counter is a reference into the screen summary, so one template serves the separate
    // totals of the two input kinds.
    ++counter;
    ::CPartFileRecord::CollectTagRefRange(address, kReadUse, registry, 1);
}
} // namespace

int WordsOfDataTypeCode(uint8_t typeByte)
{
    switch (EditorDataTypeOfCode(typeByte))
    {
    case 0:
    case 1:
    case 4:
        return 1;
    case 2:
    case 3:
    case 5:
    case 6:
        return 2;
    default:
        return 0;
    }
}

void CNumInputFileRecord220::AddKindUses(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Input.m_Width, m_Anchor[1] + m_Input.m_Height}, summary);
    if (m_Limits.m_SecondCode == 1)
        ++summary.InputCommonAddressCount();
    AddInputUses(*this, m_InputAddress, WordsOfDataTypeCode(m_Input.m_TypeByte), registry);
    if (m_Kind.m_FlagValue == kFlagOn && UsesSecondAddress())
        AddSecondAddressUse(*this, m_SecondAddress, summary.CountedInputCount(), registry);
}

void CChrInputFileRecord220::AddKindUses(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Input.m_Width, m_Anchor[1] + m_Input.m_Height}, summary);
    if (m_Switches.m_SecondSwitch == 1)
        ++summary.ExtraAddressCount();
    // Integer division plus one rounds up past the count: 4 and 5 both give 3 words, and 0 still
    // gives 1.
    AddInputUses(*this, m_InputAddress200, m_Input.m_FirstCount / 2 + 1, registry);
    if (m_Kind.m_FlagValue == kFlagOn && UsesSecondAddress())
        AddSecondAddressUse(*this, m_SecondAddress200, summary.CountedChrInputCount(), registry);
}
} // namespace ser220
