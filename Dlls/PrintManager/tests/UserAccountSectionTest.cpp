/*
 * Checks how user accounts and groups are printed: which rows appear, how passwords are masked and
 * how an account's bit word turns into group names. Each test fills one address list through the
 * two Add helpers, sets its flags and values, and lets the section print into the recording
 * device, whose journal is then compared with the expected rows. Tests that print several times
 * clear the journal before each run. The masking, ordering and group-text functions are also
 * called directly, without printing.
 */
#include <gtest/gtest.h>

#include <mbctype.h>

#include "CUserAccountSection.h"
#include "Records/Project/AddressListSetting.h"
#include "SettingsBlockFixture.h"

namespace
{
using CallList = std::vector<std::string>;

// Holds the list and the section under test. The order of AddGroup calls matters, because an
// account's bits refer to groups by position.
class UserAccountSectionTest : public SettingsBlockFixture
{
protected:
    void AddGroup(const char* name)
    {
        auto* group = new IndexedNameSetting;
        group->m_Name = name;
        // The list takes over the new object, so the test never deletes it.
        m_accounts.m_Names.Add(TakeOwnership(group));
    }
    void AddAccount(int16_t number, const char* name, const char* password, uint16_t groups)
    {
        auto* account = new PortAddressEntry;
        account->Number() = number;
        account->Name() = name;
        account->Password() = password;
        account->GroupWord() = groups;
        m_accounts.m_PortAddresses.Add(TakeOwnership(account));
    }

