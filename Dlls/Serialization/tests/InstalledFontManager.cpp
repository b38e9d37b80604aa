/*
 * Empties the font manager's slot of the double before the installed library loads to take it; a
 * failed load raises nothing here and shows only as HoldsTheSlot returning false.
 */
#include "InstalledFontManager.h"

#include "InstallationFolder.h"
#include "Module.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"

InstalledFontManager::InstalledFontManager(ServiceDoubles& services)
{
    services.m_process.Table().UnregisterSlot(services.m_fonts.Handle());
    m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaFontManager.dll").c_str());
}

InstalledFontManager::~InstalledFontManager()
{
    if (m_library != nullptr)
        AfxFreeLibrary(m_library);
}

bool InstalledFontManager::HoldsTheSlot() const
{
    return m_library != nullptr && GetSlotWindow(SLOT_FONT_MANAGER) != nullptr;
}
