// Each installed serializer with the installed screen-object library: a multi button keeps its place
// on the screen through a save and a load whatever its first operation is, none included, and a
// multi-function command without operations keeps its place and name. Only a group's members carry
// the group's place, so a group without operations stores one all the same, and loads back with that
// one operation.
#include "SavedScreenPair.h"

#include <memory>
#include <string>
#include <vector>

#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace MultiButtonPlaceKeptTests
{
// One row drives both the save and the check: the test builds a record from each row in table
// order and later compares loaded record i with row i, so the load has to return the groups in the
// order they were saved.
struct PlacedGroup
{
    // Given to the record as its name text, expected back in m_KindName, and printed as the label
    // of a failed check.
    const char* name;
    CRect place;
    std::vector<int32_t> operations; // as placed
    // Differs from the placed list only in the row without operations, where one bit command is
    // expected back.
    std::vector<int32_t> loaded;     // as the load gives them back
};

// The counts of stored heads in the test depend on these rows: with the empty group stored with
// one member, the member counts are 1, 2, 1 and 2, which makes two heads of one member and two of
// two. A new row changes those numbers.
const PlacedGroup kGroups[] = {
    {"None", {10, 10, 69, 39}, {}, {TYPE_BIT_COMMAND}},
    {"Bit first", {80, 10, 139, 49}, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON}, {TYPE_BIT_COMMAND, TYPE_KEY_BUTTON}},
    {"Script first", {150, 60, 229, 99}, {TYPE_SCRIPT_COMMAND}, {TYPE_SCRIPT_COMMAND}},
    {"Key first", {10, 120, 89, 169}, {TYPE_KEY_BUTTON, TYPE_BIT_COMMAND}, {TYPE_KEY_BUTTON, TYPE_BIT_COMMAND}},
};

// Any code other than the bit and script commands yields a key button, so a further kind in the
// table needs its own branch here. The record is allocated with new and returned as a raw pointer,
// which Placed puts straight into the group's list.
PartsRecord* Operation(int32_t typeCode, const CRect& place)
{
    PartsRecord* operation = nullptr;
    if (typeCode == TYPE_BIT_COMMAND)
        operation = new BitCommandRecord;
    else if (typeCode == TYPE_SCRIPT_COMMAND)
        operation = new ScriptCommandRecord;
    else
    {
        auto* key = new KeyButtonRecord;
        key->KeyCode() = 0x0D;
        operation = key;
    }
    operation->m_TypeCode = typeCode;
    operation->m_StartPoint = place.TopLeft();
    operation->m_EndPoint = place.BottomRight();
    return operation;
}

// Gives the group's rectangle to the group and to each of its operations alike, so the same place
// is expected back whichever operation comes first. With an empty operation list the loop adds
// nothing, and the group reaches the save without members.
std::shared_ptr<PartsRecord> Placed(const PlacedGroup& group, uint32_t screenKey)
{
    auto record = std::make_shared<MultiButtonRecord>();
    record->NameText() = group.name;
    record->m_OwnerKey = screenKey;
    record->m_StartPoint = group.place.TopLeft();
    record->m_EndPoint = group.place.BottomRight();
    for (int32_t type : group.operations)
        record->m_SubOperations.Add(Operation(type, group.place));
    return record;
}

// Keeps the list's order, so comparing the result checks the sequence of the operations as well as
// their kinds.
std::vector<int32_t> OperationTypes(const MultiButtonRecord& group)
{
    std::vector<int32_t> types;
    for (int i = 0; i < group.m_SubOperations.GetSize(); ++i)
        types.push_back(group.m_SubOperations.GetAt(i)->TypeCode());
    return types;
}

// The multi button's 16-byte head: its length, its category 110, the number of members, the head flag,
// a zero word and two empty padded texts.
std::string GroupHead(uint16_t members)
{
    std::string head(16, '\0');
    head[0] = 16;
    head[1] = 110;
    // The count is stored low byte first: 2 members give the bytes 2 and 0. Bytes 4 to 15 stay
    // zero from the construction of the string.
    head[2] = static_cast<char>(members & 0xFF);
    head[3] = static_cast<char>(members >> 8);
    return head;
}

