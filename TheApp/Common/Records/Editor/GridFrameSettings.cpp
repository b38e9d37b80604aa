/*
 * Destructors and copying for three value records; each CopyFrom hands over to the defaulted
 * member-by-member assignment, so copying a record onto itself changes nothing.
 */
#include "Records/Editor/GridFrameSettings.h"

GridFrameSettings::~GridFrameSettings() = default;

GridFrameSettings& GridFrameSettings::CopyFrom(const GridFrameSettings& source)
{
    return *this = source;
}

ViewValueRecord::~ViewValueRecord() = default;

ViewValueRecord& ViewValueRecord::CopyFrom(const ViewValueRecord& source)
{
    return *this = source;
}

MainFrameValueRecord::~MainFrameValueRecord() = default;

MainFrameValueRecord& MainFrameValueRecord::CopyFrom(const MainFrameValueRecord& source)
{
    return *this = source;
}
