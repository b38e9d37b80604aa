/*
 * Stamps the screen command's kind name and type code; defaulted assignment means a newly added
 * member is copied too.
 */
#include "Records/ScreenObjects/ScreenCommandRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ScreenCommandRecord::ScreenCommandRecord()
{
    m_KindName = "ScreenCommand";
    m_TypeCode = TYPE_SCREEN_COMMAND;
}

ScreenCommandRecord::~ScreenCommandRecord() = default;

ScreenCommandRecord& ScreenCommandRecord::CopyFrom(const ScreenCommandRecord& source)
{
    return *this = source;
}
