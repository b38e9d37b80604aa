#include "PrintManagerSeries.h"

namespace
{
constexpr PrintManagerSeries kSeva = {"Seva", "Seva\\SevaPrintManager.dll"};
} // namespace

const PrintManagerSeries& SevaPrintManagerSeries()
{
    return kSeva;
}
