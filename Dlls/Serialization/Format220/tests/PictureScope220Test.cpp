// The picture library read (1035) of the installed Mivo 2.20 library: "Picture.dat" of the library
// folder while a library screen's scope is open (1027 with wParam 2), else the project folder's. A
// stray close of the scope (1028 with no scope open) leaves the depth at 0, so the next open redirects.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "CString.h"
#include "OlderPictureFilesFixture.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Values/IndexedTextRecord.h"

namespace PictureScope220Tests
{
const std::map<UINT, const char*> kExtensions = {{WM_PDB_GET_PICTURE_CONTAINER_EXTENSION, "pic"},
                                                 {WM_PDB_GET_PACKED_CONTAINER_EXTENSION, "pcz"}};

class PictureScope220Test : public OlderPictureFilesFixture
{
protected:
    PictureScope220Test() : OlderPictureFilesFixture("Mivo\\MivoSerialization_220.dll", kExtensions)
    {
        PictureLibraryRows::WriteCountedPictureDat(m_project.File("Picture.dat"), 1, 1, 1, "1,2,0,0,5,Project");
        PictureLibraryRows::WriteCountedPictureDat(m_scratch.File("Picture.dat"), 1, 1, 1, "1,2,0,0,5,Library");
        m_library.m_ProjectFolder = m_scratch.Path().c_str();
        m_library.m_ProjectName = "Lib";
    }
    // The use text of the one picture read: which folder's file it came from.
    std::string ReadFrom()
    {
        CPictureLibraryList list;
        if (Load(list) != 1 || list.m_Libraries.GetSize() != 1)
            return "nothing";
        const CPictureEntry& picture = Picture(list, 0, 0);
        return picture.m_References.GetSize() == 1 ? std::string(picture.m_References[0]->m_Text) : "no use";
    }
    static LRESULT Scope(UINT request, WPARAM wParam, const ProjectSettings* library = nullptr)
    {
        return SendToSlot(SLOT_SERIALIZER, request, wParam, reinterpret_cast<LPARAM>(library));
    }

    ProjectSettings m_library;
};

TEST_F(PictureScope220Test, PicturesAreTheLibrarysWhileItsScopeIsOpen)
{
    EXPECT_EQ(ReadFrom(), "Project");
    ASSERT_EQ(Scope(WM_SER_ENTER_LIBRARY_SCREEN, 2, &m_library), 1);
    EXPECT_EQ(ReadFrom(), "Library");
    ASSERT_EQ(Scope(WM_SER_LEAVE_LIBRARY_SCREEN, 2), 1);
    EXPECT_EQ(ReadFrom(), "Project");
    // An open with another wParam changes nothing.
    EXPECT_EQ(Scope(WM_SER_ENTER_LIBRARY_SCREEN, 1, &m_library), 0);
    EXPECT_EQ(ReadFrom(), "Project");
}

TEST_F(PictureScope220Test, AStrayCloseLeavesTheDepthAtZero)
{
    ASSERT_EQ(Scope(WM_SER_ENTER_LIBRARY_SCREEN, 2, &m_library), 1);
    ASSERT_EQ(Scope(WM_SER_LEAVE_LIBRARY_SCREEN, 2), 1);
    ASSERT_EQ(Scope(WM_SER_LEAVE_LIBRARY_SCREEN, 2), 1);
    EXPECT_EQ(ReadFrom(), "Project");
    ASSERT_EQ(Scope(WM_SER_ENTER_LIBRARY_SCREEN, 2, &m_library), 1);
    EXPECT_EQ(ReadFrom(), "Library");
}
} // namespace PictureScope220Tests
