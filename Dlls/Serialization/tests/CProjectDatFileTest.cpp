// The binary project file as the worker writes and reads it: the default image built from the
// layout tables, the user accounts in stored order with their texts cut to the fields, the version
// text of the header, and short, missing or unwritable files that answer 0 and leave the old file.
#include <gtest/gtest.h>

#include <windows.h>

#include "ExpectedBytes.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/AddressListSetting.h"
#include "TempFolder.h"

namespace
{
// An address at its defaults fills 8 bytes: four single bytes, the third of them 255, then a zero
// 32-bit word.
ExpectedBytes& DefaultAddress(ExpectedBytes& bytes)
{
    return bytes.U8(0).U8(0).U8(255).U8(0).U32(0);
}
// The count becomes the length of the std::string, so the zero bytes are kept where a C string
// would end at the first one.
ExpectedBytes& Zeros(ExpectedBytes& bytes, int count)
{
    return bytes.Raw(std::string(count, '\0'));
}

// Every block up to the entry list, at its table defaults, for a file of the given length.
ExpectedBytes DefaultHead(uint16_t fileLength, int32_t entryListLength, uint8_t accountCount)
{
    // The blocks ahead of the entry list come to 556 bytes: 24 for the header, 276 for the blocks
    // up to the table and 256 for the table. Changing a width here moves the offsets behind it,
    // among them those at which a later test cuts the file.
    ExpectedBytes b;
    b.U16(fileLength).U16(0).U8(0).U8(0).U8(0).U8(3).U32(0).U32(0).U8(56);
    Zeros(b, 7);
    b.I16(0).I16(0).I16(0).U8(1).U8(1).I16(1).U8(1).U8(0); // system block 1
    DefaultAddress(b);
    b.U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).I16(0).U32(0);
    DefaultAddress(b);                                                         // address A1
    b.I16(0).U8(0).U8(0).U8(0).U8(0).I16(0).U8(0).U8(0).U8(0).U8(0);           // system block 2
    b.U8(1).U8(0).I16(0);                                                      // option pair
    DefaultAddress(b);                                                         // address A2
    b.U8(0).U8(0).U8(0).U8(0).U8(0).U8(1).U8(0).U8(0).U8(0).U8(0).U8(0).U8(0); // system block 3
    DefaultAddress(b).I16(0).I16(0);
    b.U8(0).U8(255).U8(255).U8(255); // system block 4
    DefaultAddress(b);
    Zeros(b, 8).U8(1).U8(0).I16(1).I16(0).I16(0);
    Zeros(b, 52 + 44 + 44).U32(0); // texts
    b.U8(0).U8(0).U8(0).U8(0);     // message format
    DefaultAddress(b);
    b.U16(16).U16(0);
    // Sixteen rows of 16 bytes each: two 16-bit words, 8 zeros, the bytes 255 and 0, and one more
    // word.
    for (int i = 0; i < 16; ++i)
        Zeros(b.I16(0).I16(0), 8).U8(255).U8(0).I16(0);
    // The length includes its own four bytes and runs to the end of the group names: 8 for this
    // row, 16 for the two addresses and 16 * 16 for the names make 280. Each account adds 28.
    b.I32(entryListLength).U8(0).U8(accountCount).U8(1).U8(5);
    DefaultAddress(DefaultAddress(b));
    return b;
}

// The final block counts its own length field too: 4 + 2 + 2 + 4 + 4 + 32 = 48.
ExpectedBytes& DefaultTail(ExpectedBytes& b)
{
    b.I32(48).U8(0).U8(0).U16(0);
    return Zeros(Zeros(b.U8(0), 3).I16(1).I16(10), 32);
}

// Pads with zeros up to the field. A text as long as the field would leave no room for a closing
// zero, so callers pass texts at least one byte shorter.
std::string Text(const std::string& text, size_t field)
{
    std::string bytes = text;
    bytes.resize(field, '\0');
    return bytes;
}

// The account comes back as a bare pointer; the tests wrap it in TakeOwnership before a list gets
// it. Bit n of the group word stands for group n, so 0x000A means groups 1 and 3.
PortAddressEntry* Account(const char* name, int16_t number, uint16_t groups, const char* password)
{
    auto* account = new PortAddressEntry();
    account->Name() = name;
    account->Number() = number;
    account->GroupWord() = groups;
    account->Password() = password;
    return account;
}

// The index is not set here: StoreAccounts places the names by their order in the list.
IndexedNameSetting* GroupName(const char* text)
{
    auto* name = new IndexedNameSetting();
    name->m_Name = text;
    return name;
}

class ProjectDatFileTest : public ::testing::Test
{
protected:
    CString Path(const char* name) const { return m_folder.File(name).c_str(); }
    // googletest makes a new fixture object for each test, so tests that use the same file name do
    // not share a TempFolder object.
    TempFolder m_folder;
};

