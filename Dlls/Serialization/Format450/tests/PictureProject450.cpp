/*
 * Stands in for the project manager, the project database and the string resources by scripted
 * windows, which answer a message by writing through its lParam pointer and returning 1, or return
 * 0 for a message they don't know. The constructor scripts the windows and then puts them in the
 * process's slot table; the destructor empties those slots. Packed files go through the picture
 * library codec by way of a plain file in the scratch folder.
 */
#include "PictureProject450.h"

#include <gtest/gtest.h>

#include <map>

#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Records/Project/ProjectSettings.h"
#include "SideFiles/CPictureLibraryCodec.h"
#include "SlotTable.h"

namespace
{
const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pcn"},
                                                 {WM_PDB_GET_CARD_CONTAINER_EXTENSION, "pcd"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"},
                                                 {WM_PDB_GET_PACKED_CARD_CONTAINER_EXTENSION, "pdz"}};
} // namespace

PictureProject450::PictureProject450(SlotTableProcess& process) : m_process(process)
{
    m_projects.SetScript(
        [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            // cardFlag is read when the message arrives, so a test may change it after
            // construction.
            if (message == WM_PM_GET_PROJECT_FOLDER)
                *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
            else if (message == WM_PM_GET_PROJECT_NAME)
                *reinterpret_cast<CString*>(lParam) = "Line";
            else if (message == WM_PM_GET_FLAG_32)
                *reinterpret_cast<int32_t*>(lParam) = cardFlag;
            else if (message == WM_PM_READ_OTHER_PROJECT_SETTINGS)
                reinterpret_cast<ProjectSettings*>(lParam)->m_CardContainerFlag =
                    static_cast<uint32_t>(cardFlag);
            else
                return 0;
            return 1;
        });
    m_database.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            const auto found = kExtensions.find(message);
            if (found == kExtensions.end())
                return 0;
            *reinterpret_cast<CString*>(lParam) = found->second;
            return 1;
        });
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message != WM_STR_GET_MESSAGE_TEXT)
                return 0;
            // The text carries the number asked for, so 12 gives "message 12".
            reinterpret_cast<CString*>(lParam)->Format("message %u", static_cast<unsigned>(wParam));
            return 1;
        });
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
}

PictureProject450::~PictureProject450()
{
    // The table belongs to the process, so the slots are emptied here, before the member windows
    // are destroyed.
    for (int slot : {SLOT_PROJECT_MANAGER, SLOT_PROJECT_DB, SLOT_STRING_RESOURCES})
        m_process.Table().RegisterSlot(slot, nullptr);
}

void PictureProject450::WritePacked(const std::string& path, const std::string& bytes)
{
    const std::string plain = path + ".plain";
    // Write takes a name within the folder, so the path must begin with the folder's own path,
    // which is cut off by length.
    m_folder.Write(plain.substr(m_folder.Path().size()), bytes);
    ASSERT_EQ(CPictureLibraryCodec().CompressFile(plain.c_str(), path.c_str()), 1);
    DeleteFileA(plain.c_str());
}

std::string PictureProject450::Expanded(const std::string& packed) const
{
    const std::string target = m_folder.File("expanded.bin");
    // EXPECT, since ASSERT can't be used in a function that returns a value; after a failure the
    // target is still read.
    EXPECT_EQ(CPictureLibraryCodec().ExpandFile(packed.c_str(), target.c_str()), 1);
    return TempFolder::Read(target);
}
