#include "ScreenEntitiesSeries.h"

#include "OlderProjectManagerSeries.h"

namespace
{
ScreenEntitiesSeries LobiTable()
{
    ScreenEntitiesSeries lobi = WithoutVideoScreenEntitiesSeries();
    lobi.name = "Lobi";
    lobi.projectManagerMessages = &kLobiProjectManagerRoutes;
    return lobi;
}
} // namespace

// The Seva library without the video display; its requests to the project manager go under the
// Lobi build's numbers, which the Mivo build shares.
const ScreenEntitiesSeries& LobiScreenEntitiesSeries()
{
    static const ScreenEntitiesSeries lobi = LobiTable();
    return lobi;
}