    AddressListSetting m_accounts;
    CUserAccountSection m_section;
};

TEST_F(UserAccountSectionTest, AccountsPrintMaskedPasswordsAndTheirGroups)
{
    for (const char* name : {"Operators", "Service", "Admins"})
        AddGroup(name);
    m_accounts.m_AccountsEnabled = 1; // a list of accounts
    // Bit n selects the nth group added, counting from 1: 0x0002 gives "Operators" and 0x0008
    // gives "Admins", while bit 2 for "Service" stays clear.
    AddAccount(1, "Ann", "abc", 0x0002 | 0x0008);
    AddAccount(7, "Bob", "", 0x0001); // bit 0 selects no group
    m_accounts.m_ListValue1 = 7;          // default user
    // Set although the login number is off, to show that the flag wins: row 12009 prints text 101
    // and not the number.
    m_accounts.m_ListValue2 = 3;          // login option number
    m_accounts.m_ListAddress2 = 30; // logout address
    m_accounts.m_ListAddress1 = 31; // login address
    m_accounts.m_ListFlag1 = 1;     // login address on
    m_accounts.m_ListFlag2 = 0;          // login number off
    m_accounts.m_ListFlag3 = 1;          // logout address on
    m_accounts.m_ListFlag4 = 1;          // automatic logout
    m_section.PrintUserAccountBlock(m_accounts);
    EXPECT_TRUE(CallsAre(Block(12000), {Row(12007, T(100), 0), Row(12001, "1", 0), Row(12002, "Ann", 1),
                                        Row(12003, "***", 1), Row(12004, "Operators, Admins", 1),
                                        Row(12001, "7", 0), Row(12002, "Bob", 1), Row(12003, "", 1),
                                        Row(12004, "", 1), Row(12013, "Bob", 0), Row(12008, A(31), 0),
                                        Row(12009, T(101), 0), Row(12010, A(30), 0), Row(12011, T(100), 0)}));
    // Checked apart from the block comparison above, whose expected rows do not include the
    // closing rule.
    EXPECT_EQ(RecordingOutputDevice::Journal().back(), "DrawRule(1)");
}

TEST_F(UserAccountSectionTest, TheDefaultUserAndTheLoginNumberRows)
{
    m_accounts.m_AccountsEnabled = 1;
    AddAccount(2, "Ann", "x", 0);
    m_accounts.m_ListFlag2 = 1;
    // The value is printed as a signed 16-bit number, so 0xFFFF comes out as "Option -1".
    m_accounts.m_ListValue2 = 0xFFFF;
    UseText(12012, "Option %d");
    // User 0 prints text 25, number 2 finds Ann by account number rather than by position, and 5
    // matches no account and leaves the value empty.
    struct Case
    {
        int16_t defaultUser;
        const char* shown;
    } cases[] = {{0, "T25"}, {2, "Ann"}, {5, ""}};
    for (const Case& c : cases)
    {
        m_accounts.m_ListValue1 = c.defaultUser;
        ClearJournal();
        m_section.PrintUserAccountBlock(m_accounts);
        EXPECT_TRUE(Printed(Row(12013, c.shown, 0))) << c.defaultUser;
        EXPECT_TRUE(Printed(Row(12009, "Option -1", 0)));
    }
}

TEST_F(UserAccountSectionTest, WithSecurityOffOnlyTheFirstAccountShowsAndNoGroups)
{
    AddAccount(1, "Ann", "secret", 0x0002);
    AddAccount(2, "Bob", "pw", 0);
    m_accounts.m_ListFlag5 = 1; // the user manager's request mode: no window sets it
    // Only the value 1 counts as a list of accounts; 2 must print the same as 0. In both cases the
    // account number and group rows are missing too.
    for (uint32_t security : {0u, 2u})
    {
        m_accounts.m_AccountsEnabled = security;
        ClearJournal();
        m_section.PrintUserAccountBlock(m_accounts);
        EXPECT_TRUE(
            CallsAre(Block(12000), {Row(12007, T(101), 0), Row(12002, "Ann", 1), Row(12003, "******", 1)}));
        ClearJournal();
        m_section.PrintGroupBlock(m_accounts);
        EXPECT_TRUE(RecordingOutputDevice::Journal().empty()) << security;
    }
}

TEST_F(UserAccountSectionTest, PasswordsAreMaskedCharacterByCharacter)
{
    // In code page 932 the bytes 82 A0 form one character, so four bytes give three asterisks. A
    // lead byte with nothing after it still counts as one. The literal is split because a
    // following b would be read as part of the hex escape.
    struct Case
    {
        const char* password;
        const char* masked;
    } cases[] = {{"", ""},
                 {"abc", "***"},
                 {"a\x82\xa0"
                  "b",
                  "***"},
                 {"\x82", "*"}};
    _setmbcp(932);
    for (const Case& c : cases)
        EXPECT_EQ(std::string(CUserAccountSection::MaskedPassword(c.password)), c.masked) << c.password;
    // The code page is process-wide, so it is set back for later tests. The loop uses EXPECT,
    // which does not return early, so this line is reached even when a case fails.
    _setmbcp(_MB_CP_ANSI);
}

TEST_F(UserAccountSectionTest, GroupsAfterTheFirstThreeAreSortedAroundEmptyNames)
{
    // C, B and A keep their places. Of the rest, Z, D and Y are sorted into positions 3, 4 and 6
    // as D, Y and Z, while the empty name stays at 5 and is not printed.
    for (const char* name : {"C", "B", "A", "Z", "D", "", "Y"})
        AddGroup(name);
    m_accounts.m_AccountsEnabled = 1;
    m_section.PrintGroupBlock(m_accounts);
    EXPECT_TRUE(CallsAre(Block(13000), {Row(13001, "C", 0), Row(13001, "B", 0), Row(13001, "A", 0),
                                        Row(13001, "D", 0), Row(13001, "Y", 0), Row(13001, "Z", 0)}));
    const std::vector<CString> order = CUserAccountSection::GroupNamesInPrintOrder(m_accounts);
    ASSERT_EQ(order.size(), 7u);
    EXPECT_TRUE(order[5].IsEmpty()) << "the empty name keeps its place";
}

TEST_F(UserAccountSectionTest, GroupsWithoutAMaskBitAreNeverListed)
{
    // The group word has 16 bits and bit 0 selects nothing, which leaves bits 1 to 15 for G0 to
    // G14. G15 and G16 have no bit, even with 0xFFFF.
    for (int i = 0; i < 17; ++i)
        AddGroup(("G" + std::to_string(i)).c_str());
    AddAccount(1, "Ann", "", 0xFFFF);
    const CString names = CUserAccountSection::GroupNamesText(m_accounts, 0);
    EXPECT_NE(names.Find("G14"), -1);
    EXPECT_EQ(names.Find("G15"), -1);
}
} // namespace
