#include "Format450/Records/CTrendChartFileRecord.h"

namespace ser450
{
// The axis blocks' byte 7 is 0 in this format.
CTrendChartFileRecord::CTrendChartFileRecord()
{
    for (ScaleGroup& group : m_ScaleGroups)
        group.m_Scale.m_One = 0;
}
} // namespace ser450
