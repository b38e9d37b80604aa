// The format-4.10 binary project file through the installed serializer: the image byte for byte from
// the layout tables for 0, 1 and 16 user entries, loaded and saved back to the same bytes; the header,
// user entry and partial queries; and the files refused whole (a short file, more than 16 entries)
// with the project's files left as they were.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "ProjectFile410Golden.h"
#include "ProjectFiles410Fixture.h"
#include "Records/Project/AddressListSetting.h"

namespace
{
using golden410::ExpectedImage;
using golden410::User;

// Each test goes through the same path: the fixture designs a bundle, a request goes to the
// serializer's slot, and the bytes on disk or the refilled records are compared. Requests answer 1
// for done and 0 for refused, so the checks on the answer come before those on the data.
class ProjectFile410Test : public ProjectFiles410Fixture
{
protected:
    void Design(ProjectSettingsBundle& bundle, const std::vector<User>& users) { DesignProject(bundle, users); }

    // Saves the designed project and gives back the bytes of its ".prj" file, which stays in the
    // temporary folder, so tests that load next rely on this call having run. The checks are
    // EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
    std::string Saved(const std::vector<User>& users)
    {
        ProjectSettingsBundle bundle;
        Design(bundle, users);
        EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 1);
        // The design never sets the version text, so the save itself must have written it into the
        // caller's bundle.
        EXPECT_STREQ(bundle.m_Settings.m_FormatVersionText, "4.1000");
        return TempFolder::Read(ProjectFile(".prj"));
    }

    // Loads the stored file and saves it again: the same bytes come back.
    void ExpectSavedBackAlike(const std::string& image)
    {
        ProjectSettingsBundle loaded;
        // A load finds its file by folder and project name alone, so these two must be set in an
        // otherwise empty bundle.
        Name(loaded.m_Settings);
        ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
        ::DeleteFileA(ProjectFile(".prj").c_str());
        // With the old file deleted, the bytes compared below can only come from this second save.
        ASSERT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &loaded), 1);
        EXPECT_EQ(FirstDifference(TempFolder::Read(ProjectFile(".prj")), image), -1);
    }
};

TEST_F(ProjectFile410Test, NoUsersWriteTheTablesImageOf584BytesAndLoadBackToTheSameBytes)
{
    const std::string image = Saved({});
    ASSERT_EQ(image.size(), 584u);
    EXPECT_EQ(FirstDifference(image, ExpectedImage({})), -1);
    ExpectSavedBackAlike(image);
}

TEST_F(ProjectFile410Test, OneUserKeepsFullFieldsWithoutTerminatorAndReadsThemWhole)
{
    // The 8 characters of the name, the 16 of the second text, the level byte and the permission
    // word make 27 of an entry's 28 bytes, so there is no room for two terminators.
    const User user{"operator", 2, 0x0002, "0123456789ABCDEF"};
    const std::string image = Saved({user});
    // 584 fixed bytes and one entry of 28.
    ASSERT_EQ(image.size(), 612u);
    EXPECT_EQ(FirstDifference(image, ExpectedImage({user})), -1);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const AddressListSetting& list = loaded.m_UserAccountSettings;
    ASSERT_EQ(list.m_PortAddresses.GetSize(), 1);
    const auto* entry = static_cast<const PortAddressEntry*>(list.m_PortAddresses[0]);
    EXPECT_STREQ(entry->Name(), "operator");
    EXPECT_STREQ(entry->Password(), "0123456789ABCDEF");
    // The design adds two names, yet the list comes back with 15 entries; the unused ones are told
    // apart by their index.
    ASSERT_EQ(list.m_Names.GetSize(), 15);
    EXPECT_STREQ(static_cast<const IndexedNameSetting*>(list.m_Names[1])->m_Name, "Maintenance team");
    // The index is the position plus one, so the second name has 2; the design sets no index at
    // all. The third position was left unnamed and has -1.
    EXPECT_EQ(static_cast<const IndexedNameSetting*>(list.m_Names[1])->m_Index, 2);
    EXPECT_EQ(static_cast<const IndexedNameSetting*>(list.m_Names[2])->m_Index, -1);
    EXPECT_EQ(loaded.m_Settings.m_ModelCode, 40);
    // Designed as 2, this value does not come back as it went in: it reads as -1, all bits set.
    EXPECT_EQ(loaded.m_Settings.m_Opt30, static_cast<uint32_t>(-1));
    EXPECT_EQ(loaded.m_Settings.m_Opt34b6, 1u);
    EXPECT_EQ(loaded.m_Settings.m_Addr56Set, 1u);
    EXPECT_EQ(loaded.m_Settings.m_Opt113All, 1u);
    // The load hands the languages to the message manager, whose scripted answer keeps them here.
    EXPECT_EQ(m_messageFormatSet.m_DefaultLanguage, 1);
    ExpectSavedBackAlike(image);
}

