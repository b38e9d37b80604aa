#include "Records/ScreenObjects/MultiButtonRecord.h"

MultiButtonRecord::MultiButtonRecord()
{
    SetKind(TYPE_MULTI_BUTTON);
    PartAppearanceRecord::m_CommonAddressMode = 0;
    PartsRecord::m_OperationKind = 2;
}

MultiButtonRecord::MultiButtonRecord(const MultiButtonRecord& source) : ButtonPartsRecord()
{
    CopyFrom(source);
}

MultiButtonRecord::~MultiButtonRecord() = default;

// The sub-operation list has no assignment: its CopyFrom deep-copies the operations by kind.
MultiButtonRecord& MultiButtonRecord::CopyFrom(const MultiButtonRecord& source)
{
    if (&source == this)
        return *this;
    ButtonPartsRecord::CopyFrom(source);
    m_SubOperations.CopyFrom(source.m_SubOperations);
    m_DefaultSubKind = source.m_DefaultSubKind;
    m_Reserved = source.m_Reserved;
    m_SecondSpareWord = source.m_SecondSpareWord;
    return *this;
}
