// One sound's settings as the text the sound manager puts on the clipboard (CF_TEXT):
// "SoundManager,<file name>,<size>,<option A>,<address used>[,<address text>,<option C inverted>]"
// and, without an address, two commas after the "0". The file travels by name only; nothing is
// escaped, so a name or address holding "," does not come back whole.
#pragma once
#include "CString.h"

class SoundEntry;

class SoundClipboardText
{
public:
    static CString Format(const SoundEntry& sound);
    // False when the text holds no "SoundManager"; else the fields of the text into the entry (its
    // number and file-present flag are left to the caller).
    static bool Parse(const CString& text, SoundEntry& sound);
};
