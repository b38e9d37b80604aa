#include "PrintManagerSeries.h"

#include "OlderDeviceManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
const PrintManagerSeries kCimo = {"Cimo", "Cimo\\CimoPrintManager.dll", nullptr,
                                  0,      &kCimoDeviceManagerRoutes,    &kOlderPopupOptionRows};
} // namespace

const PrintManagerSeries& CimoPrintManagerSeries()
{
    return kCimo;
}
