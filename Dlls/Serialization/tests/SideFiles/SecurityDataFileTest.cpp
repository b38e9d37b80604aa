// "PSec.dat" through both installed serializers' slots (1090 writes, 1089 reads): the unscrambled
// sections and keys, names with commas and blanks kept whole, portions of 200 groups, the groups of the
// security component when no record is given, files that cannot be written, and files that run past
// their keys, which give the groups and uses they hold.
#include "InstalledSerializers.h"
#include "LostSecurityGroup.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "SectionFileImage.h"
#include "SideFiles/SecurityDataFile.h"

namespace SecurityDataFileTests
{
// The argument called second fills the first word of m_field2 and the other word is 0. In the file
// they are the third and fourth fields, between screen and object, so Use(0, 3, 0, 12, "Lamp 1")
// becomes "1,3,0,0,12,Lamp 1". The caller owns the record until TakeOwnership.
IndexedTextRecord* Use(int32_t kind, uint32_t screen, uint32_t second, uint32_t object, const char* name)
{
    auto* use = new IndexedTextRecord;
    use->m_Index = kind;
    use->m_ScreenNumber = screen;
    use->m_field2 = {second, 0};
    use->m_ObjectNumber = object;
    use->m_Text = name;
    return use;
}

// Gives a group without uses, owned by the caller until it is added to a record's m_Groups.
SecurityGroupRecord* Group(int16_t number, const char* name)
{
    auto* group = new SecurityGroupRecord;
    group->m_Head.m_Index = number;
    group->m_Head.m_Name = name;
    return group;
}

class SecurityDataFileTest : public InstalledSerializers
{
protected:
    std::string File() const { return m_project.File("PSec.dat"); }
};

TEST_F(SecurityDataFileTest, GroupsAndUsesRoundTripWithNamesKeptWhole)
{
    SecurityDataRecord data;
    SecurityGroupRecord* first = Group(5, "Line, A 1");
    first->m_Uses.Add(TakeOwnership(Use(0, 3, 0, 12, "Lamp 1")));
    first->m_Uses.Add(TakeOwnership(Use(1, 5, 0, 2, "Door, left")));
    // A use of kind -1 loses its screen and its name on writing: 9 and "dropped" become
    // "0,0,4,0,6", with no field for the name at all. Only the 4 and the object number 6 survive
    // the round trip.
    first->m_Uses.Add(TakeOwnership(Use(-1, 9, 4, 6, "dropped")));
    data.m_Groups.Add(TakeOwnership(first));
    // The number -1 and an empty name are legal content: the head is written as "-1,,0,0" and the
    // group still takes its place in the count.
    data.m_Groups.Add(TakeOwnership(Group(-1, "")));
    // Here the request names the folder itself. The tests that pass null instead depend on the
    // folder answer of the fixture.
    const CString folder = m_project.Path().c_str();
    for (int slot : kSlots)
    {
        ASSERT_EQ(SendTo(slot, WM_SER_SAVE_SECURITY_FILE, &folder, &data), 1) << slot;
        const SectionFileImage image(File());
        // The name stands unquoted in "GD", so its commas can only be told apart by position: one
        // number before it and two fields after it. "5,Line, A 1,0,0" thus gives back "Line, A 1".
        const std::map<std::string, SectionFileImage::Keys> expected = {
            {"GRP", {{"GC", "2"}}},
            {"G1",
             {{"GD", "5,Line, A 1,0,0"},
              {"OC", "3"},
              {"1", "1,3,0,0,12,Lamp 1"},
              {"2", "7,5,0,0,2,Door, left"},
              {"3", "0,0,4,0,6"}}},
            {"G2", {{"GD", "-1,,0,0"}, {"OC", "0"}}}};
        EXPECT_EQ(image.m_sections, expected) << slot;

        SecurityDataRecord read;
        ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SECURITY_FILE, &folder, &read), 1) << slot;
        ASSERT_EQ(read.GetCount(), 2) << slot;
        EXPECT_EQ(read.At(0).m_Head.m_Index, 5);
        EXPECT_STREQ(read.At(0).m_Head.m_Name, "Line, A 1");
        ASSERT_EQ(read.At(0).m_Uses.GetSize(), 3);
        const auto& base = *static_cast<IndexedTextRecord*>(read.At(0).m_Uses[0]);
        EXPECT_EQ(base.m_Index, 0);
        EXPECT_EQ(base.m_ScreenNumber, 3u);
        EXPECT_EQ(base.m_field2, (std::array<uint32_t, 2>{0, 0}));
        EXPECT_EQ(base.m_ObjectNumber, 12u);
        EXPECT_STREQ(base.m_Text, "Lamp 1") << "a part name with a blank comes back whole";
        const auto& popup = *static_cast<IndexedTextRecord*>(read.At(0).m_Uses[1]);
        EXPECT_EQ(popup.m_Index, 1);
        EXPECT_STREQ(popup.m_Text, "Door, left");
        const auto& none = *static_cast<IndexedTextRecord*>(read.At(0).m_Uses[2]);
        // The kind 0 in the file turns back into -1, and the screen reads as 0, not as the 9 the
        // record held before saving.
        EXPECT_EQ(none.m_Index, -1);
        EXPECT_EQ(none.m_ScreenNumber, 0u);
        EXPECT_EQ(none.m_field2, (std::array<uint32_t, 2>{4, 0}));
        EXPECT_EQ(none.m_ObjectNumber, 6u);
        EXPECT_STREQ(none.m_Text, "");
        EXPECT_EQ(read.At(1).m_Head.m_Index, -1);
    }
}

