#include "PrintManagerSeries.h"

#include "OlderDeviceManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
const PrintManagerSeries kLobi = {"Lobi", "Lobi\\LobiPrintManager.dll", nullptr,
                                  0,      &kLobiDeviceManagerRoutes,    &kOlderPopupOptionRows};
} // namespace

const PrintManagerSeries& LobiPrintManagerSeries()
{
    return kLobi;
}
