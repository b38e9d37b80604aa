/*
 * Copies the figure and appearance levels by assignment, leaving a derived object's own members
 * alone.
 */
#include "Records/ScreenObjects/PartAppearanceRecord.h"

PartAppearanceRecord::~PartAppearanceRecord() = default;

PartAppearanceRecord& PartAppearanceRecord::CopyFrom(const PartAppearanceRecord& source)
{
    return *this = source;
}
