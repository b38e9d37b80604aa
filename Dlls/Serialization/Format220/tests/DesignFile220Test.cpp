// The design side file's requests of the installed 2.20 libraries: the save at 1034 of every build, the
// load at 1049 (Mivo, Lobi) or 1050 (Cimo, Brax). Without a representation manager the save writes
// nothing and keeps the old file; the load reads a stored file back and refuses a missing or cut one.
#include <gtest/gtest.h>

#include <string>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "RecordingWindow.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"

namespace DesignFile220Test
{
// Drives each installed 2.20 build through the serializer slot, with two recording windows
// standing in for the project database and the project manager. Their answers supply the extension
// "dsg", the name "Line" and the temp folder, which together name the file the test writes as
// "Line.dsg". The windows are registered before a library is loaded and stay registered until the
// fixture is destroyed. One temp file is rewritten between requests, so each expectation depends
// on the write or delete just before it.
class DesignFile220 : public ::testing::Test
{
protected:
    DesignFile220()
        : m_database(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_PDB_GET_DESIGN_FILE_EXTENSION)
                      return 0;
                  *reinterpret_cast<CString*>(lParam) = "dsg";
                  return 1;
              }),
          m_projectManager(
              [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  // The cast comes before the message is known, so the pointer may only be written
                  // in the two branches that recognise the message.
                  auto* text = reinterpret_cast<CString*>(lParam);
                  if (message == WM_PM_GET_PROJECT_NAME)
                      *text = "Line";
                  else if (message == WM_PM_GET_PROJECT_FOLDER)
                      *text = m_folder.Path().c_str();
                  else
                      return 0;
                  return 1;
              })
    {
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projectManager.Handle());
    }
    ~DesignFile220() override
    {
        // The body runs before the members are destroyed, so the slots are emptied while both
        // windows still exist and the table keeps no dead handle.
        for (int slot : {SLOT_PROJECT_DB, SLOT_PROJECT_MANAGER})
            m_process.Table().RegisterSlot(slot, nullptr);
    }

    SlotTableProcess m_process;
    TempFolder m_folder;
    RecordingWindow m_database;
    RecordingWindow m_projectManager;
    MessageBoxAnswerer m_boxes;
};

TEST_F(DesignFile220, EachBuildSavesOnlyWhatItCollectedAndLoadsAtItsNumber)
{
    const struct
    {
        const char* library;
        UINT load;
    } builds[] = {{"Mivo\\MivoSerialization_220.dll", 1049},
                  {"Lobi\\LobiSerialization_220.dll", 1049},
                  {"Cimo\\CimoSerialization_220.dll", 1050},
                  {"Brax\\BraxSerialization_220.dll", 1050}};
    const std::string path = m_folder.File("Line.dsg");
    for (const auto& build : builds)
    {
        // A build that fails to load ends the whole test here, while a failed expectation further
        // down lets the remaining builds run.
        HINSTANCE library = AfxLoadLibrary(InstalledFile(build.library).c_str());
        ASSERT_NE(library, nullptr) << build.library;
        m_folder.Write("Line.dsg", "old file");
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_REPRESENTATION_DATA, 0, 0), 0) << build.library;
        EXPECT_EQ(TempFolder::Read(path), "old file") << build.library;

        // Four bytes, 04 00 00 00, are enough for a load that answers 1.
        m_folder.Write("Line.dsg", ExpectedBytes().I32(4).Bytes());
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, build.load, 0, 0), 1) << build.library;
        // The explicit length 2 keeps the zero byte, leaving half of the four-byte number.
        m_folder.Write("Line.dsg", std::string("\x04\0", 2));
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, build.load, 0, 0), 0) << build.library;
        ::DeleteFileA(path.c_str());
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, build.load, 0, 0), 0) << build.library;
        // All builds are reached through the same slot, so each is released before the next is
        // loaded.
        AfxFreeLibrary(library);
    }
}
} // namespace DesignFile220Test