TEST_F(SecurityDataFileTest, FourHundredFiftyGroupsAreWrittenInPortionsAndReadBackInOrder)
{
    SecurityDataRecord data;
    for (int g = 0; g < 450; ++g)
    {
        CString name;
        name.Format("Group %d", g);
        // The number equals the index, so comparing the two after loading proves the order.
        data.m_Groups.Add(TakeOwnership(Group(static_cast<int16_t>(g), name)));
    }
    // One slot writes and the other reads, so the two serializers must also agree with each other
    // and not just each with itself.
    ASSERT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, nullptr, &data), 1);
    const SectionFileImage image(File());
    // One "GRP" section and 450 groups, written as 200, 200 and 50. No section name may occur
    // twice: a portion ends between groups, never inside one.
    EXPECT_EQ(image.m_sections.size(), 451u);
    EXPECT_TRUE(image.m_repeated.empty());
    SecurityDataRecord read;
    ASSERT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 450);
    // 199 and 200 are the last group of the first portion and the first of the second; 0 and 449
    // are the ends of the list.
    for (int g : {0, 199, 200, 449})
        EXPECT_EQ(read.At(g).m_Head.m_Index, g);
}

TEST_F(SecurityDataFileTest, WithoutARecordTheSecurityComponentsGroupsAreWritten)
{
    const CString folder = m_project.Path().c_str();
    // Naming a folder without giving a record is refused outright; the security component's groups
    // serve only a request that names neither.
    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, &folder, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(File()), "") << "a folder without a record writes nothing";

    EXPECT_EQ(SendTo(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 0)
        << "slot 26 is empty";
    // Loading the module is what turns the request just refused into a success, so the check
    // against the empty slot has to come before this line.
    HINSTANCE security = AfxLoadLibrary(InstalledFile("PLUGINS\\Custel.dll").c_str());
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 1);
    const SectionFileImage image(File());
    ASSERT_EQ(image.m_sections.count("GRP"), 1u);
    // The groups come from the component, since no record was sent: 64 of them, with the last
    // section numbered like its group.
    EXPECT_EQ(image.m_sections.at("GRP").at("GC"), "64");
    EXPECT_EQ(image.m_sections.at("G64").at("GD"), "64,Group 64,0,0");

    // With the folder request now failing, a null folder can no longer be resolved, and saving and
    // loading both answer 0 although the component is still loaded. It comes last because it makes
    // every later request of this kind fail.
    m_folderAnswer = 0;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 0);
    SecurityDataRecord read;
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, nullptr, &read), 0);
    AfxFreeLibrary(security);
}

TEST_F(SecurityDataFileTest, AWriteThatCannotCompleteLeavesTheOldFile)
{
    // This text is no section file, so finding it word for word afterwards shows that not even a
    // single key was written into it.
    const std::string old = m_project.Write("PSec.dat", "the old groups");
    // The file is written beside the old one first; here that place is taken by a folder.
    ASSERT_TRUE(::CreateDirectoryA(m_project.File("PSec.dat.new").c_str(), nullptr));
    SecurityDataRecord data;
    data.m_Groups.Add(TakeOwnership(Group(1, "A")));
    for (int slot : kSlots)
    {
        EXPECT_EQ(SendTo(slot, WM_SER_SAVE_SECURITY_FILE, nullptr, &data), 0) << slot;
        EXPECT_EQ(TempFolder::Read(old), "the old groups") << slot;
    }
    ::RemoveDirectoryA(m_project.File("PSec.dat.new").c_str());
}

