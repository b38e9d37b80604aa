// The communication settings file keeps each port as the port entry of its kind (PortEntry: the use
// and ten values numbered as the port pages list a port's fields), the pages edit the project's port
// list (a LinkSetting a port). This joins the two by kind: before a write the entry takes the values of
// the first port of its kind in the list, after a read that port takes the entry's values back.
// Values 1 to 5 (6) of a serial port are its baud rate, data bits and serial parameters 3 to 5 (6);
// of the Ethernet port its three addresses, options A and B, the web server's three options, its value
// and port; of a network channel its remote address, mode, tag flag, address reference, ports A and B.
#pragma once
#include <cstdint>

#include "Records/Communication/PortEntry.h"

class ProjectSettings;

namespace PortListValues
{
// The entry of the kind; a free one is given the kind when the list has a port of it. Null when
// neither is there.
PortEntry* EntryOfKind(ProjectSettings& settings, int32_t kind);
// The port of the entry's kind into the entry; nothing without such a port.
void TakeFromPort(ProjectSettings& settings, PortEntry& entry);
// The entry into the port of its kind; nothing without such a port.
void GiveToPort(const PortEntry& entry, ProjectSettings& settings);
} // namespace PortListValues
