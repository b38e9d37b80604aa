#include "Records/Values/QuadWordRecord.h"

QuadWordRecord& QuadWordRecord::CopyFrom(const QuadWordRecord& source)
{
    return *this = source;
}
