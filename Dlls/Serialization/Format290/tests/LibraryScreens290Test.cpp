// The format-2.90 library screen through requests 1025, 1026 and 1058 of the Mivo 2.90 window: its
// pictures stored by their file names with the extension of their kind, the security groups' names
// after them; a load hands the pictures (a ".NMF" one of kind 12) to the picture manager and the names
// to the security component; its version reads as 2.9000.
#include "Screens290Fixture.h"

#include <string>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Goldens290.h"
#include "LibraryScreenGroups.h"
#include "LibraryScreenPictures.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

TEST_F(Screens290, ALibraryScreenStoresItsPicturesWithTheirExtensionsAndItsGroupsNames)
{
    CString pictures, groups;
    m_pictures.SetScript(LibraryScreenPictures(pictures));
    m_users.SetScript(LibraryScreenGroups(groups));
    ScreenFileRequest request;
    Prepare(request, 2, "library.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    const std::string golden =
        golden290::LibraryScreen({{3, "P1.SBP"}, {7, "VALVE.NMF"}}, {{3, "OPERATORS"}, {9, "SERVICE"}});
    EXPECT_EQ(TempFolder::Read(m_folder.File("library.scr")), golden);

    ScreenFileRequest loaded;
    PrepareStored(loaded, 2, "library-golden.scr", golden);
    FillLibrary(loaded);
    ASSERT_EQ(Load(&loaded), 1);
    EXPECT_STREQ(pictures, "3=P1/0;7=VALVE/12;");
    EXPECT_STREQ(groups, "3=OPERATORS;9=SERVICE;");
    EXPECT_EQ(SaveAgain(loaded, "library-again.scr"), golden);

    CString version;
    const auto text = reinterpret_cast<WPARAM>(&version);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_CHECK_LIBRARY_SCREEN_VERSION, text, reinterpret_cast<LPARAM>(&loaded)),
              1);
    EXPECT_STREQ(version, "2.9000");
}

TEST_F(Screens290, AnEmptyLibraryScreenKeepsAnEmptyGroupTable)
{
    ScreenFileRequest request;
    Prepare(request, 2, "library.scr");
    FillLibrary(request);
    ASSERT_EQ(Save(&request), 1) << (m_boxes.Count() ? m_boxes.Last().text : "");
    EXPECT_EQ(TempFolder::Read(m_folder.File("library.scr")), golden290::LibraryScreen());
}
