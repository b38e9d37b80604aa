// The parts of a format-2.90 screen through requests 1025 and 1026 of the Mivo 2.90 window: each keeps
// its security groups in its own block (a button both in the halves of one byte, a lamp one in a byte), on
// a library screen as on any other; a group a half byte cannot hold refuses the save with the part's
// name; the heads of the parts carry their common number; and a screen taken over from another project
// (load mode 2) has its groups mapped by name onto the project's table (slot 26's 1043 and 1044, the
// other project's groups by slot 5's 1089).
#include "Screens290Fixture.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "PartRecords270.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PieChartRecord.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "SlotTable.h"

namespace PartGroups290Test
{
using PartRecords270::ValueAt;
constexpr int32_t kBaseScreen = 0, kLibraryScreen = 2;

template <class Editor> uint32_t AddPart(ScreenEntitiesDouble& entities, const char* name, uint32_t first, uint32_t second)
{
    auto part = std::make_unique<Editor>();
    part->m_ObjectName = name;
    part->m_StartPoint = CPoint(10, 20);
    part->m_EndPoint = CPoint(59, 39);
    part->m_FirstUserGroup = first;
    part->m_SecondUserGroup = second;
    return entities.AddRecord(std::move(part));
}

// Each part index entry's number (bytes 2 and 3) and the number its record's head carries (bytes 2 and
// 3 of the block the entry's offset names): the part index stands at the header's word 36.
std::vector<std::pair<uint16_t, uint16_t>> PartNumbers(const std::string& screen)
{
    constexpr size_t kIndexEntry = 24;
    const uint32_t index = ValueAt<uint32_t>(screen, 36), end = ValueAt<uint32_t>(screen, 44) - 4;
    std::vector<std::pair<uint16_t, uint16_t>> numbers;
    for (uint32_t entry = index; entry + kIndexEntry <= end; entry += kIndexEntry)
        numbers.emplace_back(ValueAt<uint16_t>(screen, entry + 2), ValueAt<uint16_t>(screen, ValueAt<uint32_t>(screen, entry + 8) + 2));
    return numbers;
}

struct Groups
{
    uint32_t first;
    uint32_t second;
};

Groups GroupsOf(const FigureRecord& record)
{
    const auto& part = static_cast<const PartsRecord&>(record);
    return {part.m_FirstUserGroup, part.m_SecondUserGroup};
}

// A part kind as a fresh editor record makes it, and the groups it keeps: one in a byte, or two in the
// halves of one.
struct GroupedKind
{
    const char* name;
    uint32_t (*add)(ScreenEntitiesDouble& entities, const char* name, uint32_t first, uint32_t second);
    bool keepsSecond;
};

// clang-format off
const GroupedKind kGroupedKinds[] = {
    {"AlarmListDisplay", &AddPart<AlarmListDisplayRecord>, false}, {"AlarmLog", &AddPart<AlarmLogRecord>, false},
    {"BarGraph", &AddPart<BarGraphRecord>, false}, {"Calendar", &AddPart<CalendarRecord>, false},
    {"ChrInput", &AddPart<ChrInputRecord>, true}, {"MessageDisplay", &AddPart<MessageDisplayRecord>, false},
    {"MessageSwitch", &AddPart<MessageSwitchRecord>, false}, {"Meter", &AddPart<MeterRecord>, false},
    {"MultiLamp", &AddPart<MultiLampRecord>, false}, {"NumDisplay", &AddPart<NumDisplayRecord>, false},
    {"NumInput", &AddPart<NumInputRecord>, true},
    {"PictureDisplay", &AddPart<PictureDisplayRecord>, false},
    {"PieChart", &AddPart<PieChartRecord>, false}, {"PotentioMeter", &AddPart<PotentioMeterRecord>, true},
    {"SelectorSwitch", &AddPart<SelectorSwitchRecord>, true}, {"TrendChart", &AddPart<TrendChartRecord>, false},
};
// clang-format on
} // namespace PartGroups290Test

using namespace PartGroups290Test;

