// The action a multi-function part makes of the part it replaces: a button's operation becomes a
// command of its kind (bit, word, screen and print buttons), a key button stays a key button, and a
// command is taken whole. Each converted command keeps the old part's whole parts level and takes
// only the fields of its own that the button had.
#pragma once
#include "Records/ScreenObjects/PartsRecord.h"

class ActionConversion
{
public:
    // The new action record for a multi-function button, its common address 0; null for a kind that
    // makes no action.
    static PartsRecord* FromButton(const PartsRecord& old);
    // The new action record for a multi-function command: a whole copy of a command or key button;
    // null for any other kind.
    static PartsRecord* FromCommand(const PartsRecord& old);
    // The settings the multi-function part takes over from the part it replaces: the name, both
    // conditions, the two alignment words, both list numbers, the comment, the extended-settings
    // flag and the common address with its mode.
    static void TakeOwnerSettings(PartsRecord& to, PartsRecord& from);
};
