#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kRask = {"Rask",           "Rask\\RaskPrintManager.dll", nullptr, 0,
                                      &kContractRoutes, &kOlderPopupOptionRows, false};
} // namespace

const PrintManagerSeries& RaskPrintManagerSeries()
{
    return kRask;
}
