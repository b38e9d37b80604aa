#include "RepresentationSeries.h"

namespace
{
constexpr int32_t kListDesignLayoutTypes[] = {514};

RepresentationSeries RaskTables()
{
    RepresentationSeries rask = MivoRepresentationSeries();
    rask.name = "Rask";
    rask.listDesignLayoutTypes = kListDesignLayoutTypes;
    rask.listDesignLayoutTypeCount = 1;
    return rask;
}
} // namespace

// The Mivo build's tables; the alarm log's layout of its list layer takes the list design by number.
const RepresentationSeries& RaskRepresentationSeries()
{
    static const RepresentationSeries rask = RaskTables();
    return rask;
}
