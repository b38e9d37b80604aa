#include "SevaProjectManagerSeries.h"

namespace
{
// Only the Seva model 54 plays movies; its list holds 64 names.
constexpr ProjectManagerSeries kSeva = {"Seva", 3000, 15, "MLIB\\movie.lst", "MLIB\\play.lst", "MLIB", 54, 64, 259, false};
} // namespace

const ProjectManagerSeries& SevaProjectManagerSeries()
{
    return kSeva;
}
