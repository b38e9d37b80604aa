#include "SevaScreenEntitiesSeries.h"

namespace
{
// Line, polyline, polygon, the five fixed polygons, paint, rectangle, ellipse, arc, pie, text, picture.
constexpr int32_t kFigureKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The video display.
constexpr int32_t kOwnPartKinds[] = {543};

constexpr ScreenEntitiesSeries kSeva = {"Seva", kFigureKinds,
                                        static_cast<int32_t>(sizeof(kFigureKinds) / sizeof(kFigureKinds[0])),
                                        kOwnPartKinds,
                                        static_cast<int32_t>(sizeof(kOwnPartKinds) / sizeof(kOwnPartKinds[0]))};

constexpr ScreenEntitiesSeries kWithoutVideo = {"Seva", kFigureKinds,
                                                static_cast<int32_t>(sizeof(kFigureKinds) / sizeof(kFigureKinds[0]))};
} // namespace

const ScreenEntitiesSeries& SevaScreenEntitiesSeries()
{
    return kSeva;
}

const ScreenEntitiesSeries& WithoutVideoScreenEntitiesSeries()
{
    return kWithoutVideo;
}
