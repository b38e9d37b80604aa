#include "Records/Designs/DesignArcRecord.h"

DesignArcRecord::~DesignArcRecord() = default;

DesignArcRecord& DesignArcRecord::CopyFrom(const DesignArcRecord& source)
{
    return *this = source;
}
