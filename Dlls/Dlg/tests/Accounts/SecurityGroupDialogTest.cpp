// The security group dialog (code 106) of the installed "Seva\SevaDlg.dll" on a security record: the
// list order, choosing, adding with its checks, deleting with the usage rule and the users' group
// sets, and renaming through the group-name dialog (played here by the loader) with the add's checks.
// The choice also runs through an older library.
#include "PartSheetPageFixture.h"

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/ResourceLibrary/SevaSmallDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"

namespace SecurityGroupDialogTests
{
constexpr uint32_t kChoose = 163;
constexpr uint32_t kAddOnly = 162;
constexpr uint32_t kEdit = 167;

class SecurityGroupDialogTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
        m_boxes.SetDefaultAnswer(IDOK);
    }

    // The built-in groups, then the named ones after them; the rest of the fifteen entries free.
    static AddressListSetting Groups(uint32_t code, std::initializer_list<const char*> own, int size = 15)
    {
        AddressListSetting record;
        record.m_ListFlag5 = code;
        const char* builtIn[] = {"Admin", "Operator", "Guest"};
        for (int i = 0; i < size; ++i)
        {
            auto* group = new IndexedNameSetting;
            group->m_Index = static_cast<int16_t>(i + 1);
            if (i < 3)
                group->m_Name = builtIn[i];
            else if (i - 3 < static_cast<int>(own.size()))
                group->m_Name = own.begin()[i - 3];
            record.m_Names.Add(TakeOwnership(group));
        }
        return record;
    }
    static void AddUser(AddressListSetting& record, uint16_t groups)
    {
        auto* user = new PortAddressEntry;
        user->GroupWord() = groups;
        record.m_PortAddresses.Add(TakeOwnership(user));
    }
    static CString NameAt(AddressListSetting& record, int position)
    {
        return static_cast<IndexedNameSetting*>(record.m_Names[position])->m_Name;
    }
    static int NumberAt(AddressListSetting& record, int position)
    {
        return static_cast<IndexedNameSetting*>(record.m_Names[position])->m_Index;
    }
    int Run(AddressListSetting& record, const std::function<void(HWND dialog)>& action)
    {
        m_driver.Queue([action](CDialog& dialog) { action(dialog.GetSafeHwnd()); });
        return m_createDialog(DLG_SECURITY_GROUP, &record);
    }
    static std::vector<std::string> Items(HWND dialog)
    {
        std::vector<std::string> items;
        HWND list = ::GetDlgItem(dialog, IDC_SECGROUP_LIST);
        for (int i = 0; i < ::SendMessageA(list, LB_GETCOUNT, 0, 0); ++i)
        {
            char text[64] = {};
            ::SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    // Selects exactly the named items as the user would, with the list's notice.
    static void Select(HWND dialog, std::initializer_list<const char*> names)
    {
        HWND list = ::GetDlgItem(dialog, IDC_SECGROUP_LIST);
        ::SendMessageA(list, LB_SETSEL, FALSE, -1);
        for (const char* name : names)
        {
            const LRESULT item = ::SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(name));
            ::SendMessageA(list, LB_SETSEL, TRUE, item);
        }
        ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SECGROUP_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    }
    static void Type(HWND dialog, const char* name) { DialogDriver::SetControlText(dialog, IDC_SECGROUP_NAME, name); }
    static void Press(HWND dialog, int button) { ::SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0); }

    RecordingWindow m_loader;
};

// In each build the built-in groups keep their places, the others follow by name; code 163 chooses
// the selected one under its own title and button caption.
TEST_F(SecurityGroupDialogTest, EachBuildListsBuiltInGroupsFirstAndChoosesTheSelectedGroup)
{
    for (const char* library : {"Seva\\SevaDlg.dll", "Lobi\\LobiDlg.dll"})
    {
        UseSeriesLibrary(library);
        AddressListSetting record = Groups(kChoose, {"Zeta", "Alpha", "Mid"});
        record.m_GroupChoiceName = "Alpha";
        std::vector<std::string> items;
        std::string title, okCaption;
        bool currentSelected = false;
        EXPECT_EQ(Run(record,
                      [&](HWND dialog) {
                          items = Items(dialog);
                          title = DialogDriver::WindowText(dialog);
                          okCaption = ControlText(dialog, IDOK);
                          currentSelected = ::SendDlgItemMessageA(dialog, IDC_SECGROUP_LIST, LB_GETSEL, 3, 0) > 0;
                          Select(dialog, {"Zeta"});
                          ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                      }),
                  IDOK)
            << library;
        EXPECT_EQ(items, (std::vector<std::string>{"Admin", "Operator", "Guest", "Alpha", "Mid", "Zeta"})) << library;
        EXPECT_TRUE(currentSelected) << library << ": the current group is selected";
        EXPECT_EQ(title, UiTextOf(TXT_UI_SECGROUP_TITLE)) << library;
        EXPECT_EQ(okCaption, UiTextOf(TXT_UI_SECGROUP_CHOOSE)) << library;
        EXPECT_EQ(std::string(record.m_GroupChoiceName), "Zeta") << library;
        EXPECT_EQ(record.m_GroupChoiceNumber, 4u) << library;
    }
}

