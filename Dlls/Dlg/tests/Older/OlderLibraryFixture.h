// What the tests of an older build's pages set up alike: beside what every page test sets up, the
// installed "Lobi\LobiDlg.dll" on its own templates ("Lobi\LexiroEn.dll"), and the installed older
// neighbours a test loads, registered through the process's hub and freed in the opposite order.
#pragma once
#include "PartSheetPageFixture.h"

#include <vector>

class OlderLibraryFixture : public PartSheetPageFixture
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the installed library ("Lobi\\LobiDeviceManager.dll"), which takes the slot.
    void LoadNeighbour(const char* file, int slot);

    HINSTANCE m_resources = nullptr;

private:
    std::vector<HINSTANCE> m_neighbours;
};
