#include "PrintManagerSeries.h"

#include "OlderDeviceManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
const PrintManagerSeries kMivo = {"Mivo", "Mivo\\MivoPrintManager.dll", nullptr,
                                  0,      &kLobiDeviceManagerRoutes,    &kOlderPopupOptionRows};
} // namespace

const PrintManagerSeries& MivoPrintManagerSeries()
{
    return kMivo;
}