TEST_F(ProjectDatFileTest, DefaultFileIsTheTableDefaultsAndReadsBackToTheSameBytes)
{
    ExpectedBytes expected = DefaultHead(884, 280, 0);
    Zeros(expected, 16 * 16);
    DefaultTail(expected);
    // Checks the hand-built image first, so that a slip in the helpers shows here and not as a
    // difference in the worker's file.
    ASSERT_EQ(884u, expected.Bytes().size());

    CProjectDatFile worker;
    ASSERT_EQ(1, worker.WriteFile(Path("P.prj")));
    EXPECT_EQ(884, worker.m_fileSize);
    EXPECT_TRUE(TempFolder::Read(m_folder.File("P.prj")) == expected.Bytes());

    CProjectDatFile reader;
    ASSERT_EQ(1, reader.ReadFile(Path("P.prj")));
    EXPECT_EQ(0u, reader.m_accounts.size());
    // Writing from the reader shows that each block was taken in: a value lost while reading would
    // change the second file.
    ASSERT_EQ(1, reader.WriteFile(Path("Q.prj")));
    EXPECT_TRUE(TempFolder::Read(m_folder.File("Q.prj")) == expected.Bytes());
}

TEST_F(ProjectDatFileTest, AccountsAreStoredGroupLeadersFirstWithTextsCutToTheirFields)
{
    AddressListSetting list;
    list.m_PortAddresses.Add(TakeOwnership(Account("plain", 3, 0x0000, "1234")));
    list.m_PortAddresses.Add(TakeOwnership(Account("second", 1, 0x0004, "abcd")));
    // Comes before "thirdgroup" in the list and so leads group 1, which both belong to.
    // "thirdgroup" is left to lead group 3.
    list.m_PortAddresses.Add(TakeOwnership(Account("firstgrp", 2, 0x0002, "0123456789ABCDEFGH")));
    list.m_PortAddresses.Add(TakeOwnership(Account("thirdgroup", 4, 0x000A, "")));
    list.m_Names.Add(TakeOwnership(GroupName("Operators")));
    list.m_Names.Add(TakeOwnership(GroupName("Maintenance staff")));

    CProjectDatFile worker;
    ASSERT_TRUE(worker.StoreAccounts(list, "Administrators"));
    ASSERT_EQ(1, worker.WriteFile(Path("P.prj")));

    // the first members of groups 1, 2 and 3, then the rest in list order
    ExpectedBytes expected = DefaultHead(884 + 4 * 28, 280 + 4 * 28, 4);
    // A record is 9 bytes of name, 1 of number, 2 of groups and 16 of password, 28 in all. The
    // last byte of each text field stays zero, so 8 and 15 characters fit.
    expected.Raw(Text("firstgrp", 9)).U8(2).I16(0x0002).Raw(Text("0123456789ABCDE", 16));
    expected.Raw(Text("second", 9)).U8(1).I16(0x0004).Raw(Text("abcd", 16));
    expected.Raw(Text("thirdgro", 9)).U8(4).I16(0x000A).Raw(Text("", 16));
    expected.Raw(Text("plain", 9)).U8(3).I16(0x0000).Raw(Text("1234", 16));
    // The administrators' name given to StoreAccounts takes the first of the 16 name fields, and
    // the list's own names follow it.
    expected.Raw(Text("Administrators", 16)).Raw(Text("Operators", 16)).Raw(Text("Maintenance sta", 16));
    Zeros(expected, 13 * 16);
    DefaultTail(expected);
    EXPECT_TRUE(TempFolder::Read(m_folder.File("P.prj")) == expected.Bytes());

    CProjectDatFile reader;
    ASSERT_EQ(1, reader.ReadFile(Path("P.prj")));
    AddressListSetting loaded;
    reader.LoadAccounts(loaded);
    ASSERT_EQ(4, loaded.m_PortAddresses.GetSize());
    // Loading answers the accounts by rising number, not in the stored order, which was 2, 1, 4,
    // 3.
    const char* namesByNumber[] = {"second", "firstgrp", "plain", "thirdgro"};
    for (int i = 0; i < 4; ++i)
    {
        const auto* account = static_cast<const PortAddressEntry*>(loaded.m_PortAddresses[i]);
        EXPECT_EQ(i + 1, account->Number()) << i;
        EXPECT_STREQ(namesByNumber[i], account->Name()) << i;
    }
    EXPECT_STREQ("0123456789ABCDE",
                 static_cast<const PortAddressEntry*>(loaded.m_PortAddresses[1])->Password());
    // The administrators' name is not loaded into the list, which leaves 15 of the 16 fields. An
    // empty field still gives an entry, with index -1.
    ASSERT_EQ(15, loaded.m_Names.GetSize());
    const auto* second = static_cast<const IndexedNameSetting*>(loaded.m_Names[1]);
    EXPECT_EQ(2, second->m_Index);
    EXPECT_STREQ("Maintenance sta", second->m_Name);
    EXPECT_EQ(-1, static_cast<const IndexedNameSetting*>(loaded.m_Names[2])->m_Index);
}

