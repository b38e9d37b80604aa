// The extra settings file of the current format is no file of format 4.10: the installed 4.10
// serializer's project file requests neither write nor read it.
#include <gtest/gtest.h>

#include <windows.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format470/ProjectExtraFile.h"
#include "ProjectFiles410Fixture.h"

namespace ProjectExtraFile410Tests
{
class ProjectExtraFile410 : public ProjectFiles410Fixture
{
protected:
    std::string ExtraFile() const { return m_folder.File(ProjectExtraFile::kFileName); }
};

TEST_F(ProjectExtraFile410, TheProjectFileSaveWritesNoExtraSettingsFile)
{
    ProjectSettingsBundle bundle;
    Name(bundle.m_Settings);
    bundle.m_Settings.m_UsbMemoryValue3 = 599;
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
    EXPECT_TRUE(::GetFileAttributesA(ProjectFile(".prj").c_str()) != INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(::GetFileAttributesA(ExtraFile().c_str()) == INVALID_FILE_ATTRIBUTES);
}

TEST_F(ProjectExtraFile410, TheProjectFileLoadLeavesTheWordsOfAnExtraSettingsFileBesideIt)
{
    ProjectSettingsBundle saved;
    Name(saved.m_Settings);
    ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &saved), 1);
    // The current format's file beside it, as a project saved by it would hold one.
    saved.m_Settings.m_UsbMemoryValue3 = 599;
    saved.m_LoggingSettings.m_DetailMode = 1;
    ASSERT_EQ(ProjectExtraFile::Save(saved), 1);
    ASSERT_TRUE(::GetFileAttributesA(ExtraFile().c_str()) != INVALID_FILE_ATTRIBUTES);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    EXPECT_EQ(loaded.m_Settings.m_UsbMemoryValue3, 0);
    EXPECT_EQ(loaded.m_LoggingSettings.m_DetailMode, 0u);
}
} // namespace ProjectExtraFile410Tests
