/*
 * Defines the options' virtual destructor and copy operation out of line.
 */
#include "Contracts/ProjectManager/CsvOptions.h"

CsvOptions::~CsvOptions() = default;

CsvOptions& CsvOptions::CopyFrom(const CsvOptions& source)
{
    // The defaulted assignment copies each member, so added fields need no change here.
    return *this = source;
}
