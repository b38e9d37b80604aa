// "PSec.dat" of format 4.10 through the installed serializer (1090 writes, 1089 reads): the unscrambled
// sections and keys in portions of 200 groups, the security component's groups when no record is
// given, a write that cannot complete, files whose counts run past their keys (read as far as they
// hold), and a lost group in its place, through the 4.10 and both 4.20 libraries.
#include "DataFiles410Fixture.h"
#include "LostSecurityGroup.h"

#include <map>
#include <string>

#include "CIniFile.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "SectionFileImage.h"

namespace Security410Tests
{
// Builds one member of a group. `second` fills the first of the two `m_field2` numbers and the
// other stays 0; both get a place of their own in the file's line. The record is a bare `new`, so
// the caller must hand it on through `TakeOwnership`.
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

// Makes a group with no uses. Members are added through the returned pointer before the group
// itself goes to a data record.
SecurityGroupRecord* Group(int16_t number, const char* name)
{
    auto* group = new SecurityGroupRecord;
    group->m_Head.m_Index = number;
    group->m_Head.m_Name = name;
    return group;
}

// The cast is unchecked: it holds because the tests read back only entries of type
// IndexedTextRecord. Check the size of `m_Uses` first, as `i` is not tested here.
const IndexedTextRecord& UseOf(const SecurityGroupRecord& group, int i)
{
    return *static_cast<const IndexedTextRecord*>(group.m_Uses[i]);
}

class Security410Test : public DataFiles410Fixture
{
protected:
    std::string PSec() const { return File("PSec.dat"); }
};

TEST_F(Security410Test, GroupsAndTheirMembersRoundTripThroughTheFilesKeys)
{
    // The three uses cover both screen kinds and the kind -1, whose screen and name do not survive
    // the save. The second group covers an empty name, the number -1 and no uses.
    SecurityDataRecord data;
    SecurityGroupRecord* first = Group(5, "Line, A 1");
    first->m_Uses.Add(TakeOwnership(Use(0, 3, 0, 12, "Lamp 1")));
    first->m_Uses.Add(TakeOwnership(Use(1, 5, 0, 2, "Door")));
    first->m_Uses.Add(TakeOwnership(Use(-1, 9, 4, 6, "dropped")));
    data.m_Groups.Add(TakeOwnership(first));
    data.m_Groups.Add(TakeOwnership(Group(-1, "")));
    const CString folder = Folder();
    ASSERT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, &folder, &data), 1);
    // A use's line is code, screen, the two `m_field2` numbers, object, name. Kind 0 is written as
    // code 1 and kind 1 as code 7. Kind -1 becomes code 0, with screen 9 written as 0 and the name
    // left off: `0,0,4,0,6`. Sections and use keys count from 1, while the records count from 0.
    const std::map<std::string, SectionFileImage::Keys> expected = {
        {"GRP", {{"GC", "2"}}},
        {"G1",
         {{"GD", "5,Line, A 1,0,0"},
          {"OC", "3"},
          {"1", "1,3,0,0,12,Lamp 1"},
          {"2", "7,5,0,0,2,Door"},
          {"3", "0,0,4,0,6"}}},
        {"G2", {{"GD", "-1,,0,0"}, {"OC", "0"}}}};
    EXPECT_EQ(SectionFileImage(PSec()).m_sections, expected);

    SecurityDataRecord read;
    // The list starts with a group so that the count of 2 below shows that a load replaces the
    // list; appending would give 3.
    read.m_Groups.Add(TakeOwnership(Group(9, "replaced")));
    ASSERT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.At(0).m_Head.m_Index, 5);
    // The name is stored unquoted with its comma, so the head `5,Line, A 1,0,0` cannot be cut at
    // the first commas alone.
    EXPECT_STREQ(read.At(0).m_Head.m_Name, "Line, A 1");
    ASSERT_EQ(read.At(0).m_Uses.GetSize(), 3);
    EXPECT_EQ(UseOf(read.At(0), 0).m_Index, 0);
    EXPECT_EQ(UseOf(read.At(0), 0).m_ScreenNumber, 3u);
    EXPECT_EQ(UseOf(read.At(0), 0).m_ObjectNumber, 12u);
    EXPECT_STREQ(UseOf(read.At(0), 0).m_Text, "Lamp 1");
    EXPECT_EQ(UseOf(read.At(0), 1).m_Index, 1);
    EXPECT_EQ(UseOf(read.At(0), 2).m_Index, -1) << "code 0 is no screen";
    EXPECT_EQ(UseOf(read.At(0), 2).m_ScreenNumber, 0u);
    EXPECT_EQ(UseOf(read.At(0), 2).m_field2[0], 4u);
    EXPECT_EQ(read.At(1).m_Head.m_Index, -1);
}

TEST_F(Security410Test, FourHundredFiftyGroupsAreWrittenInPortionsAndReadBackInOrder)
{
    SecurityDataRecord data;
    for (int g = 0; g < 450; ++g)
    {
        CString name;
        name.Format("Group %d", g);
        data.m_Groups.Add(TakeOwnership(Group(static_cast<int16_t>(g), name)));
    }
    ASSERT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, nullptr, &data), 1);
    const SectionFileImage image(PSec());
    // One section for each of the 450 groups, plus `GRP`.
    EXPECT_EQ(image.m_sections.size(), 451u);
    EXPECT_TRUE(image.m_repeated.empty());
    SecurityDataRecord read;
    ASSERT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &read), 1);
    ASSERT_EQ(read.GetCount(), 450);
    // Groups 199 and 200 lie on either side of the first portion's end, and 449 is the last group
    // of the short third portion, so a group lost or shifted between portions shows here.
    for (int g : {0, 199, 200, 449})
        EXPECT_EQ(read.At(g).m_Head.m_Index, g);
}