size_t Occurrences(const std::string& bytes, const std::string& part)
{
    size_t count = 0;
    // The search resumes one byte after each hit, so overlapping matches count too.
    for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1))
        ++count;
    return count;
}

class MultiButtonPlaceKept : public SavedScreenPair
{
};

TEST_P(MultiButtonPlaceKept, EveryMultiButtonLoadsBackAtItsPlaceWhateverItsFirstOperation)
{
    std::vector<std::shared_ptr<PartsRecord>> placed;
    for (const PlacedGroup& group : kGroups)
        placed.push_back(Placed(group, kScreenKey));
    SaveScreenOf(placed);
    // A fatal assertion inside a helper only leaves that helper, so the test has to stop itself
    // here before it reads the saved file.
    ASSERT_FALSE(HasFatalFailure());

    const std::string saved = TempFolder::Read(m_folder.File("B0003.scr"));
    EXPECT_EQ(Occurrences(saved, GroupHead(0)), 0u) << "no group is stored without a member";
    EXPECT_EQ(Occurrences(saved, GroupHead(1)), 2u) << "the group of no operation and the script's";
    EXPECT_EQ(Occurrences(saved, GroupHead(2)), 2u);

    // The factory ignores the index because every record here is a multi button; the static_cast
    // in the loop relies on that.
    const std::vector<std::shared_ptr<PartsRecord>> loaded =
        LoadedRecords([](size_t) { return std::make_shared<MultiButtonRecord>(); }, std::size(kGroups));
    // Has to be fatal, since the loop below indexes the table by the position of the loaded
    // record.
    ASSERT_EQ(loaded.size(), std::size(kGroups)) << "every multi button is on the loaded screen";
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        const auto& group = static_cast<const MultiButtonRecord&>(*loaded[i]);
        const PlacedGroup& expected = kGroups[i];
        EXPECT_EQ(group.TypeCode(), TYPE_MULTI_BUTTON) << expected.name;
        EXPECT_EQ(std::string(group.m_KindName), expected.name);
        const CRect place = group.PartRect();
        EXPECT_EQ(place, expected.place) << expected.name << ": (" << place.left << "," << place.top << ")-("
                                         << place.right << "," << place.bottom << ")";
        EXPECT_EQ(OperationTypes(group), expected.loaded) << expected.name;
    }
}

TEST_P(MultiButtonPlaceKept, AMultiFunctionCommandWithoutOperationsLoadsBackAtItsPlaceWithItsName)
{
    auto placed = std::make_shared<MultiFunctionCommandRecord>();
    placed->NameText() = "Start";
    placed->m_OwnerKey = kScreenKey;
    placed->m_StartPoint = CPoint(140, 90);
    placed->m_EndPoint = CPoint(160, 110);
    SaveScreenOf({placed});
    ASSERT_FALSE(HasFatalFailure());

    const std::vector<std::shared_ptr<PartsRecord>> loaded =
        LoadedRecords([](size_t) { return std::make_shared<MultiFunctionCommandRecord>(); }, 1);
    ASSERT_EQ(loaded.size(), 1u) << "the command is on the loaded screen";
    const auto& group = static_cast<const MultiFunctionCommandRecord&>(*loaded[0]);
    EXPECT_EQ(group.TypeCode(), TYPE_MULTI_FUNCTION_COMMAND);
    EXPECT_EQ(group.m_KindName, CString("Start"));
    EXPECT_EQ(group.m_StartPoint, CPoint(140, 90));
    EXPECT_EQ(group.m_EndPoint, CPoint(160, 110));
    // Fatal, so that GetAt(0) is not reached on an empty list.
    ASSERT_EQ(group.m_SubOperations.GetSize(), 1) << "the operation of its default kind";
    EXPECT_EQ(group.m_SubOperations.GetAt(0)->TypeCode(), TYPE_BIT_COMMAND);
}

INSTANTIATE_TEST_SUITE_P(CurrentAndOlderFormat, MultiButtonPlaceKept, ::testing::ValuesIn(InstalledSerializers()));
} // namespace MultiButtonPlaceKeptTests