TEST_F(Screens290, APartKeepsItsGroupsInItsBlockOnABaseAndOnALibraryScreen)
{
    m_entities.m_keepPartsWhole = true;
    for (int32_t kind : {kBaseScreen, kLibraryScreen})
    {
        const auto saved = [&](uint32_t buttonFirst, uint32_t buttonSecond, uint32_t lamp)
        {
            ScreenFileRequest request;
            Prepare(request, kind, "groups.scr");
            kind == kBaseScreen ? FillBase(request) : FillLibrary(request);
            request.m_Objects.InsertAt(
                new CObjectGroupItem(AddPart<BitButtonRecord>(m_entities, "Start", buttonFirst, buttonSecond), 0, ""),
                1, -1);
            request.m_Objects.InsertAt(new CObjectGroupItem(AddPart<LampRecord>(m_entities, "Run", lamp, 0), 0, ""),
                                       1, -1);
            return SaveAgain(request, "groups.scr");
        };
        const std::string none = saved(0, 0, 0);
        const std::string grouped = saved(3, 2, 200);
        // the groups take no bytes of their own: no numbers follow a library screen's blocks
        EXPECT_EQ(none.size(), grouped.size()) << kind;
        EXPECT_NE(none, grouped) << kind;

        ScreenFileRequest loaded;
        Prepare(loaded, kind, "groups.scr");
        const size_t first = m_entities.m_createdReferences.size();
        ASSERT_EQ(Load(&loaded), 1) << kind;
        ASSERT_EQ(first + 2, m_entities.m_createdReferences.size()) << kind;
        const Groups button = GroupsOf(*m_entities.Object(m_entities.m_createdReferences[first]));
        const Groups lamp = GroupsOf(*m_entities.Object(m_entities.m_createdReferences[first + 1]));
        EXPECT_EQ(3u, button.first) << kind;
        EXPECT_EQ(2u, button.second) << kind;
        EXPECT_EQ(200u, lamp.first) << kind;
    }
}

// Every kind that keeps groups gives back what it was saved with, from its own block: a screen of it in
// groups is as long as one without.
TEST_F(Screens290, EveryGroupedKindGivesItsGroupsBackFromItsBlock)
{
    m_entities.m_keepPartsWhole = true;
    for (const GroupedKind& kind : kGroupedKinds)
        for (int32_t screen : {kBaseScreen, kLibraryScreen})
        {
            const uint32_t second = kind.keepsSecond ? 5 : 0;
            const auto saved = [&](uint32_t first, uint32_t secondGroup)
            {
                ScreenFileRequest request;
                Prepare(request, screen, "kind.scr");
                screen == kBaseScreen ? FillBase(request) : FillLibrary(request);
                request.m_Objects.InsertAt(new CObjectGroupItem(kind.add(m_entities, kind.name, first, secondGroup), 0, ""),
                                           1, -1);
                return SaveAgain(request, "kind.scr");
            };
            const size_t plain = saved(0, 0).size();
            EXPECT_EQ(plain, saved(3, second).size()) << kind.name << " " << screen;
            ScreenFileRequest loaded;
            Prepare(loaded, screen, "kind.scr");
            const size_t first = m_entities.m_createdReferences.size();
            ASSERT_EQ(Load(&loaded), 1) << kind.name << " " << screen;
            ASSERT_EQ(first + 1, m_entities.m_createdReferences.size()) << kind.name;
            const Groups back = GroupsOf(*m_entities.Object(m_entities.m_createdReferences[first]));
            EXPECT_EQ(3u, back.first) << kind.name << " " << screen;
            EXPECT_EQ(second, back.second) << kind.name << " " << screen;
        }
}

// A half byte holds the groups 0 to 15: a button of group 16 would come back as another group, on a
// library screen as on a base screen.
TEST_F(Screens290, AButtonGroupAboveFifteenRefusesTheSaveNamingThePartAndLeavesTheFile)
{
    m_entities.m_keepPartsWhole = true;
    for (int32_t kind : {kBaseScreen, kLibraryScreen})
    {
        ScreenFileRequest request;
        Prepare(request, kind, "wide.scr");
        kind == kBaseScreen ? FillBase(request) : FillLibrary(request);
        m_folder.Write("wide.scr", "the screen saved before");
        const uint32_t button = AddPart<BitButtonRecord>(m_entities, "Start", 1, 16);
        request.m_Objects.InsertAt(new CObjectGroupItem(button, 0, ""), 1, -1);
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(0, Save(&request)) << kind;
        ASSERT_EQ(boxes + 1, m_boxes.Count()) << kind;
        const std::string name = static_cast<LPCSTR>(m_entities.Name(button));
        EXPECT_EQ("M" + std::to_string(TXT_MSG_SER_GROUP_NUMBER_TOO_HIGH) + " (" + name + ")", m_boxes.Last().text)
            << kind;
        EXPECT_EQ("the screen saved before", TempFolder::Read(m_folder.File("wide.scr"))) << kind;
    }
}