// Counts past the file's sections and keys read the groups and uses it holds; a group whose head is
// lost (section 2 here, before group 3) keeps its place, a lost use line reads as an empty use.
TEST_F(SecurityDataFileTest, CountsPastTheFilesKeysReadTheGroupsItHolds)
{
    // The writer stays bound to the path while the file is deleted and built up again for each
    // case. Every call names its section, so the "GRP" given here is just the default.
    CIniFile writer(m_project.File("PSec.dat").c_str(), "GRP", 1);
    // readUses goes by the highest line key, not by the number of lines. With "OC" at 2147483647
    // and only lines "1" and "3" there, three uses are read; with "OC" at 1, one. In the same way
    // the groups end at section 3 whatever "GC" says.
    struct Case
    {
        const char* what;
        int groups;
        int uses;
        int readUses;
    } cases[] = {{"more groups than sections", 2147483647, 1, 1},
                 {"more uses than lines", 3, 2147483647, 3},
                 {"a lost middle line", 3, 3, 3}};
    for (const Case& c : cases)
    {
        ::DeleteFileA(File().c_str());
        // The file was deleted first, so no line of the case before is left over and each case
        // holds just what is written from here on.
        writer.WriteInt("GC", c.groups, "GRP");
        writer.WriteString("GD", "1,A,0,0", "G1");
        writer.WriteInt("OC", c.uses, "G1");
        writer.WriteString("1", "1,2,0,0,3,P", "G1");
        // Line "2" is left out on purpose, so there is a gap between two good lines.
        if (c.uses > 1)
            writer.WriteString("3", "7,4,0,0,5,Q", "G1");
        writer.WriteInt("OC", 0, "G2"); // its head lost
        writer.WriteString("GD", "3,C,0,0", "G3");
        for (int slot : kSlots)
        {
            SecurityDataRecord data;
            // A group already in the record must be gone after loading; if the load appended, the
            // count would be 4.
            data.m_Groups.Add(TakeOwnership(Group(9, "before")));
            EXPECT_EQ(SendTo(slot, WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << c.what;
            ASSERT_EQ(data.GetCount(), 3) << c.what;
            EXPECT_STREQ(data.At(0).m_Head.m_Name, "A") << c.what;
            EXPECT_EQ(data.At(1).m_Head.m_Index, -1) << c.what;
            EXPECT_STREQ(data.At(2).m_Head.m_Name, "C") << c.what;
            EXPECT_EQ(data.At(2).m_Head.m_Index, 3) << c.what;
            ASSERT_EQ(data.At(0).m_Uses.GetSize(), c.readUses) << c.what;
            // The gap is not closed up: "Q" from line "3" stays the third use and does not slide
            // into second place.
            if (c.readUses == 3)
            {
                EXPECT_STREQ(static_cast<IndexedTextRecord*>(data.At(0).m_Uses[1])->m_Text, "") << c.what;
                EXPECT_STREQ(static_cast<IndexedTextRecord*>(data.At(0).m_Uses[2])->m_Text, "Q") << c.what;
            }
        }
    }
    ::DeleteFileA(File().c_str());
    SecurityDataRecord data;
    // A file that does not exist is no failure: the answer is 1 and the record has no groups.
    EXPECT_EQ(SendTo(SLOT_SERIALIZER, WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << "a missing file";
    EXPECT_EQ(data.GetCount(), 0);
}

TEST(SecurityGroupHead, TheNameTakesEverythingBetweenTheNumberAndTheTrailingFields)
{
    // The last two fields are cut off first. If what then stands before the first comma is a
    // number it becomes the group's number, otherwise it is part of the name and the 7 stays, as
    // for "Shift, A,0,0". A text without the trailing fields changes neither number nor name.
    struct Case
    {
        const char* text;
        int16_t number;
        const char* name;
    } cases[] = {
        {"5,Operators,0,0", 5, "Operators"},
        {"Operators,0,0", 7, "Operators"},
        {"12,Shift, A, north,0,0", 12, "Shift, A, north"},
        {"Shift, A,0,0", 7, "Shift, A"},
        {"Operators", 7, "unchanged"},
        {"", 7, "unchanged"},
    };
    for (const Case& c : cases)
    {
        IndexedNameSetting head;
        // Starting values that occur in none of the texts, so an untouched field is recognisable.
        head.m_Index = 7;
        head.m_Name = "unchanged";
        SecurityDataFile::ParseGroupHead(c.text, head);
        EXPECT_EQ(head.m_Index, c.number) << c.text;
        EXPECT_STREQ(head.m_Name, c.name) << c.text;
    }
}
// A group whose section or head is lost keeps its place with a new group's number and name; the group
// after it keeps its own.
TEST_F(SecurityDataFileTest, ALostMiddleGroupKeepsItsPlaceWithItsDefaults)
{
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        // The file is written once per loss and only read afterwards, so both slots are checked
        // against the same bytes.
        ASSERT_TRUE(LostSecurityGroup::Write(File(), loss));
        for (int slot : kSlots)
        {
            SecurityDataRecord data;
            ASSERT_EQ(SendTo(slot, WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << loss.what;
            LostSecurityGroup::ExpectInPlace(data, loss);
        }
    }
}

} // namespace SecurityDataFileTests
