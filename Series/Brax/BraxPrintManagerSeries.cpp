#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kBrax = {"Brax",           "Brax\\BraxPrintManager.dll", nullptr, 0,
                                      &kContractRoutes, &kOlderPopupOptionRows};
} // namespace

const PrintManagerSeries& BraxPrintManagerSeries()
{
    return kBrax;
}
