#include "PrintManagerSeries.h"

#include <iterator>

namespace
{
// The video display: listed under its title, no details printed.
constexpr PrintOwnPartKind kOwnPartKinds[] = {{543, 7036}};

constexpr PrintManagerSeries kSeva = {
    "Seva",           "Seva\\SevaPrintManager.dll", kOwnPartKinds, std::size(kOwnPartKinds),
    &kContractRoutes, &kNewerPopupOptionRows,       true,          true,
    true,             false};
} // namespace

const PrintManagerSeries& SevaPrintManagerSeries()
{
    return kSeva;
}
