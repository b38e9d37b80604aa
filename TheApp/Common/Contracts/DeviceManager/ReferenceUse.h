// One use of a registered address, as WM_DM_ADD_ADDRESS_USE and WM_DM_REMOVE_ADDRESS_USE carry it.
//
// Every sender of these two messages fills this record, whatever it calls its own use: the project
// manager and its recipe and screen-list windows, the dialog pages, and the script, message and
// protocol managers (their usage kind below as kind and sub-kind alike). It holds no pointer and no
// virtual table: a record that starts with one would put the pointer where the usage kind is read.
// Sender and device manager include this one declaration; no component keeps a copy of its own.
#pragma once

#include <cstdint>

#pragma pack(push, 1)

struct ReferenceUse
{
    uint32_t m_UsageKind = 0; // 29 and above a screen key, below 29 a settings area
    uint32_t m_SubKind = 0;   // the item's object reference
    uint32_t m_Number = 0;
    uint32_t m_Index = 0;
};

#pragma pack(pop)

static_assert(sizeof(ReferenceUse) == 16, "ReferenceUse layout");

// The usage kinds of the managers that keep uses of addresses of their own, each sent as the kind and
// the sub-kind of its uses.
constexpr uint32_t REFERENCE_USE_SCRIPT = 6;   // the scripts: the script manager and the script editor
constexpr uint32_t REFERENCE_USE_MESSAGE = 7;  // the message languages' switch address
constexpr uint32_t REFERENCE_USE_PROTOCOL = 9; // the protocol manager's protocol addresses
constexpr uint32_t REFERENCE_USE_SECURITY = 10; // the user manager's account login and logout addresses
