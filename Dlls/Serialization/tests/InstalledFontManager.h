// The installed font manager in its slot in place of the record fixtures' double: loaded when made
// (the double's window leaves the slot first), freed when gone.
#pragma once
#include <windows.h>

class ServiceDoubles;

class InstalledFontManager
{
public:
    explicit InstalledFontManager(ServiceDoubles& services);
    ~InstalledFontManager();
    InstalledFontManager(const InstalledFontManager&) = delete;
    InstalledFontManager& operator=(const InstalledFontManager&) = delete;

    // Whether the library loaded and its window holds the font manager's slot.
    bool HoldsTheSlot() const;

private:
    HINSTANCE m_library = nullptr;
};
