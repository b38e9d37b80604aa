// What the tests of the trigger-condition page and its condition editor share: the part-sheet
// fixture with the installed trigger-condition library ("PLUGINS\Trevanth.dll") in its slot, a device
// manager that takes "D" addresses and knows the tag "Level", a project manager whose tag protocol kind
// the test sets, and a dialog loader that runs code 40 through the installed CreateVQDlg.
#pragma once
#include "PartSheetPageFixture.h"

#include <string>
#include <vector>

class TriggerConditionFixture : public PartSheetPageFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The library's text of a condition by handle (trigger 1 or 2); empty for an unknown one.
    static std::string LibraryText(uint32_t handle, int trigger);
    // Selects the combo's item of that data and tells the dialog, as a choice in the list does.
    static void SelectData(HWND dialog, int combo, int data);
    static std::vector<int> ItemData(HWND dialog, int combo);
    static void SetText(HWND dialog, int id, const std::string& text);

    HINSTANCE m_library = nullptr;
    RecordingWindow m_projects;
    RecordingWindow m_loader;
    int32_t m_protocolKind = 1;
    int m_editorRuns = 0;
    std::string m_browsed = "D300"; // what the device browser picks
    uint32_t m_nextHandle = 100;
};
