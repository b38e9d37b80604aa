// One entry of the directory at the head of the communication settings file: which port record it
// describes, the use the port is given, whether the port is on, and where the port's record and the
// settings record of its use stand. Stored as its memory image.
#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct PortDirectoryEntry
{
    // The port kind as the file codes it (0 O/I Link -> 2, 1 SERIAL1 -> 0, ...); 0 for an unknown kind.
    static uint16_t PortCodeOfKind(int32_t kind);
    // The eight uses the file knows (1, 2, 4, 8, 16, 32, 64, 256) stand as they are, any other is 0.
    static uint16_t KnownUse(int32_t use);
    // On for the kinds 0, 1, 5, 7, 8 and 9, by its own setting for Ethernet (kind 4), off otherwise.
    static uint8_t EnabledFlagOf(int32_t kind, int32_t ethernetEnabled);

    uint16_t m_PortCode = 0xFFFF;
    uint16_t m_Use = 0;
    uint8_t m_Enabled = 0;
    uint8_t m_Reserved[3] = {};
    uint32_t m_RecordOffset = 0;   // from the first record of the file
    uint32_t m_SettingsOffset = 0; // of the settings record of the use; 0 when the use has none
};
#pragma pack(pop)
static_assert(sizeof(PortDirectoryEntry) == 16, "PortDirectoryEntry layout");
