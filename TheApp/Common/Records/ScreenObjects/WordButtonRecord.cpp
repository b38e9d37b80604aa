#include "Records/ScreenObjects/WordButtonRecord.h"

#include <cstring>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordButtonRecord::WordButtonRecord()
{
    SetKind(TYPE_WORD_BUTTON);
    PartAppearanceRecord::m_CommonAddressMode = 0;
    PartsRecord::m_OperationKind = 0;
}

WordButtonRecord::~WordButtonRecord() = default;

WordButtonRecord& WordButtonRecord::CopyFrom(const WordButtonRecord& source)
{
    return *this = source;
}

double WordButtonRecord::FirstValue() const
{
    double value = 0;
    memcpy(&value, &m_ConstantWords1And2[0], sizeof value);
    return value;
}

void WordButtonRecord::SetFirstValue(double value)
{
    memcpy(&m_ConstantWords1And2[0], &value, sizeof value);
}

double WordButtonRecord::SecondValue() const
{
    double value = 0;
    memcpy(&value, &m_ConstantWords3And4[0], sizeof value);
    return value;
}

void WordButtonRecord::SetSecondValue(double value)
{
    memcpy(&m_ConstantWords3And4[0], &value, sizeof value);
}
