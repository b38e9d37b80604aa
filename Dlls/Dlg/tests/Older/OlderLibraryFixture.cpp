/*
 * Lends the hub slot to the process's own hub window while real libraries load and unload, and
 * gives it to the fixture's m_hub in between.
 */
#include "Older/OlderLibraryFixture.h"

#include "CWinApp.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

void OlderLibraryFixture::SetUp()
{
    PartSheetPageFixture::SetUp();
    m_resources = ::LoadLibraryA(InstalledFile("Lobi\\LexiroEn.dll").c_str());
    ASSERT_NE(m_resources, nullptr);
    AfxSetResourceHandle(m_resources);
    UseSeriesLibrary("Lobi\\LobiDlg.dll");
    m_boxes.SetDefaultAnswer(IDOK);
}

void OlderLibraryFixture::TearDown()
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    for (auto library = m_neighbours.rbegin(); library != m_neighbours.rend(); ++library)
        AfxFreeLibrary(*library);
    m_neighbours.clear();
    // Must precede the FreeLibrary below, or resource lookups would go to an unloaded module.
    AfxSetResourceHandle(s_resources);
    PartSheetPageFixture::TearDown();
    if (m_resources != nullptr)
        ::FreeLibrary(m_resources);
    m_resources = nullptr;
}

void OlderLibraryFixture::LoadNeighbour(const char* file, int slot)
{
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE library = AfxLoadLibrary(InstalledFile(file).c_str());
    // Put back before the check, so a failed load leaves m_hub in the slot too.
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(library, nullptr) << file;
    // Listed before the slot check, so TearDown frees even a library that left its slot empty.
    m_neighbours.push_back(library);
    ASSERT_NE(GetSlotWindow(slot), nullptr) << file;
}