TEST_F(Security410Test, WithoutARecordTheSecurityComponentsGroupsAreWritten)
{
    const CString folder = Folder();
    EXPECT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, &folder, nullptr), 0);
    EXPECT_EQ(TempFolder::Read(PSec()), "") << "a folder without a record writes nothing";
    EXPECT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 0) << "no security component";

    // The same request that has just returned 0 succeeds once the component is loaded, so the
    // refusals above must come before this line.
    HINSTANCE security = LoadComponent("PLUGINS\\Custel.dll");
    ASSERT_NE(security, nullptr);
    EXPECT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 1);
    const SectionFileImage image(PSec());
    ASSERT_EQ(image.m_sections.count("GRP"), 1u);
    EXPECT_EQ(image.m_sections.at("GRP").at("GC"), "64");
    // With no project folder to be had, a null folder argument makes both the save and the load
    // return 0.
    m_folderAnswer = 0;
    EXPECT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, nullptr, nullptr), 0);
    SecurityDataRecord read;
    EXPECT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &read), 0) << "no project folder";
    FreeComponent(security);
}

TEST_F(Security410Test, AWriteThatCannotCompleteLeavesTheOldFile)
{
    m_folder.Write("PSec.dat", "the old groups");
    // A directory holding the name `PSec.dat.new` keeps a file of that name from being created,
    // which makes the save fail before it touches `PSec.dat`.
    ASSERT_TRUE(::CreateDirectoryA(File("PSec.dat.new").c_str(), nullptr));
    SecurityDataRecord data;
    data.m_Groups.Add(TakeOwnership(Group(1, "A")));
    EXPECT_EQ(Ask(WM_SER_SAVE_SECURITY_FILE, nullptr, &data), 0);
    EXPECT_EQ(TempFolder::Read(PSec()), "the old groups");
    ::RemoveDirectoryA(File("PSec.dat.new").c_str());
}

// Counts past the file's sections and keys read the groups and uses it holds.
TEST_F(Security410Test, CountsPastTheFilesKeysReadWhatTheFileHolds)
{
    // Each case overstates one count: `GC` 2 with only section `G1`, or `OC` 2 with only key `1`.
    struct Case
    {
        const char* what;
        int groups;
        int uses;
    } cases[] = {{"more groups than sections", 2, 0}, {"more uses than lines", 1, 2}};
    SecurityDataRecord data;
    // Left over from before the first load; the name check in the loop fails if it is still there.
    data.m_Groups.Add(TakeOwnership(Group(3, "kept")));
    for (const Case& c : cases)
    {
        ::DeleteFileA(PSec().c_str());
        CIniFile writer(PSec().c_str(), "GRP", 1);
        writer.WriteInt("GC", c.groups, "GRP");
        writer.WriteString("GD", "1,A,0,0", "G1");
        writer.WriteInt("OC", c.uses, "G1");
        writer.WriteString("1", "1,2,0,0,3,P", "G1");
        EXPECT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << c.what;
        ASSERT_EQ(data.GetCount(), 1) << c.what;
        EXPECT_STREQ(data.At(0).m_Head.m_Name, "A") << c.what;
        // The count limits the read as well: with `OC` 0 the line under key `1` is ignored, and
        // with `OC` 2 only that one line is found.
        EXPECT_EQ(data.At(0).m_Uses.GetSize(), c.uses == 0 ? 0 : 1) << c.what;
    }
    ::DeleteFileA(PSec().c_str());
    // Unlike a missing project folder, a missing file counts as a successful load, and it empties
    // the list that still held group A.
    EXPECT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << "a missing file";
    EXPECT_EQ(data.GetCount(), 0);
}
// A group whose section or head is lost keeps its place with a new group's number and name; the group
// after it keeps its own. The 4.20 libraries read the file as 4.10 does.
struct Library
{
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores, as GoogleTest demands.
    const char* name;
    const char* file;
};

class LostGroup : public DataFiles410Fixture, public ::testing::WithParamInterface<Library>
{
protected:
    // `GetParam` may be called this early because GoogleTest sets the parameter before it
    // constructs the fixture.
    LostGroup() : DataFiles410Fixture(GetParam().file) {}
};

TEST_P(LostGroup, ALostMiddleGroupKeepsItsPlaceWithItsDefaults)
{
    // Every loss rewrites the same file and is read into a fresh record, so no result carries over
    // to the next one.
    for (const LostEntryFiles::Loss& loss : LostEntryFiles::kLosses)
    {
        ASSERT_TRUE(LostSecurityGroup::Write(File("PSec.dat"), loss));
        SecurityDataRecord data;
        ASSERT_EQ(Ask(WM_SER_LOAD_SECURITY_FILE, nullptr, &data), 1) << loss.what;
        LostSecurityGroup::ExpectInPlace(data, loss);
    }
}

// Runs the test once for each library, with names ending in `/Rask410`, `/Rask420` and `/Seva420`.
INSTANTIATE_TEST_SUITE_P(Libraries, LostGroup,
                         ::testing::Values(Library{"Rask410", "Rask\\RaskSerialization_410.dll"},
                                           Library{"Rask420", "Rask\\RaskSerialization_420.dll"},
                                           Library{"Seva420", "Seva\\SevaSerialization_420.dll"}),
                         [](const ::testing::TestParamInfo<Library>& info)
                         { return std::string(info.param.name); });
} // namespace Security410Tests