// A name is trimmed; spaces alone add nothing; the none text, the reserved words and a taken name are
// refused; a new group takes the first free entry and its number.
TEST_F(SecurityGroupDialogTest, AddChecksTheNameAndTakesTheFirstFreeEntry)
{
    AddressListSetting record = Groups(kAddOnly, {"Alpha", "", "Beta"});
    bool renameShown = true, deleteShown = true;
    std::vector<std::string> refusals;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      renameShown = Shown(dialog, IDC_SECGROUP_RENAME);
                      deleteShown = Shown(dialog, IDC_SECGROUP_DELETE);
                      for (const char* name : {"None", "\x82\xC8\x82\xB5", "\xCE\xDE", " Beta "})
                      {
                          Type(dialog, name);
                          Press(dialog, IDC_SECGROUP_ADD);
                          refusals.push_back(m_boxes.Count() > 0 ? m_boxes.Last().text : "");
                      }
                      Type(dialog, UiTextOf(TXT_UI_NO_USER_GROUP).c_str());
                      Press(dialog, IDC_SECGROUP_ADD);
                      refusals.push_back(m_boxes.Last().text);
                      Type(dialog, "   ");
                      Press(dialog, IDC_SECGROUP_ADD);
                      Type(dialog, "  Night  ");
                      Press(dialog, IDC_SECGROUP_ADD);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_FALSE(renameShown);
    EXPECT_FALSE(deleteShown);
    const std::string reserved = MessageTextOf(TXT_MSG_SECGROUP_NAME_RESERVED);
    EXPECT_EQ(refusals, (std::vector<std::string>{reserved, reserved, reserved,
                                                  MessageTextOf(TXT_MSG_SECGROUP_NAME_TAKEN), reserved}));
    EXPECT_EQ(m_boxes.Count(), 5u) << "spaces alone show nothing";
    EXPECT_EQ(std::string(NameAt(record, 4)), "Night");
    EXPECT_EQ(NumberAt(record, 4), 5);
    EXPECT_EQ(std::string(NameAt(record, 6)), "") << "nothing else was added";
}

