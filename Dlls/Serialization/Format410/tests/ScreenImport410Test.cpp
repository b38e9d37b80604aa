// The screen import of format 4.10: a folder's popup and base screen files, and one template screen,
// loaded by the 4.10 screen documents and stored by the current-format serializer in its slot; a file
// that does not load is neither stored nor listed, and the import answers the failure.
#include "ScreenDocuments410Fixture.h"

#include <vector>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "SlotTable.h"

namespace
{
// One save request as the double in the current serializer's slot received it.
struct StoredScreen
{
    std::string path;
    int32_t kind;
    int32_t number;
    int32_t width, height; // as the 4.10 file gave them
};

class ScreenImport410Test : public ScreenDocuments410
{
protected:
    ScreenImport410Test()
    {
        // Returning true means that answer holds the reply; false leaves the message to the
        // services double. The captured this is valid as long as the fixture lives.
        m_services.m_moreDatabaseAnswers = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            auto* text = reinterpret_cast<CString*>(lParam);
            if (message == WM_PDB_GET_SCREEN_EXTENSION)
                *text = "scr";
            else if (message == WM_PDB_GET_KIND_TEXT)
                *text = wParam == 1 ? "P" : "B";
            else if (message == WM_PDB_GET_TEMPLATE_FOLDER)
                *text = m_templates.Path().c_str();
            else
                return false;
            answer = 1;
            return true;
        };
        // Numbers for pending screens are handed out upwards from 7. Names reported as added are
        // collected in the order of the list, which the order check of the folder import depends
        // on.
        m_services.m_moreProjectAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message == WM_PM_GET_PROJECT_FOLDER)
                *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
            else if (message == WM_PM_POP_PENDING_SCREEN)
                *reinterpret_cast<int32_t*>(lParam) = m_nextGroup++;
            else if (message == WM_PM_ADD_SCREENS)
            {
                const auto& screens = *reinterpret_cast<const CScreenIndexRecord*>(lParam);
                for (int i = 0; i < screens.GetCount(); ++i)
                    m_listed.push_back(static_cast<LPCSTR>(screens.GetScreen(i)->m_FileName));
            }
            else
                return false;
            answer = 1;
            return true;
        };
        m_current.SetScript(
            [this](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                // The request is read only once the message is known to be a save. Other messages
                // get 0, so a load sent here by mistake would fail as well as being counted.
                const auto& screen = *reinterpret_cast<const ScreenFileRequest*>(lParam);
                if (message != WM_SER_SAVE_SCREEN)
                    return 0;
                // The values are copied because the request belongs to the sender and need not
                // outlive the call.
                m_stored.push_back({static_cast<LPCSTR>(screen.m_FilePath), screen.m_ScreenKind, screen.m_ScreenNumber,
                                    screen.m_Width, screen.m_Height});
                return 1;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, m_current.Handle());
    }
    // The body runs before the members are destroyed, so the slot is emptied while m_current still
    // has its window.
    ~ScreenImport410Test() override { m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr); }

    TempFolder m_source, m_templates, m_project;
    RecordingWindow m_current;
    int32_t m_nextGroup = 7;
    std::vector<std::string> m_listed;
    std::vector<StoredScreen> m_stored;
};

TEST_F(ScreenImport410Test, AFoldersScreensAreLoadedHereStoredInTheCurrentFormatAndListedPopupsFirst)
{
    // The base screen is written first and its name also sorts before the popup's. Finding the
    // popup first below therefore shows an order by kind, not by name or by time of writing.
    m_source.Write("B0003.scr", golden410::BaseScreen());
    m_source.Write("P0002.scr", golden410::PopupScreen(0x1F));
    // Has the right extension and prefix, so it is picked up as a base screen and fails only when
    // it is loaded.
    m_source.Write("B0009.scr", "not a screen");
    CString folder = m_source.Path().c_str(); // ends in a backslash: no second one in the paths
    // The answer is 0 because one of the three files fails, yet the other two are still stored and
    // listed: a failure does not end the import.
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_SCREEN_FILES, 0, reinterpret_cast<LPARAM>(&folder)), 0);

    // The 4.10 window reads the files itself and passes on filled requests; the current serializer
    // is asked to store, not to load.
    EXPECT_EQ(m_current.Count(WM_SER_LOAD_SCREEN), 0);
    ASSERT_EQ(m_stored.size(), 2u);
    // Each screen is stored under the path it was read from. Comparing the whole path also shows
    // that no backslash was doubled.
    EXPECT_EQ(m_stored[0].path, m_source.File("P0002.scr"));
    EXPECT_EQ(m_stored[0].kind, 1);
    EXPECT_EQ(m_stored[0].number, 2);
    EXPECT_EQ(m_stored[0].width, 200);
    EXPECT_EQ(m_stored[1].path, m_source.File("B0003.scr"));
    EXPECT_EQ(m_stored[1].kind, 0);
    EXPECT_EQ(m_stored[1].number, 3);
    EXPECT_EQ(m_stored[1].height, 240);
    // The list carries bare file names without the folder, and B0009.scr is missing from it.
    EXPECT_EQ(m_listed, (std::vector<std::string>{"P0002.scr", "B0003.scr"}));
}

