// The format-2.90 library screen through requests 1025, 1026 and 1058 of the Mivo 2.90 window: its
// pictures stored by their file names with the extension of their kind, the security groups' names
// after them; a load hands the pictures (a ".NMF" one of kind 12) to the picture manager and the names
// to the security component; its version reads as 2.9000.
#include "Screens290Fixture.h"

#include <string>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Goldens290.h"
#include "LibraryScreenPictures.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"

namespace LibraryScreens290Test
{
// The security component's answers: the screen's groups 3 "OPERATORS" and 9 "SERVICE" on a save, the
// names a load hands over noted.
RecordingWindow::Script Groups(CString& handedOver)
{
    return [&handedOver](UINT message, WPARAM, LPARAM lParam) -> LRESULT
    {
        auto* table = reinterpret_cast<SecurityGroupTable*>(lParam);
        if (message == WM_SEC_GET_SCREEN_GROUPS)
        {
            table->m_Slots.Add({3, "OPERATORS"});
            table->m_Slots.Add({9, "SERVICE"});
            return 1;
        }
        if (message == WM_SEC_TAKE_SCREEN_GROUPS)
            for (int i = 0; i < table->m_Slots.GetSize(); ++i)
                handedOver += CString(std::to_string(table->m_Slots[i].m_Group).c_str()) + "=" + table->m_Slots[i].m_Name + ";";
        return 1;
    };
}
} // namespace LibraryScreens290Test

using namespace LibraryScreens290Test;

TEST_F(Screens290, ALibraryScreenStoresItsPicturesWithTheirExtensionsAndItsGroupsNames)
{
    CString pictures, groups;
    m_pictures.SetScript(LibraryScreenPictures(pictures));
    m_users.SetScript(Groups(groups));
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
