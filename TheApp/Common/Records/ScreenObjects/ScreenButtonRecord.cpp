/*
 * Sets the screen button's kind through SetKind and zeroes the common address mode held at the
 * PartAppearanceRecord level.
 */
#include "Records/ScreenObjects/ScreenButtonRecord.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

ScreenButtonRecord::ScreenButtonRecord()
{
    SetKind(TYPE_SCREEN_BUTTON);
    PartAppearanceRecord::m_CommonAddressMode = 0;
}

ScreenButtonRecord::~ScreenButtonRecord() = default;

ScreenButtonRecord& ScreenButtonRecord::CopyFrom(const ScreenButtonRecord& source)
{
    return *this = source;
}
