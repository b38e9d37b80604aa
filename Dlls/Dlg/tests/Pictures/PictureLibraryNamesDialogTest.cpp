// The picture library names dialog (code 28) through the installed library's dispatcher: the names OK
// adds or refuses, Delete's questions and marks, the list handed to the picture manager however the
// dialog closes, and the installed picture manager applying what the dialog hands it.
#include <gtest/gtest.h>

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "CDialog.h"
#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureLibraryNamesIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/Values/CPictureLibraryList.h"
#include "SlotTable.h"
#include "SmallDialogsFixture.h"

namespace
{
// A library of the list; undeletable: one of its pictures lacks the deleted mark.
struct Library
{
    const char* name;
    int32_t flags;
    bool undeletable;
};

CPictureLibraryList ListOf(const std::vector<Library>& libraries)
{
    CPictureLibraryList list;
    for (const Library& l : libraries)
    {
        auto* library = new CPictureLibrary;
        library->m_LibraryName = l.name;
        library->m_LibraryFlags = l.flags;
        auto* deleted = new CPictureEntry;
        deleted->m_Flags = PictureEntryBase::kDeleted;
        library->m_Pictures.Add(TakeOwnership(deleted));
        if (l.undeletable)
            library->m_Pictures.Add(std::make_unique<CPictureEntry>());
        list.m_Libraries.Add(TakeOwnership(library));
    }
    return list;
}

std::vector<std::string> Names(const CPictureLibraryList& list)
{
    std::vector<std::string> names;
    for (INT_PTR l = 0; l < list.m_Libraries.GetSize(); ++l)
        names.emplace_back(static_cast<LPCSTR>(list.GetLibrary(l)->m_LibraryName));
    return names;
}

std::vector<std::string> Listed(HWND dialog)
{
    std::vector<std::string> names;
    const int count = static_cast<int>(::SendDlgItemMessageA(dialog, IDC_PICLIB_LIST, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i)
    {
        char text[64] = {};
        ::SendDlgItemMessageA(dialog, IDC_PICLIB_LIST, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        names.emplace_back(text);
    }
    return names;
}

void SelectAll(HWND dialog)
{
    ::SendDlgItemMessageA(dialog, IDC_PICLIB_LIST, LB_SETSEL, TRUE, -1);
}

void Press(HWND dialog, int control)
{
    ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(control, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(dialog, control)));
}

class PictureLibraryNamesDialogTest : public SmallDialogsFixture
{
protected:
    void SetUp() override
    {
        SmallDialogsFixture::SetUp();
        // The confirmation dialog answers from the queue (IDYES when it is empty) and keeps each question.
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != static_cast<WPARAM>(DLG_CONFIRMATION))
                return 0;
            m_questions.push_back(*reinterpret_cast<MonitorItemRecord*>(lParam));
            if (m_answers.empty())
                return IDYES;
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
        // The picture manager's double notes the names and flags of each list it is handed.
        m_pictures.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
            if (message != WM_PIC_STORE_LIBRARY_LIST)
                return 0;
            const auto* list = reinterpret_cast<const CPictureLibraryList*>(lParam);
            m_stored.push_back({wParam, Names(*list), {}});
            for (INT_PTR l = 0; l < list->m_Libraries.GetSize(); ++l)
                m_stored.back().flags.push_back(list->GetLibrary(l)->m_LibraryFlags);
            return 1;
        });
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
        SmallDialogsFixture::TearDown();
    }

    struct Stored
    {
        WPARAM wParam;
        std::vector<std::string> names;
        std::vector<int32_t> flags;
    };
    std::deque<int> m_answers;
    std::vector<MonitorItemRecord> m_questions;
    std::vector<Stored> m_stored;
    RecordingWindow m_pictures;
};

const std::vector<Library> kThree = {{"Pic_Lib", 0, false}, {"Pumps", 0, false}, {"Old", CPictureLibrary::kDeleted, false}};

