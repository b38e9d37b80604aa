/*
 * Tells the shared command code which addresses a word command holds, checks the ones its settings
 * put to use, and passes on the target address for labels and texts. One word count, worked out
 * from data type, operation and repeat counts, serves the operand, value and target checks.
 * AddressSet adds all six addresses whatever the settings; the conditions are applied in the check
 * alone.
 */
#include "ButtonsAndCommands/CWordCommand.h"

using namespace WordCommandFields;

PartAddressSet CWordCommand::AddressSet(WordCommandRecord& record)
{
    PartAddressSet set;
    set.Add(CommonAddress(record));
    set.Add(TargetAddress(record));
    set.Add(OperandAddress(record));
    set.Add(ValueAddress(record));
    set.Add(SecondExtraAddress(record));
    set.Add(FirstExtraAddress(record));
    return set;
}

// Operation kinds 0, 2 and 5 take no operand.
void CWordCommand::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming)
{
    const int32_t operation = OperationKind(m_record);
    const int words = WordOperationWordCount(DataType(m_record), operation, ExtendedSettings(m_record) == 1,
                                             Kind0RepeatCount(m_record), Kind5RepeatCount(m_record));
    // Operation 3 with value source 1 has operand, value and target checked; operation 2 with
    // value source 0 leaves only the target.
    if (operation != 0 && operation != 2 && operation != 5)
        CheckAddress(OperandAddress(m_record), ADDRESS_USE_READ, words, check, problem, naming);
    if (ValueSource(m_record) == 1)
        CheckAddress(ValueAddress(m_record), ADDRESS_USE_READ, words, check, problem, naming);
    CheckAddress(TargetAddress(m_record), ADDRESS_USE_WRITTEN, words, check, problem, naming);
    if (FirstExtraUsed(m_record) == 1)
        CheckAddress(FirstExtraAddress(m_record), ADDRESS_USE_READ, 1, check, problem, naming);
    if (SecondExtraUsed(m_record) == 1)
        CheckAddress(SecondExtraAddress(m_record), ADDRESS_USE_READ, 1, check, problem, naming);
}

bool CWordCommand::LabelOf(uint32_t& value, BOOL& isNumber)
{
    return AddressLabel(TargetAddress(m_record), value, isNumber);
}

void CWordCommand::FillAddressInfo(ObjectTextRecord& info)
{
    FillAddressTexts(info, TargetAddress(m_record));
    info.m_DataFormat = static_cast<uint32_t>(DataType(m_record));
}
