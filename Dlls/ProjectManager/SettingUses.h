// Reports to their owners which project settings use which device addresses, message texts and
// scripts: one use record per reference, a reference 0 never sent.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

enum class UseOwner
{
    DeviceAddresses, // the device manager, by address handle
    MessageTexts,    // the message manager, by text number
    Scripts,         // the script manager, by script number
};

class SettingUses
{
public:
    // The owner's answer; 1 for reference 0. entry is 1-based where the area has entries.
    static LRESULT Take(UseOwner owner, uint32_t reference, uint32_t kind, uint32_t entry = 0,
                        uint32_t index = 0);
    static LRESULT Release(UseOwner owner, uint32_t reference, uint32_t kind);
    // Releases old and takes new when they differ; the AND of the answers, 1 when nothing was sent.
    static LRESULT Move(UseOwner owner, uint32_t oldReference, uint32_t newReference, uint32_t kind,
                        uint32_t entry = 0, uint32_t index = 0);
    // Moves position by position; a side without the position counts as 0.
    static void MoveEach(UseOwner owner, const std::vector<uint32_t>& old, const std::vector<uint32_t>& updated,
                         uint32_t kind, uint32_t entry);

private:
    static LRESULT Send(UseOwner owner, bool take, uint32_t reference, uint32_t kind, uint32_t entry = 0,
                        uint32_t index = 0);
};
