// A new project saved, closed and opened again as the core sends it, through the installed project
// manager, serializer, device and picture managers and the managers beside them (the project
// database, the security and sound components and the string resources are the test's windows): the
// save writes the project's files and its packed file through the real serializer and archive packer,
// the close keeps a project kept as a folder, and the reopened project reads back what the save wrote.
#include <gtest/gtest.h>

#include <string>

#include "CTime.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SevaProjectSequenceFixture.h"

namespace SevaProjectSaveTests
{
using namespace SevaProjectTest;

class SevaProjectSave : public SevaProjectSequence
{
};

TEST_F(SevaProjectSave, ANewProjectIsSavedClosedAndOpenedAgainFromWhatTheSaveWrote)
{
    const std::string folder = WithSlash(m_old.m_ProjectFolder);
    ASSERT_EQ(ApplyAndShow(25, m_old), 1);
    ASSERT_EQ(Modified(), 1) << "a new project starts modified";
    ASSERT_EQ(Send(WM_PM_SAVE_PROJECT, 0), 1);
    EXPECT_EQ(Modified(), 0);
    EXPECT_TRUE(Exists(folder + "Line.vqz")) << "the packed project file of a folder project";
    EXPECT_TRUE(Exists(folder + "Line.x1032")) << "the picture manager's data of the new project";
    const ProjectSettings saved = Settings();
    EXPECT_EQ(saved.m_ValueAT, static_cast<uint32_t>(kSaveTime)) << "the saved time";

    EXPECT_EQ(Send(WM_PM_CLOSE_PROJECT), 1) << "nothing left to save";
    EXPECT_EQ(Send(WM_PM_REMOVE_PROJECT_FILES), 1);
    EXPECT_TRUE(Exists(folder + "Line.vqz")) << "a project kept as a folder keeps its files";

    CTime::SetClock(nullptr);
    ASSERT_EQ(ApplyAndShow(26, m_old), 1) << "the files the save wrote are read";
    const ProjectSettings reopened = Settings();
    EXPECT_EQ(reopened.m_ValueAT, static_cast<uint32_t>(kSaveTime)) << "read back from the project file";
    EXPECT_EQ(reopened.m_FormatVersionText, "4.7000");
    EXPECT_EQ(reopened.m_ProtocolName, "Modbus TCP");
    EXPECT_EQ(Modified(), 0) << "an opened project starts unmodified";
    ExpectNoMessageBox();
}
} // namespace SevaProjectSaveTests
