// What the recipe control settings sheet's pages share: the channel the sheet edits (block
// CurrentBlock, channel CurrentChannel of the record, refused when either lies outside the record),
// its number counted from 1, the text shown for a block or channel address, and the value list sized
// to the channel's count.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Project/RecipeSettings.h"

class CWnd;

class RecipeSheetSteps
{
public:
    // The address kind the pages check, browse and register block and channel addresses with.
    static constexpr int kAddressKind = 6;

    // Whether the record names one of its channels; a page on any other record shows and writes nothing.
    static bool NamesChannel(const CRecipeSettings* record);
    static CRecipeChannelRecord& Block(CRecipeSettings& record) { return record.m_Blocks[record.m_CurrentBlock]; }
    static CRecipeBlockRecord& Channel(CRecipeSettings& record)
    {
        return Block(record).m_Items[record.m_CurrentChannel];
    }
    // Block b, channel c: b x 16 + c + 1.
    static int GlobalNumber(const CRecipeSettings& record);
    // The values sized to the count; a negative count keeps none.
    static void SizeValues(CRecipeBlockRecord& channel);
    // A tag-name project keeps the typed text of an address without a handle; otherwise the device
    // manager's text of the handle, empty for none.
    static CString AddressTextOf(uint32_t handle, const CString& stored, bool tagNames);
    // The project's alarm-log entry count, shown on the Block page.
    static int AlarmLogCount();
    static void SetNumber(CWnd& page, int controlId, int value);
    // Whether the build names each channel's file of a block of named files (else every recipe's file
    // is the prefix and its number), and how many data types it lists (from type 0).
    static bool NamesFiles();
    // Whether the series' recipe file keeps a channel's hexadecimal display.
    static bool OffersHexDisplay();
    static uint32_t TypeCount();
};
