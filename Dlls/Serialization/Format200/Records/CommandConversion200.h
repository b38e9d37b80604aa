// The step every format-2.00 command kind and the lamp take into the editor, once the header's device
// address is registered: the command mode from the header's flag (4 when it is 0, else 5), the
// registered address as the part's address, and a trigger condition built from that address's text,
// stored with the registered address as its first item.
#pragma once
#include <cstdint>

class PartsRecord;

namespace ser200
{
void CommandToEditor(uint8_t commandModeFlag, uint32_t addressHandle, PartsRecord& part);
} // namespace ser200
