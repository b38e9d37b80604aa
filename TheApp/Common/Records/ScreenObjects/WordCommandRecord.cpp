#include "Records/ScreenObjects/WordCommandRecord.h"

#include <cstring>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordCommandRecord::WordCommandRecord()
{
    m_KindName = "WordCommand";
    m_TypeCode = TYPE_WORD_COMMAND;
    PartsRecord::m_OperationKind = 0;
}

WordCommandRecord::~WordCommandRecord() = default;

WordCommandRecord& WordCommandRecord::CopyFrom(const WordCommandRecord& source)
{
    return *this = source;
}

double WordCommandRecord::FirstValue() const
{
    double value = 0;
    memcpy(&value, &m_ConstantWords1And2[0], sizeof value);
    return value;
}

void WordCommandRecord::SetFirstValue(double value)
{
    memcpy(&m_ConstantWords1And2[0], &value, sizeof value);
}

double WordCommandRecord::SecondValue() const
{
    double value = 0;
    memcpy(&value, m_ConstantWords3And4.data(), sizeof value);
    return value;
}

void WordCommandRecord::SetSecondValue(double value)
{
    memcpy(m_ConstantWords3And4.data(), &value, sizeof value);
}
