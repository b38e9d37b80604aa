/*
 * Copies a screen record member by member through the defaulted assignment.
 */
#include "Records/Screens/ScreenRecord.h"

ScreenRecord::~ScreenRecord() = default;

ScreenRecord& ScreenRecord::CopyFrom(const ScreenRecord& source)
{
    return *this = source;
}
