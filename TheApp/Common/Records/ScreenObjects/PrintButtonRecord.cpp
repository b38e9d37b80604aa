/*
 * Sets the print button's kind through SetKind and clears the common address mode, qualified to
 * select PartAppearanceRecord's own member.
 */
#include "Records/ScreenObjects/PrintButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

PrintButtonRecord::PrintButtonRecord()
{
    SetKind(TYPE_PRINT_BUTTON);
    PartAppearanceRecord::m_CommonAddressMode = 0;
}

PrintButtonRecord::~PrintButtonRecord() = default;

PrintButtonRecord& PrintButtonRecord::CopyFrom(const PrintButtonRecord& source)
{
    return *this = source;
}
