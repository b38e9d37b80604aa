#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kCimo = {"Cimo", "Cimo\\CimoPrintManager.dll", nullptr, 0};
} // namespace

const PrintManagerSeries& CimoPrintManagerSeries()
{
    return kCimo;
}
