// The fonts the message texts use, as the message manager hands them to the printed report: one
// TextFontTable per panel-font number (its number word), mapping each display language to the first
// message text in that font (its sample, colour and, when it has one, its own font). Owned entries.
#pragma once

#include <cstdint>

#include "Records/Messages/TextFontTable.h"
#include "Records/OwnedPtrArray.h"

class MessageFontTable
{
public:
    // The table of a font number, or null.
    TextFontTable* Find(int32_t fontNumber) const;
    // The table of a font number, made (in ascending number order) when there is none yet.
    TextFontTable& Obtain(int32_t fontNumber);

    // attributes
    OwnedPtrArray<TextFontTable> m_Tables; // ascending font numbers
};