// With fifteen groups Add is off until one is deleted; a damaged list of five entries takes new
// groups after its end.
TEST_F(SecurityGroupDialogTest, AFullListRefusesAddsAndAShortListGrows)
{
    AddressListSetting full = Groups(kEdit, {"G4", "G5", "G6", "G7", "G8", "G9", "G10", "G11", "G12", "G13", "G14", "G15"});
    bool addWhenFull = true, addAfterDelete = false;
    EXPECT_EQ(Run(full,
                  [&](HWND dialog) {
                      Type(dialog, "New");
                      addWhenFull = Enabled(dialog, IDC_SECGROUP_ADD);
                      Select(dialog, {"G9"});
                      Press(dialog, IDC_SECGROUP_DELETE);
                      addAfterDelete = Enabled(dialog, IDC_SECGROUP_ADD);
                      Press(dialog, IDC_SECGROUP_ADD);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_FALSE(addWhenFull);
    EXPECT_TRUE(addAfterDelete);
    EXPECT_EQ(std::string(NameAt(full, 8)), "New");

    AddressListSetting shortList = Groups(kAddOnly, {"Alpha", "Beta"}, 5);
    EXPECT_EQ(Run(shortList,
                  [&](HWND dialog) {
                      Type(dialog, "Gamma");
                      Press(dialog, IDC_SECGROUP_ADD);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    ASSERT_EQ(shortList.m_Names.GetSize(), 6);
    EXPECT_EQ(std::string(NameAt(shortList, 5)), "Gamma");
    EXPECT_EQ(NumberAt(shortList, 5), 6);
}

// Only groups of one's own are deleted; a group in use stays with message 525 after its name; every
// deleted group leaves the users' group sets, so a new group of the freed number has no members.
TEST_F(SecurityGroupDialogTest, DeleteKeepsGroupsInUseAndClearsTheUsersBits)
{
    AddressListSetting record = Groups(kEdit, {"Alpha", "Beta", "Gamma"});
    AddUser(record, (1u << 4) | (1u << 1)); // in Alpha (4) and Admin (1)
    auto* used = new TextArraysRecord;
    used->m_GroupNumber = 5; // Beta is used by a screen
    used->m_References.Add(7);
    record.m_TextArrays.Add(TakeOwnership(used));
    auto* unused = new TextArraysRecord;
    unused->m_GroupNumber = 6; // Gamma has an entry, but no use
    unused->m_Texts.Add("left over");
    record.m_TextArrays.Add(TakeOwnership(unused));
    bool deleteForBuiltIns = true;
    std::vector<std::string> items;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      Select(dialog, {"Admin", "Guest"});
                      deleteForBuiltIns = Enabled(dialog, IDC_SECGROUP_DELETE);
                      Select(dialog, {"Admin", "Alpha", "Beta", "Gamma"});
                      Press(dialog, IDC_SECGROUP_DELETE);
                      items = Items(dialog);
                      Type(dialog, "Delta");
                      Press(dialog, IDC_SECGROUP_ADD);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_FALSE(deleteForBuiltIns);
    EXPECT_EQ(items, (std::vector<std::string>{"Admin", "Operator", "Guest", "Beta"}));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Beta is in use and is kept.");
    EXPECT_EQ(std::string(NameAt(record, 3)), "Delta") << "the freed number 4 is taken again";
    auto* user = static_cast<PortAddressEntry*>(record.m_PortAddresses[0]);
    EXPECT_EQ(user->GroupWord(), 1u << 1) << "the user is in Admin only, not in the new Delta";
    EXPECT_EQ(unused->m_Texts.GetSize(), 0);
    EXPECT_EQ(used->m_References.GetSize(), 1);
}

// A rename runs the group-name dialog on a copy naming the group's position, and takes the new name
// only when an add would: a taken or a reserved name leaves the group as it was.
TEST_F(SecurityGroupDialogTest, RenameRunsTheNameDialogAndChecksLikeAnAdd)
{
    AddressListSetting record = Groups(kEdit, {"Alpha", "Beta"});
    std::vector<std::string> answers = {"Beta", "None", " Omega "};
    std::vector<int32_t> positions;
    m_loader.SetScript([&](UINT message, WPARAM code, LPARAM lParam) -> LRESULT {
        if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_SECURITY_GROUP_NAME || answers.empty())
            return 0;
        auto* copy = reinterpret_cast<AddressListSetting*>(lParam);
        positions.push_back(copy->m_CurrentGroupIndex);
        static_cast<IndexedNameSetting*>(copy->m_Names[copy->m_CurrentGroupIndex])->m_Name = answers.front().c_str();
        answers.erase(answers.begin());
        return IDOK;
    });
    bool renameForBuiltIn = true;
    std::vector<std::string> items;
    EXPECT_EQ(Run(record,
                  [&](HWND dialog) {
                      Select(dialog, {"Operator"});
                      renameForBuiltIn = Enabled(dialog, IDC_SECGROUP_RENAME);
                      for (int i = 0; i < 3; ++i)
                      {
                          Select(dialog, {"Alpha"});
                          Press(dialog, IDC_SECGROUP_RENAME);
                      }
                      items = Items(dialog);
                      ::PostMessageA(dialog, WM_COMMAND, IDOK, 0);
                  }),
              IDOK);
    EXPECT_FALSE(renameForBuiltIn);
    EXPECT_EQ(positions, (std::vector<int32_t>{3, 3, 3}));
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, MessageTextOf(TXT_MSG_SECGROUP_NAME_TAKEN));
    EXPECT_EQ(m_boxes.Boxes()[1].text, MessageTextOf(TXT_MSG_SECGROUP_NAME_RESERVED));
    EXPECT_EQ(std::string(NameAt(record, 3)), "Omega");
    EXPECT_EQ(items, (std::vector<std::string>{"Admin", "Operator", "Guest", "Beta", "Omega"}));
}
} // namespace SecurityGroupDialogTests
