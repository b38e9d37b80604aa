// "Seva\SevaDlg.dll" loaded from the installation folder as the dialog-library loader loads it: its
// dispatcher is found by its plain name, closing the device browser and every code it does not serve
// answer IDCANCEL, and the library takes no slot until the device browser opens.
#include <gtest/gtest.h>

#include <windows.h>

#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
class SevaDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_process.IsReady());
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
        ASSERT_NE(m_library, nullptr);
    }
    void TearDown() override
    {
        if (m_library != nullptr)
            AfxFreeLibrary(m_library);
    }

    SlotTableProcess m_process;
    HINSTANCE m_library = nullptr;
};
} // namespace

TEST_F(SevaDlgTest, TheDispatcherIsExportedUnderItsPlainName)
{
    EXPECT_NE(GetProcAddress(m_library, "CreateVQDlg"), nullptr);
    for (const char* decorated : {"_CreateVQDlg", "CreateVQDlg@8", "_Z11CreateVQDlgiPv"})
        EXPECT_EQ(GetProcAddress(m_library, decorated), nullptr) << decorated;
}

TEST_F(SevaDlgTest, ClosingTheBrowserAndCodesWithoutACaseAnswerCancel)
{
    auto createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    int record = 7;
    for (int code : {DLG_PROJECT_CLOSED, DLG_PROJECT_CLOSED, 0, 1, 20, 134, 999, -1})
    {
        EXPECT_EQ(createDialog(code, &record), IDCANCEL) << "code " << code;
        EXPECT_EQ(createDialog(code, nullptr), IDCANCEL) << "code " << code << " without a record";
    }
    EXPECT_EQ(record, 7) << "no dialog touched the record";
}

TEST_F(SevaDlgTest, TheLibraryTakesNoSlotAndLeavesNothingWhenFreed)
{
    EXPECT_EQ(GetSlotWindow(SLOT_DIALOG_LIBRARY), nullptr);
    const int registrations = m_process.RegisterRequestCount();
    auto createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    createDialog(DLG_PROJECT_CLOSED, nullptr);
    EXPECT_EQ(m_process.RegisterRequestCount(), registrations);

    EXPECT_TRUE(AfxFreeLibrary(m_library));
    m_library = nullptr;
    EXPECT_EQ(GetModuleHandleA("SevaDlg.dll"), nullptr);
    // Loaded again, it starts afresh.
    m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDlg.dll").c_str());
    ASSERT_NE(m_library, nullptr);
    createDialog = reinterpret_cast<CreateVQDlgFunction>(GetProcAddress(m_library, "CreateVQDlg"));
    ASSERT_NE(createDialog, nullptr);
    EXPECT_EQ(createDialog(DLG_PROJECT_CLOSED, nullptr), IDCANCEL);
}