// A name is added under the folder-name rule and once among the libraries not marked deleted; a refused
// one keeps the dialog open with the focus on the name, and Close still hands the list over.
TEST_F(PictureLibraryNamesDialogTest, OkAddsAValidNewNameAndRefusesTheOthers)
{
    const struct
    {
        const char* typed;
        int message; // 0: added
    } cases[] = {
        {"Lib_1", 0},
        {"Old", 0}, // the deleted library's name: a second library of that name
        {"\x82\xA0`~", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"Lib\x82\xA0", 0},
        {"Lib-1", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"Lib 1", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"Lib.1", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"Lib\t1", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"con", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"COM1", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"LPT9", TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER},
        {"CONSOLE", 0},
        {"Pumps", TXT_MSG_PICBROWSER_LIBRARY_NAME_TAKEN},
        {"pumps", 0},
    };
    for (const auto& c : cases)
    {
        CPictureLibraryList list = ListOf(kThree);
        m_stored.clear();
        const size_t boxes = m_boxes.Count();
        bool focused = false, stayed = false;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            DialogDriver::SetControlText(window, IDC_PICLIB_NAME, c.typed);
            Press(window, IDOK);
            stayed = list.m_Libraries.GetSize() == 3;
            focused = ::GetFocus() == ::GetDlgItem(window, IDC_PICLIB_NAME);
            if (stayed)
                Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_PICTURE_LIBRARY_NAMES, &list), IDOK) << c.typed;
        ASSERT_EQ(m_stored.size(), 1u) << c.typed << ": handed over once, however it closes";
        EXPECT_EQ(m_stored[0].wParam, 0u);
        if (c.message == 0)
        {
            EXPECT_EQ(m_boxes.Count(), boxes) << c.typed;
            ASSERT_EQ(list.m_Libraries.GetSize(), 4) << c.typed;
            EXPECT_EQ(Names(list).back(), c.typed);
            EXPECT_EQ(list.GetLibrary(3)->m_LibraryFlags, CPictureLibrary::kChanged) << c.typed;
            EXPECT_EQ(m_stored[0].names.size(), 4u) << c.typed << ": the manager is handed the new library";
            continue;
        }
        EXPECT_TRUE(stayed) << c.typed;
        EXPECT_TRUE(focused) << c.typed;
        ASSERT_EQ(m_boxes.Count(), boxes + 1) << c.typed;
        EXPECT_EQ(m_boxes.Last().text, Msg(c.message)) << c.typed;
        EXPECT_EQ(m_boxes.Last().type & MB_ICONMASK, static_cast<UINT>(MB_ICONSTOP)) << c.typed;
        EXPECT_EQ(Names(list), (std::vector<std::string>{"Pic_Lib", "Pumps", "Old"})) << c.typed;
    }
}

// Every library is listed, the deleted one too; the name takes eight characters; OK waits for a name,
// Delete for a selection, whose caret item's name goes into the edit.
TEST_F(PictureLibraryNamesDialogTest, TheListTheLimitAndWhatIsEnabled)
{
    CPictureLibraryList list = ListOf(kThree);
    std::vector<std::string> listed;
    LRESULT limit = 0;
    bool okAtStart = true, deleteAtStart = true, okWithName = false, deleteSelected = false;
    std::string caretName;
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        listed = Listed(window);
        limit = ::SendDlgItemMessageA(window, IDC_PICLIB_NAME, EM_GETLIMITTEXT, 0, 0);
        okAtStart = IsEnabled(window, IDOK);
        deleteAtStart = IsEnabled(window, IDC_PICLIB_DELETE);
        DialogDriver::SetControlText(window, IDC_PICLIB_NAME, "X");
        okWithName = IsEnabled(window, IDOK);
        ::SendDlgItemMessageA(window, IDC_PICLIB_LIST, LB_SETSEL, TRUE, 1);
        ::SendDlgItemMessageA(window, IDC_PICLIB_LIST, LB_SETCARETINDEX, 1, FALSE);
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_PICLIB_LIST, LBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(::GetDlgItem(window, IDC_PICLIB_LIST)));
        deleteSelected = IsEnabled(window, IDC_PICLIB_DELETE);
        caretName = Text(window, IDC_PICLIB_NAME);
        Press(window, IDOK);
        Click(window, IDCANCEL);
    });
    Run(DLG_PICTURE_LIBRARY_NAMES, &list);
    EXPECT_EQ(listed, (std::vector<std::string>{"Pic_Lib", "Pumps", "Old"}));
    EXPECT_EQ(limit, 8);
    EXPECT_FALSE(okAtStart);
    EXPECT_FALSE(deleteAtStart);
    EXPECT_TRUE(okWithName);
    EXPECT_TRUE(deleteSelected);
    EXPECT_EQ(caretName, "Pumps");
    EXPECT_EQ(m_boxes.Last().text, Msg(TXT_MSG_PICBROWSER_LIBRARY_NAME_TAKEN)) << "the selected name exists";
}

