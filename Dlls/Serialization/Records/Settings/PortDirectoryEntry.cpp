#include "Records/Settings/PortDirectoryEntry.h"

namespace
{
const uint16_t kPortCodeOfKind[] = {2, 0, 1, 5, 3, 4, 6, 7, 8, 9};
const int32_t kKnownUses[] = {1, 2, 4, 8, 16, 32, 64, 256};
} // namespace

uint16_t PortDirectoryEntry::PortCodeOfKind(int32_t kind)
{
    return kind >= 0 && kind < 10 ? kPortCodeOfKind[kind] : 0;
}

uint16_t PortDirectoryEntry::KnownUse(int32_t use)
{
    for (int32_t known : kKnownUses)
        if (use == known)
            return static_cast<uint16_t>(use);
    return 0;
}

uint8_t PortDirectoryEntry::EnabledFlagOf(int32_t kind, int32_t ethernetEnabled)
{
    switch (kind)
    {
    case 0:
    case 1:
    case 5:
    case 7:
    case 8:
    case 9:
        return 1;
    case 4:
        return ethernetEnabled == 1 ? 1 : 0;
    default:
        return 0;
    }
}