// The index and the heads number the parts of a screen 1, 2, 3 over both families: a button between two
// lamps is the second part, not the first button.
TEST_F(Screens290, ThePartHeadsCarryTheirCommonNumberOverButtonsAndLampsAlike)
{
    m_entities.m_keepPartsWhole = true;
    ScreenFileRequest request;
    Prepare(request, kBaseScreen, "numbers.scr");
    FillBase(request);
    for (uint32_t reference : {AddPart<LampRecord>(m_entities, "Run", 0, 0), AddPart<BitButtonRecord>(m_entities, "Start", 0, 0),
                               AddPart<LampRecord>(m_entities, "Stop", 0, 0)})
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, ""), 1, -1);
    const std::string screen = SaveAgain(request, "numbers.scr");
    const std::vector<std::pair<uint16_t, uint16_t>> expected = {{1, 1}, {2, 2}, {3, 3}};
    EXPECT_EQ(expected, PartNumbers(screen));
    // a second save numbers from 1 again
    EXPECT_EQ(expected, PartNumbers(SaveAgain(request, "numbers.scr")));
}

// The other project's groups 3 "OPERATORS", 2 "MAINTENANCE" and 5 "SERVICE"; the project's table knows
// "MAINTENANCE" as 1 and has free slots 2 and 3: the button's 3 and 2 become 2 and 1, the lamp's 5 takes
// slot 3, and the table goes back with the new names. A number the other project names no group by is
// cleared and the engineer told (the request's notice flag).
TEST_F(Screens290, AScreenTakenOverFromAnotherProjectMapsItsGroupsByName)
{
    m_entities.m_keepPartsWhole = true;
    RecordingWindow otherProject;
    otherProject.SetScript(
        [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            if (message != WM_SER_LOAD_SECURITY_FILE)
                return 0;
            auto& groups = *reinterpret_cast<SecurityGroupTable*>(lParam);
            groups.m_Slots.Add({3, "OPERATORS"});
            groups.m_Slots.Add({2, "MAINTENANCE"});
            groups.m_Slots.Add({5, "SERVICE"});
            return 1;
        });
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, otherProject.Handle());
    std::vector<SecurityGroupSlot> tableBack;
    m_users.SetScript(
        [&tableBack](UINT message, WPARAM, LPARAM lParam) -> LRESULT
        {
            auto& table = *reinterpret_cast<SecurityGroupTable*>(lParam);
            if (message == WM_SEC_GET_GROUP_TABLE)
                for (const char* name : {"MAINTENANCE", "", "", ""})
                    table.m_Slots.Add({static_cast<uint32_t>(table.m_Slots.GetSize() + 1), name});
            if (message == WM_SEC_SET_GROUP_TABLE)
                for (int i = 0; i < table.m_Slots.GetSize(); ++i)
                    tableBack.push_back(table.m_Slots[i]);
            return 1;
        });
    for (const auto& [lampGroup, lampBack, notice] : {std::tuple{5u, 3u, 0u}, std::tuple{7u, 0u, 1u}})
    {
        tableBack.clear();
        ScreenFileRequest request;
        Prepare(request, kBaseScreen, "taken.scr");
        FillBase(request);
        request.m_Objects.InsertAt(new CObjectGroupItem(AddPart<BitButtonRecord>(m_entities, "Start", 3, 2), 0, ""), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(AddPart<LampRecord>(m_entities, "Run", lampGroup, 0), 0, ""), 1, -1);
        SaveAgain(request, "taken.scr");

        ScreenFileRequest taken;
        Prepare(taken, kBaseScreen, "taken.scr");
        taken.Origin() = 2;
        const size_t first = m_entities.m_createdReferences.size();
        ASSERT_EQ(Load(&taken), 1) << lampGroup;
        ASSERT_EQ(first + 2, m_entities.m_createdReferences.size()) << lampGroup;
        const Groups button = GroupsOf(*m_entities.Object(m_entities.m_createdReferences[first]));
        EXPECT_EQ(2u, button.first) << "OPERATORS takes the first free slot";
        EXPECT_EQ(1u, button.second) << "MAINTENANCE is the project's 1";
        EXPECT_EQ(lampBack, GroupsOf(*m_entities.Object(m_entities.m_createdReferences[first + 1])).first) << lampGroup;
        EXPECT_EQ(notice, taken.SecurityNoticeFlag()) << lampGroup;
        ASSERT_EQ(4u, tableBack.size()) << lampGroup;
        EXPECT_EQ(CString("OPERATORS"), tableBack[1].m_Name) << lampGroup;
        EXPECT_EQ(CString(lampGroup == 5 ? "SERVICE" : ""), tableBack[2].m_Name) << lampGroup;
    }
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
}
