#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kMivo = {"Mivo", "Mivo\\MivoPrintManager.dll", nullptr, 0};
} // namespace

const PrintManagerSeries& MivoPrintManagerSeries()
{
    return kMivo;
}
