// The part kinds the Scale pages of every build tell apart, by the part's type code.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/ScreenObjectTypes.h"

enum class ScalePartKind
{
    kOther,
    kBarGraph,
    kTrendChart,
    kMeter
};

inline ScalePartKind ScalePartKindOf(int32_t typeCode)
{
    switch (typeCode)
    {
    case TYPE_BAR_GRAPH:
        return ScalePartKind::kBarGraph;
    case TYPE_TREND_CHART:
        return ScalePartKind::kTrendChart;
    case TYPE_METER:
        return ScalePartKind::kMeter;
    default:
        return ScalePartKind::kOther;
    }
}
