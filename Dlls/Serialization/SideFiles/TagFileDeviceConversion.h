// One tag between the device manager's record and the tag files' entry. Written, a use by a setting
// (screen kind -1) of number 22 takes the next of the sound component's IDs for the tag (screen type
// 14), and one of 23 or 24 the screen type 15 or 16; a screen's use keeps its kind and number whatever
// the screen's number. Read, the tag takes the kind of its file.
#pragma once
#include <cstdint>

#include "TagInfo/TagInfoEntry.h"

class AddressUseRecord;

class TagFileDeviceConversion
{
public:
    // withKind: the host files also carry the tag's tag-file kind. Without specialUses every use keeps
    // its screen kind and number.
    static TagInfoEntry ToTagFile(const AddressUseRecord& tag, bool withKind, bool specialUses = true);
    // A new record the caller owns; the entry's texts move into it.
    static AddressUseRecord* FromTagFile(TagInfoEntry&& entry, int32_t kind);
};
