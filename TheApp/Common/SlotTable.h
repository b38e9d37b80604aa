// The fixed slot indices of the process-wide table of 32 component window handles, and the readers
// that every library compiles in. A reader opens the named mapping, reads one entry and closes it
// again on every access, so a handle is never older than the request that uses it; a SlotTableView
// held for one request reads the same live table without opening it each time.
#pragma once
#include <windows.h>
#include <cstdint>

constexpr int SLOT_CORE = 0;
constexpr int SLOT_SCREEN_ENTITIES = 1;
constexpr int SLOT_PROJECT_MANAGER = 2;
constexpr int SLOT_HUB = 3;
constexpr int SLOT_PROJECT_DB = 4;
constexpr int SLOT_CURRENT_SERIALIZER = 5;
constexpr int SLOT_ARCHIVE = 6;
constexpr int SLOT_FONT_MANAGER = 7;
constexpr int SLOT_REPRESENTATION = 8;
constexpr int SLOT_PICTURE_MANAGER = 9;
constexpr int SLOT_MESSAGE_MANAGER = 10;
constexpr int SLOT_PRINT_MANAGER = 11;
constexpr int SLOT_DEVICE_MANAGER = 12;
constexpr int SLOT_GRID_FRAME = 13;
constexpr int SLOT_DEVICE_COMM = 14;
constexpr int SLOT_STRING_RESOURCES = 15;
constexpr int SLOT_DIALOG_LOADER = 16;
constexpr int SLOT_TRIGGER_CONDITIONS = 17;
constexpr int SLOT_SERIALIZER = 19;
constexpr int SLOT_UNDO_REDO = 20;
constexpr int SLOT_ONLINE = 21;
constexpr int SLOT_DATA_ACQUISITION = 22;
constexpr int SLOT_SCRIPT_MANAGER = 23;
constexpr int SLOT_PROTOCOL_MANAGER = 24;
// outside: the condition monitor of the object list's online values (registered by the data acquisition)
constexpr int SLOT_CONDITION_MONITOR = 25;
constexpr int SLOT_USER_MANAGER = 26; // outside: the security groups and the parts' numbered lists
constexpr int SLOT_DIALOG_LIBRARY = 27;
constexpr int SLOT_TAG_EDITOR = 28;
constexpr int SLOT_LAUNCHER = 29;
constexpr int SLOT_SOUND_MANAGER = 30; // outside: the series' sound library
constexpr int SLOT_CURRENT_OWNER = 31;

constexpr int kSlotCount = 32;

// The shared block as every process sees it: one 32-bit window handle per slot, 0 when empty.
struct SlotTableLayout
{
    uint32_t windows[kSlotCount];
};
static_assert(sizeof(SlotTableLayout) == 128, "the slot table holds 32 four-byte handles");

inline bool IsSlotIndex(int slot)
{
    return slot >= 0 && slot < kSlotCount;
}
inline HWND SlotEntryToWindow(uint32_t entry)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(entry));
}
inline uint32_t WindowToSlotEntry(HWND window)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
}

// The mapping's name for this process: its id in decimal, formatted once per library.
LPCSTR SlotTableName();

// The window in the slot; null when the slot is empty, the index lies outside the table or the table
// cannot be opened.
HWND GetSlotWindow(int slot);
// Sends synchronously to the window in the slot and answers its result; 0, sending nothing, when empty.
LRESULT SendToSlot(int slot, UINT message, WPARAM wParam, LPARAM lParam);
// Posts to the window in the slot and answers the post's result; 0, posting nothing, when empty.
BOOL PostToSlot(int slot, UINT message, WPARAM wParam, LPARAM lParam);
