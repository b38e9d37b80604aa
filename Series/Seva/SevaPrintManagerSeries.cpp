#include "PrintManagerSeries.h"

#include <iterator>

namespace
{
// The video display: the report lists it and prints no details.
constexpr int32_t kSilentPartKinds[] = {543};

constexpr PrintManagerSeries kSeva = {"Seva", "Seva\\SevaPrintManager.dll", kSilentPartKinds,
                                      std::size(kSilentPartKinds)};
} // namespace

const PrintManagerSeries& SevaPrintManagerSeries()
{
    return kSeva;
}