TEST_F(ScreenImport410Test, ATemplateScreenIsCopiedIntoTheProjectAndStoredThere)
{
    // Written to the template folder alone, so a stored path inside the project can come only from
    // the import.
    m_templates.Write("B0003.scr", golden410::BaseScreen());
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    CString name = "B0003.scr";
    ASSERT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&screen),
                         reinterpret_cast<LPARAM>(&name)),
              1);
    ASSERT_EQ(m_stored.size(), 1u);
    EXPECT_EQ(m_stored[0].path, m_project.File("B0003.scr"));
    // Number and width come out of the golden bytes; the request sent in had only its kind set.
    EXPECT_EQ(m_stored[0].number, 3);
    EXPECT_EQ(m_stored[0].width, 320);
    EXPECT_EQ(m_current.Count(WM_SER_LOAD_SCREEN), 0);
}

TEST_F(ScreenImport410Test, ATemplateThatDoesNotLoadIsNotStoredAndTheProjectKeepsItsFile)
{
    m_templates.Write("B0012.scr", "not a screen");
    // The project already has a file of this name. Its text must survive, which shows that a
    // template has to load before anything in the project is replaced.
    const std::string kept = m_project.Write("B0012.scr", "the project's own");
    ScreenFileRequest screen;
    CString name = "B0012.scr";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&screen),
                         reinterpret_cast<LPARAM>(&name)),
              0);
    EXPECT_TRUE(m_stored.empty());
    EXPECT_EQ(TempFolder::Read(kept), "the project's own");

    // Neither folder has this file, and the answer is the same 0 as for a template that cannot be
    // read.
    CString missing = "B0013.scr";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&screen),
                         reinterpret_cast<LPARAM>(&missing)),
              0);
}

// Both installed serializers: the 4.10 one loads the template, the current-format one stores it and
// opens it again.
class InstalledScreenImport410Test : public ::testing::Test
{
protected:
    InstalledScreenImport410Test()
    {
        // The services report 4.10 as the format version, as in the fixture with the window built
        // in the test.
        m_services.m_formatVersion = 4.10f;
        // The kind text is "B" whatever kind is asked for, which is enough here because the test
        // uses a base screen alone.
        m_services.m_moreDatabaseAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            auto* text = reinterpret_cast<CString*>(lParam);
            if (message == WM_PDB_GET_SCREEN_EXTENSION)
                *text = "scr";
            else if (message == WM_PDB_GET_KIND_TEXT)
                *text = "B";
            else if (message == WM_PDB_GET_TEMPLATE_FOLDER)
                *text = m_templates.Path().c_str();
            else
                return false;
            answer = 1;
            return true;
        };
        m_services.m_moreProjectAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PM_GET_PROJECT_FOLDER)
                return false;
            *reinterpret_cast<CString*>(lParam) = m_project.Path().c_str();
            answer = 1;
            return true;
        };
        m_pictures.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                             { return message == WM_PIC_SCREEN_SAVED || message == WM_PIC_TAKE_SCREEN_PICTURES; });
        m_users.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                          { return message == WM_UM_SCREEN_SAVED || message == WM_SEC_TAKE_SCREEN_GROUPS; });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        // The libraries register their windows with the process's hub; the hub double answers the rest.
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_process.HubWindow());
        // Loading a library runs its start-up code, which looks up the hub in the slot table. The
        // hub slot therefore has to be set before these two lines and is switched back to the
        // double after them.
        m_current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
        m_version410 = AfxLoadLibrary(InstalledFile("Rask\\RaskSerialization_410.dll").c_str());
        m_services.m_process.Table().RegisterSlot(SLOT_HUB, m_services.m_hub.Handle());
    }
    ~InstalledScreenImport410Test() override
    {
        // The libraries are released in the reverse order of loading, while the doubles and their
        // slots still exist. A handle is null if its library did not load, and then there is
        // nothing to free.
        if (m_version410 != nullptr)
            AfxFreeLibrary(m_version410);
        if (m_current != nullptr)
            AfxFreeLibrary(m_current);
        for (int slot : {SLOT_PICTURE_MANAGER, SLOT_USER_MANAGER})
            m_services.m_process.Table().RegisterSlot(slot, nullptr);
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures, m_users;
    TempFolder m_templates, m_project;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_current = nullptr;
    HINSTANCE m_version410 = nullptr;
};

TEST_F(InstalledScreenImport410Test, ATakenOverTemplateOpensInTheCurrentSerializer)
{
    // These three checks end the test early if a library or its window is absent; otherwise the
    // sends below would fail without showing the cause.
    ASSERT_NE(m_current, nullptr);
    ASSERT_NE(m_version410, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_CURRENT_SERIALIZER), nullptr);
    m_templates.Write("B0003.scr", golden410::BaseScreen());
    ScreenFileRequest screen;
    screen.m_ScreenKind = 0;
    CString name = "B0003.scr";
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&screen),
                         reinterpret_cast<LPARAM>(&name)),
              1);
    // Stored again by the current serializer (the answer 1 says it stored it): an empty base screen
    // keeps the same bytes in both formats.
    EXPECT_EQ(TempFolder::Read(m_project.File("B0003.scr")), golden410::BaseScreen());

    ScreenFileRequest reopened;
    reopened.m_ScreenKind = 0;
    reopened.m_FilePath = m_project.File("B0003.scr").c_str();
    // A request that is loaded directly needs the layout of its two object sections set by the
    // caller, the same one that Prepare uses in the other fixture.
    reopened.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    // Sent to the slot of the current serializer, so the stored file is read by the other library
    // than the one that read the template.
    EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&reopened)), 1);
    EXPECT_EQ(reopened.m_ScreenNumber, 3);
    EXPECT_EQ(reopened.m_Width, 320);
    EXPECT_EQ(reopened.m_Height, 240);
    // Wrapped in a CString so that the text is compared and not a pointer.
    EXPECT_EQ(CString(reopened.ScreenName()), "MAIN");
}
} // namespace