TEST_F(ProjectFile410Test, SixteenUsersAreStoredPermissionLeadersFirstAndReadBackLowestLevelFirst)
{
    std::vector<User> users;
    // Levels run from 1 to 16 in the order of the list, so sorting by level restores this order.
    for (int i = 0; i < 16; ++i)
        users.push_back({"u" + std::to_string(i), static_cast<uint8_t>(i + 1), 0, "pw"});
    users[5].permissions = 0x0008; // bit 3
    users[9].permissions = 0x0002; // bit 1
    users[2].permissions = 0x0006; // bits 1 and 2: the first with bit 1 is entry 2
    // For each permission bit the first entry that has it moves to the front: entry 2 leads bits 1
    // and 2, entry 5 leads bit 3. Entry 9 also has bit 1 but comes after entry 2, so it keeps its
    // place among the rest.
    std::vector<User> stored = {users[2], users[5]};
    for (int i = 0; i < 16; ++i)
        if (i != 2 && i != 5)
            stored.push_back(users[static_cast<size_t>(i)]);
    const std::string image = Saved(users);
    ASSERT_EQ(image.size(), 584u + 16 * 28);
    EXPECT_EQ(FirstDifference(image, ExpectedImage(stored)), -1);

    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    const CPtrArray& entries = loaded.m_UserAccountSettings.m_PortAddresses.Pointers();
    ASSERT_EQ(entries.GetSize(), 16);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<const PortAddressEntry*>(entries[i])->Number(), i + 1) << i;
    // The loaded list is in level order, not stored order, so equal bytes show that the save puts
    // entries 2 and 5 in front again.
    ExpectSavedBackAlike(image);
}

TEST_F(ProjectFile410Test, SeventeenUsersAreRefusedWithTheirMessageAndTheStoredFileStays)
{
    // A good file is stored first, so that the refused save has something it could have
    // overwritten.
    const std::string image = Saved({});
    std::vector<User> users(17, User{"u", 1, 0, ""});
    ProjectSettingsBundle bundle;
    Design(bundle, users);
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 0);
    ASSERT_GE(m_boxes.Count(), 1u);
    // The scripted string resources answer "message" and the number asked for, so the text shows
    // which message was chosen.
    EXPECT_EQ(m_boxes.Last().text, "message 25190");
    EXPECT_TRUE(TempFolder::Read(ProjectFile(".prj")) == image);
}

TEST_F(ProjectFile410Test, AShortFileOrOneCountingMoreThanSixteenUsersIsRefusedAndFillsNothing)
{
    const std::string image = Saved({{"a", 1, 0, ""}});
    std::string tooMany = image;
    // Offset 309 holds the user count; 17 is one above the limit, while the file still carries a
    // single entry.
    tooMany[309] = 17;
    // 300 bytes end before the count at offset 309, and 611 bytes end inside the only user entry.
    for (const std::string& damaged : {image.substr(0, 300), image.substr(0, image.size() - 1), tooMany})
    {
        m_folder.Write("Line.prj", damaged);
        ProjectSettingsBundle loaded;
        Name(loaded.m_Settings);
        // An entry already in the list shows whether a refused read cleared or filled it. The list
        // owns it once it is added.
        auto* kept = new PortAddressEntry();
        kept->Name() = "kept";
        loaded.m_UserAccountSettings.m_PortAddresses.Add(TakeOwnership(kept));
        EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 0) << damaged.size();
        ASSERT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 1);
        // The summary query takes the settings in wParam and the list to fill in lParam; it gets
        // the same list, which must still hold its one entry.
        EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&loaded.m_Settings),
                      &loaded.m_UserAccountSettings),
                  0);
        ASSERT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 1);
        EXPECT_TRUE(TempFolder::Read(ProjectFile(".prj")) == damaged);
    }
}

TEST_F(ProjectFile410Test, AReadReplacesTheListsItFillsInsteadOfAppending)
{
    Saved({{"a", 2, 0, ""}, {"b", 1, 0, ""}});
    ProjectSettingsBundle loaded;
    Name(loaded.m_Settings);
    for (int i = 0; i < 3; ++i)
    {
        // Three entries in each list beforehand: appending would give 5 users and 18 names instead
        // of 2 and 15.
        loaded.m_UserAccountSettings.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
        loaded.m_UserAccountSettings.m_Names.Add(std::make_unique<IndexedNameSetting>());
    }
    ASSERT_EQ(Ask(WM_SER_LOAD_PROJECT_FILE, 0, &loaded), 1);
    ASSERT_EQ(loaded.m_UserAccountSettings.m_PortAddresses.GetSize(), 2);
    // lowest level first
    EXPECT_STREQ(
        static_cast<const PortAddressEntry*>(loaded.m_UserAccountSettings.m_PortAddresses[0])->Name(), "b");
    EXPECT_EQ(loaded.m_UserAccountSettings.m_Names.GetSize(), 15);

    AddressListSetting summary;
    summary.m_PortAddresses.Add(std::make_unique<PortAddressEntry>());
    // The loaded settings still carry folder and name, which is how this query finds the file.
    ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SUMMARY, reinterpret_cast<WPARAM>(&loaded.m_Settings), &summary), 1);
    ASSERT_EQ(summary.m_PortAddresses.GetSize(), 2);
    // stored order, not sorted
    EXPECT_STREQ(static_cast<const PortAddressEntry*>(summary.m_PortAddresses[0])->Name(), "a");
}

