#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kTavo = {"Tavo",           "Tavo\\TavoPrintManager.dll", nullptr, 0,
                                      &kContractRoutes, &kOlderPopupOptionRows};
} // namespace

const PrintManagerSeries& TavoPrintManagerSeries()
{
    return kTavo;
}
