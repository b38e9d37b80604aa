// The ports of a converted project against the uses its communication page keeps under the project's
// host protocol: a serial host protocol takes the host link on SERIAL1 and offers Ethernet none of it, a
// network one the other way round. A port on a host link its protocol does not offer there is moved
// by the page as soon as it opens, a change the user never made.
#pragma once
#include <string>
#include <vector>

class ProjectSettings;

namespace ConvertedPortUses
{
// Each port whose use the page would move, named with its use and the protocol's list mode.
std::vector<std::string> Differences(const ProjectSettings& settings);
} // namespace ConvertedPortUses
