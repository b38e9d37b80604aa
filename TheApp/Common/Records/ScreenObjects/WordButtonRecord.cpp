#include "Records/ScreenObjects/WordButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

WordButtonRecord::WordButtonRecord()
{
    SetKind(TYPE_WORD_BUTTON);
    PartAppearanceRecord::m_field9 = 0;
    PartsRecord::m_field12 = 0;
}

WordButtonRecord::~WordButtonRecord() = default;

WordButtonRecord& WordButtonRecord::CopyFrom(const WordButtonRecord& source)
{
    return *this = source;
}
