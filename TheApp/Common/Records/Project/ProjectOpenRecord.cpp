/*
 * Copies by defaulted assignment, whose base part runs ProjectSettings::CopyFrom.
 */
#include "Records/Project/ProjectOpenRecord.h"

ProjectOpenRecord::~ProjectOpenRecord() = default;

ProjectOpenRecord& ProjectOpenRecord::CopyFrom(const ProjectOpenRecord& source)
{
    return *this = source;
}
