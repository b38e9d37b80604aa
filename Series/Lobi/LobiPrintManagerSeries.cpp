#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kLobi = {"Lobi", "Lobi\\LobiPrintManager.dll", nullptr, 0};
} // namespace

const PrintManagerSeries& LobiPrintManagerSeries()
{
    return kLobi;
}