TEST_F(ProjectFile410Test, AnEmptyProjectFolderWritesNothingAndIsNoSuccess)
{
    ProjectSettingsBundle bundle;
    Design(bundle, {});
    // This has to follow the design, which fills in the folder.
    bundle.m_Settings.m_ProjectFolder.Empty();
    EXPECT_EQ(Ask(WM_SER_SAVE_PROJECT_FILE, 0, &bundle), 0);
    // Names without a folder resolve against the current directory, where a save with an empty
    // folder could have left its files.
    EXPECT_EQ(::GetFileAttributesA("Project.dat"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesA("Line.prj"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(ProjectFile410Test, TheHeaderQueryReadsModelVersionAndValues)
{
    // Each version byte gives two hexadecimal digits, and leading zeros of the first byte are
    // dropped: 0x04, 0x05, 0x01 read "4.0501", while 0x00, 0x80, 0x00 read ".8000". Model 41 comes
    // back as -1; 36 and 40 come back unchanged.
    const struct
    {
        uint8_t model, first, second, third;
        int32_t modelCode;
        const char* version;
    } cases[] = {{36, 0x04, 0x10, 0x00, 36, "4.1000"},
                 {41, 0x04, 0x05, 0x01, -1, "4.0501"},
                 {40, 0x00, 0x80, 0x00, 40, ".8000"}};
    for (const auto& c : cases)
    {
        ExpectedBytes header;
        // The version bytes lie in the order second, third, first.
        header.U16(612).U16(0).U8(c.second).U8(c.third).U8(c.first).U8(3).U32(5).U32(0);
        header.U8(c.model).U8(0x81).U8(1).U8(2).U8(3).U8(0xF0).U16(0);
        m_folder.Write("Line.prj", header.Bytes());
        ProjectSettings settings;
        Name(settings);
        ASSERT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &settings), 1);
        EXPECT_EQ(settings.m_ModelCode, c.modelCode);
        EXPECT_STREQ(settings.m_FormatVersionText, c.version);
        // The file written here has only 24 bytes, so 612 is the length word of the header and not
        // the size on disk.
        EXPECT_EQ(settings.m_FileLength, 612);
        EXPECT_EQ(settings.m_ModelVariant, 0x81);
        EXPECT_EQ(settings.m_Opt21, 0xF0u);
    }
    ::DeleteFileA(ProjectFile(".prj").c_str());
    ProjectSettings missing;
    Name(missing);
    EXPECT_EQ(Ask(WM_SER_READ_PROJECT_SETTINGS, 0, &missing), 0);
}

TEST_F(ProjectFile410Test, ThePartialReadsAtAPathAnswerTheirWordsAndAMissingFileAsAFailure)
{
    std::string image = Saved({});
    // Worker A answers from offset 64. Worker B answers from offset 108 on, low byte first, so
    // 0x34 and 0x12 become 0x1234.
    image[64] = 1;
    image[108] = 0x34;
    image[109] = 0x12;
    image[110] = 0x07;
    const CString path = m_folder.Write("Other.prj", image).c_str();
    // 7 is neither of the two expected answers, so both the 1 and the later 0 must have been
    // written by the request.
    uint32_t flag = 7;
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_WORKER_A, reinterpret_cast<WPARAM>(&path), &flag), 1);
    EXPECT_EQ(flag, 1u);
    uint16_t words[2] = {};
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_WORKER_B, reinterpret_cast<WPARAM>(&path), words), 1);
    EXPECT_EQ(words[0], 0x1234);
    EXPECT_EQ(words[1], 7);

    const CString missing = m_folder.File("None.prj").c_str();
    flag = 7;
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_WORKER_A, reinterpret_cast<WPARAM>(&missing), &flag), 0);
    // A missing file still clears the flag, besides answering 0.
    EXPECT_EQ(flag, 0u);
    EXPECT_EQ(Ask(WM_SER_LOAD_PROJECT_WORKER_B, reinterpret_cast<WPARAM>(&missing), words), 0);
}
} // namespace
