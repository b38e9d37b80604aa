#include "PrintManagerSeries.h"

namespace
{
// No part kinds of its own: the screen reports know the shared kinds only.
constexpr PrintManagerSeries kTavo = {"Tavo", "Tavo\\TavoPrintManager.dll", nullptr, 0};
} // namespace

const PrintManagerSeries& TavoPrintManagerSeries()
{
    return kTavo;
}
