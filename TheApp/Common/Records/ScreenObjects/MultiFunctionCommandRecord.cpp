#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"

MultiFunctionCommandRecord::MultiFunctionCommandRecord()
{
    m_KindName = "MultiFunctionCommand";
    m_TypeCode = TYPE_MULTI_FUNCTION_COMMAND;
    PartAppearanceRecord::m_CommonAddressMode = 0;
    PartsRecord::m_OperationKind = 2;
}

MultiFunctionCommandRecord::MultiFunctionCommandRecord(const MultiFunctionCommandRecord& source)
    : PartsRecord()
{
    CopyFrom(source);
}

MultiFunctionCommandRecord::~MultiFunctionCommandRecord() = default;

// The sub-operation list has no assignment: its CopyFrom deep-copies the operations by kind.
MultiFunctionCommandRecord& MultiFunctionCommandRecord::CopyFrom(const MultiFunctionCommandRecord& source)
{
    if (&source == this)
        return *this;
    PartsRecord::CopyFrom(source);
    m_FirstSpareWord = source.m_FirstSpareWord;
    m_SubOperations.CopyFrom(source.m_SubOperations);
    m_DefaultSubKind = source.m_DefaultSubKind;
    m_Reserved = source.m_Reserved;
    return *this;
}
