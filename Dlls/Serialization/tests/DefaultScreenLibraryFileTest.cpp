// The Rask build's request 1100: the 40-byte default screen library file of the open project, the sound
// library file of no sounds.
#include "ServiceWindowFixture.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Format470/Serializer470Builds.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace DefaultScreenLibraryFileTests
{
class DefaultScreenLibraryFileTest : public ServiceWindowFixture
{
protected:
    DefaultScreenLibraryFileTest() : ServiceWindowFixture(Rask470Build())
    {
        m_projectManager.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto* text = reinterpret_cast<CString*>(lParam);
                if (message == WM_PM_GET_PROJECT_FOLDER)
                    *text = m_folder.c_str();
                else if (message == WM_PM_GET_PROJECT_NAME)
                    *text = m_name.c_str();
                return 1;
            });
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    }

    TempFolder m_project;
    std::string m_folder = m_project.Path();
    std::string m_name = "Line4";
    RecordingWindow m_projectManager;
};

TEST_F(DefaultScreenLibraryFileTest, WritesTheFixedBlockNamedByTheProject)
{
    m_project.Write("Line4.U2F", "an older file that is replaced");
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_LIBRARY, 0, nullptr), 1);
    // The sound library file of no sounds: the head, no control addresses (each the empty address:
    // device 0, station 255, address 0) and the count 0.
    ExpectedBytes expected;
    expected.U32(36).U32(40).U32(40).U32(0).U8(0).Raw(std::string(3, '\0'));
    for (int address = 0; address < 2; ++address)
        expected.U8(0).U8(0).U8(255).U8(0).U32(0);
    expected.U16(0).Raw(std::string(2, '\0'));
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.U2F")), expected.Bytes());
    EXPECT_EQ(TempFolder::Read(m_project.File("Line4.U2F.new")), "") << "no side file is left";
}

TEST_F(DefaultScreenLibraryFileTest, WithoutAnOpenProjectOrFolderNothingIsWritten)
{
    m_name.clear();
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_LIBRARY, 0, nullptr), 0);
    m_name = "Line4";
    m_folder = m_project.Path() + "Missing\\";
    EXPECT_EQ(Send(WM_SER_LOAD_SCREEN_LIBRARY, 0, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(m_folder + "Line4.U2F"), "");
}
} // namespace DefaultScreenLibraryFileTests