// Delete asks once a selected name (yes for all ends the asking), marks a library only when all its
// pictures are marked deleted, and takes the marked ones out of the list; Close hands the marks over.
TEST_F(PictureLibraryNamesDialogTest, DeleteMarksTheConfirmedLibrariesWhosePicturesMayAllGo)
{
    const std::vector<Library> four = {{"A", 0, false}, {"B", 0, false}, {"C", 0, false}, {"D", 0, true}};
    const int D = CPictureLibrary::kDeleted;
    const struct
    {
        const char* what;
        std::vector<int> answers;
        size_t questions;
        std::vector<std::string> listed;
        std::vector<int32_t> flags;
        size_t refusals;
    } cases[] = {
        {"no for B", {IDYES, IDNO, IDYES, IDNO}, 4, {"B", "D"}, {D, 0, D, 0}, 0},
        {"cancel first", {IDCANCEL}, 1, {"A", "B", "C", "D"}, {0, 0, 0, 0}, 0},
        {"cancel third", {IDYES, IDYES, IDCANCEL}, 3, {"C", "D"}, {D, D, 0, 0}, 0},
        {"yes for all", {CONFIRM_YES_TO_ALL}, 1, {"D"}, {D, D, D, 0}, 1},
        {"only D", {IDNO, IDNO, IDNO, IDYES}, 4, {"A", "B", "C", "D"}, {0, 0, 0, 0}, 1},
    };
    for (const auto& c : cases)
    {
        CPictureLibraryList list = ListOf(four);
        m_answers.assign(c.answers.begin(), c.answers.end());
        m_questions.clear();
        m_stored.clear();
        const size_t boxes = m_boxes.Count();
        std::vector<std::string> listed;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            SelectAll(window);
            Press(window, IDC_PICLIB_DELETE);
            listed = Listed(window);
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_PICTURE_LIBRARY_NAMES, &list), IDOK) << c.what;
        EXPECT_EQ(m_questions.size(), c.questions) << c.what;
        EXPECT_EQ(listed, c.listed) << c.what;
        ASSERT_EQ(m_stored.size(), 1u) << c.what;
        EXPECT_EQ(m_stored[0].flags, c.flags) << c.what << ": Close hands the marks over";
        ASSERT_EQ(m_boxes.Count(), boxes + c.refusals) << c.what;
        if (c.refusals != 0)
        {
            EXPECT_EQ(m_boxes.Last().text, "D:\n" + Msg(TXT_MSG_PICLIB_PICTURES_NOT_DELETABLE)) << c.what;
        }
    }
    ASSERT_FALSE(m_questions.empty());
    const MonitorItemRecord& question = m_questions[0];
    EXPECT_EQ(std::string(question.m_Texts[CONFIRM_TEXT_MESSAGE]), "A " + Msg(TXT_MSG_PICBROWSER_DELETE_LIBRARY_TITLE) + "?");
    EXPECT_EQ(std::string(question.m_Texts[CONFIRM_TEXT_TITLE]), Msg(TXT_MSG_PICBROWSER_DELETE_LIBRARY_TITLE));
    EXPECT_EQ(question.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL], 0u) << "several names: yes for all offered";

    // One name selected: yes for all is not offered.
    CPictureLibraryList list = ListOf(four);
    m_questions.clear();
    m_driver.Queue([&](CDialog& dialog) {
        HWND window = dialog.GetSafeHwnd();
        ::SendDlgItemMessageA(window, IDC_PICLIB_LIST, LB_SETSEL, TRUE, 2);
        Press(window, IDC_PICLIB_DELETE);
        Click(window, IDCANCEL);
    });
    Run(DLG_PICTURE_LIBRARY_NAMES, &list);
    ASSERT_EQ(m_questions.size(), 1u);
    EXPECT_EQ(m_questions[0].m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL], CONFIRM_DISABLED);
    EXPECT_EQ(list.GetLibrary(2)->m_LibraryFlags, CPictureLibrary::kDeleted);
}

// The installed picture manager takes what the dialog hands it: a library added by OK shows in its
// list, and one marked deleted before Close leaves it.
TEST_F(PictureLibraryNamesDialogTest, TheInstalledPictureManagerAppliesTheListTheDialogHandsIt)
{
    s_process->Table().RegisterSlot(SLOT_PICTURE_MANAGER, nullptr);
    // The process's own hub puts the manager's window into its slot, and takes it out again.
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    HINSTANCE manager = AfxLoadLibrary(InstalledFile("Seva\\SevaPictureManager.dll").c_str());
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(GetSlotWindow(SLOT_PICTURE_MANAGER), nullptr);
    // The manager's records must go before the manager's library does.
    {
        const auto managersList = []() {
            CPictureLibraryList list;
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(&list));
            return list;
        };
        CPictureLibraryList first = managersList();
        ASSERT_EQ(first.m_Libraries.GetSize(), 1);
        m_driver.Queue(DialogDriver::FillAndPress({{IDC_PICLIB_NAME, "Pumps"}}, IDOK));
        EXPECT_EQ(Run(DLG_PICTURE_LIBRARY_NAMES, &first), IDOK);
        CPictureLibraryList second = managersList();
        ASSERT_EQ(second.m_Libraries.GetSize(), 2);
        EXPECT_EQ(std::string(second.GetLibrary(1)->m_LibraryName), "Pumps");

        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            ::SendDlgItemMessageA(window, IDC_PICLIB_LIST, LB_SETSEL, TRUE, 1);
            Press(window, IDC_PICLIB_DELETE);
            Click(window, IDCANCEL);
        });
        EXPECT_EQ(Run(DLG_PICTURE_LIBRARY_NAMES, &second), IDOK);
        EXPECT_EQ(managersList().m_Libraries.GetSize(), 1) << "the marked library is dropped";
    }
    s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
    AfxFreeLibrary(manager);
    s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
}
} // namespace