TEST_F(ProjectDatFileTest, AnAccountLeadingSeveralGroupsIsWrittenOnceAndTheFollowingLeadersAreNotSought)
{
    AddressListSetting list;
    list.m_PortAddresses.Add(TakeOwnership(Account("a", 1, 0x0000, "")));
    // 0x000E covers groups 1, 2 and 3. Once "b" is written for group 1, "c" does not move up as
    // the next member of group 2, so the rest keeps the list order: 2, 1, 3.
    list.m_PortAddresses.Add(TakeOwnership(Account("b", 2, 0x000E, "")));
    list.m_PortAddresses.Add(TakeOwnership(Account("c", 3, 0x0004, "")));
    CProjectDatFile worker;
    ASSERT_TRUE(worker.StoreAccounts(list, "Admin"));
    ASSERT_EQ(3u, worker.m_accounts.size());
    EXPECT_EQ(2, worker.m_accounts[0].number);
    EXPECT_EQ(1, worker.m_accounts[1].number);
    EXPECT_EQ(3, worker.m_accounts[2].number);
}

TEST_F(ProjectDatFileTest, MoreAccountsThanThePanelKeepsAreRefusedWithNothingChanged)
{
    AddressListSetting list;
    list.m_PortAddresses.Add(TakeOwnership(Account("one", 1, 0, "")));
    CProjectDatFile worker;
    ASSERT_TRUE(worker.StoreAccounts(list, "Admin"));
    // Brings the list to 16 accounts, which is refused as a whole: the one account stored before
    // stays, and so does its file size, 884 + 28 = 912.
    for (int16_t number = 2; number <= 16; ++number)
        list.m_PortAddresses.Add(TakeOwnership(Account("user", number, 0, "")));
    EXPECT_FALSE(worker.StoreAccounts(list, "Admin"));
    ASSERT_EQ(1u, worker.m_accounts.size());
    EXPECT_EQ(912, worker.GetFileSize());
}

TEST_F(ProjectDatFileTest, VersionTextTakesItsDecimalDigitsAsHexBytes)
{
    struct Case
    {
        const char* text;
        uint8_t first, second, third;
        const char* formatted;
    } cases[] = {
        {"4.7", 0x04, 0x70, 0x00, "4.7000"},        {"10.5", 0x10, 0x50, 0x00, "10.5000"},
        {"4.705 beta", 0x04, 0x70, 0x50, "4.7050"}, {"0.8", 0x00, 0x80, 0x00, ".8000"},
        {"none", 0x00, 0x00, 0x00, ".0000"},
    };
    for (const Case& c : cases)
    {
        CProjectDatFile worker;
        // Cleared first, so that the 3 checked below must come from ParseVersion, even for a text
        // without digits.
        worker.m_header.versionForm = 0;
        worker.ParseVersion(c.text);
        // Digits fill the half bytes from the left: the 705 of "4.705" becomes 0x70 and 0x50.
        // Formatting shows all four places after the point but drops a leading zero, so "0.8"
        // returns as ".8000".
        EXPECT_EQ(c.first, worker.m_header.versionFirst) << c.text;
        EXPECT_EQ(c.second, worker.m_header.versionSecond) << c.text;
        EXPECT_EQ(c.third, worker.m_header.versionThird) << c.text;
        EXPECT_EQ(3, worker.m_header.versionForm) << c.text;
        EXPECT_STREQ(c.formatted, worker.FormatVersion()) << c.text;
    }
}

TEST_F(ProjectDatFileTest, ShortOrMissingFilesAnswerZero)
{
    AddressListSetting list;
    list.m_PortAddresses.Add(TakeOwnership(Account("one", 1, 0, "")));
    CProjectDatFile worker;
    ASSERT_TRUE(worker.StoreAccounts(list, "Admin"));
    ASSERT_EQ(1, worker.WriteFile(Path("P.prj")));
    const std::string whole = TempFolder::Read(m_folder.File("P.prj"));
    ASSERT_EQ(912u, whole.size());

    // The account starts at byte 580, after 556 bytes of blocks and 24 of the entry list, so a cut
    // at 590 falls ten bytes into its record.
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"cut in the final block", whole.substr(0, whole.size() - 1)},
        {"cut inside the account", whole.substr(0, 590)},
        {"header only", whole.substr(0, 24)},
        {"empty", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(0, CProjectDatFile().ReadFile(m_folder.Write("short.prj", c.bytes).c_str())) << c.name;
    EXPECT_EQ(0, CProjectDatFile().ReadFile(Path("missing.prj")));
}

TEST_F(ProjectDatFileTest, AFailedWriteLeavesTheOldFile)
{
    // Write answers the full path of the file, and the directory made next takes the name of that
    // path with ".new" added.
    const std::string old = m_folder.Write("P.prj", "old project");
    ASSERT_TRUE(CreateDirectoryA((old + ".new").c_str(), nullptr)); // the side file cannot be made
    EXPECT_EQ(0, CProjectDatFile().WriteFile(old.c_str()));
    EXPECT_EQ("old project", TempFolder::Read(old));
    EXPECT_EQ(0, CProjectDatFile().WriteFile(Path("no folder\\P.prj")));
}
} // namespace
