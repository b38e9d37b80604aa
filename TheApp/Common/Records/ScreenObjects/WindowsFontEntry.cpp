#include "Records/ScreenObjects/WindowsFontEntry.h"

WindowsFontEntry::~WindowsFontEntry() = default;

WindowsFontEntry& WindowsFontEntry::CopyFrom(const WindowsFontEntry& source)
{
    return *this = source;
}
