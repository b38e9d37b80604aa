// What the tests of the user communication command (code 85) and its data settings (code 86) share:
// the small dialogs' fixture with the installed protocol manager ("Seva\SevaProtocolManager.dll") in
// its slot for the command's length, a device manager that takes "D" addresses (each registration a
// new handle, whose text it answers), and a dialog loader that runs codes 86 and 40 through the
// installed CreateVQDlg.
#pragma once
#include "SmallDialogsFixture.h"

#include <map>
#include <string>

class SubCommand;
class UserCommSetting;

class UserCommFixture : public SmallDialogsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The shown child page of the data settings dialog; null when none is shown.
    static HWND ShownPage(HWND dialog);
    static SubCommand* Entry(const UserCommSetting& command, int index);
    // A command of the mode whose entries are texts of these lengths.
    static void AddText(UserCommSetting& command, const std::string& text);

    // The installed trigger-condition library ("PLUGINS\Trevanth.dll") in place of the double.
    void UseTriggerLibrary();

    HINSTANCE m_protocols = nullptr;
    HINSTANCE m_triggerLibrary = nullptr;
    std::map<uint32_t, std::string> m_handles; // the texts the device manager registered
    uint32_t m_nextHandle = 100;
    int m_registrations = 0;
    int m_dataSettingsRuns = 0;
};
