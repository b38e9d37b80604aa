// The text tables of the format-3.30 operation parts. Through requests 1068 and 1069 of the installed
// Lobi 3.30 library a screen of every operation kind and both groups writes its main, label-text and
// layout tables, each group's main row followed by one sub-operation row a member, and reads each
// table back. Read by the 3.30 records themselves, a group's rows come back into the same operations
// and are written again as the same rows; a damaged sub-operation row fails the import.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CCsvFile.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "CsvRows.h"
#include "Format330/Records/RecordFactory330.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/GroupMembers.h"
#include "Records/ButtonsAndCommands/IMemberGroup.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/BitCommandRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "Records/ScreenObjects/WordCommandRecord.h"
#include "RecordingWindow.h"
#include "TextTablesFixture.h"

namespace OperationTables330Test
{
constexpr int32_t kMultiButton = 535, kMultiFunction = 536;
constexpr int kMainTable = 0, kTextTable = 1, kLayoutTable = 2;

const ser410::CRecordFactory& Records()
{
    return ser330::Format330Records();
}

SubOperationList& Operations(PartsRecord& group)
{
    return group.m_TypeCode == kMultiButton ? static_cast<MultiButtonRecord&>(group).m_SubOperations
                                            : static_cast<MultiFunctionCommandRecord&>(group).m_SubOperations;
}

// An editor part of the kind as the editor makes it, named after its kind, from (10, 20) to (69, 49).
constexpr int32_t kScript = 8;

std::unique_ptr<PartsRecord> NewPart(int32_t typeCode)
{
    std::unique_ptr<PartsRecord> part(static_cast<PartsRecord*>(Records().CreateEditorRecord(typeCode)));
    part->m_TypeCode = typeCode;
    part->NameText() = "P" + CString(std::to_string(typeCode).c_str());
    part->m_Comment = "note";
    part->m_StartPoint = CPoint(10, 20);
    part->m_EndPoint = CPoint(69, 49);
    part->PanelFontNumber() = 12; // of font kind 4
    return part;
}

// A group "Go" of a bit operation (D100.3 set), a screen operation (to screen 12), a script operation
// (script 8) and a key operation (code 13 to target 6).
std::unique_ptr<PartsRecord> NewGroup(int32_t typeCode, uint32_t bitAddress)
{
    std::unique_ptr<PartsRecord> group = NewPart(typeCode);
    group->NameText() = "Go";
    auto* bit = static_cast<BitCommandRecord*>(NewPart(TYPE_BIT_COMMAND).release());
    bit->OperationAddress() = bitAddress;
    bit->OperationCode() = 1;
    auto* screen = static_cast<ScreenCommandRecord*>(NewPart(TYPE_SCREEN_COMMAND).release());
    screen->ScreenOperationKind() = 1;
    screen->TargetScreen() = 12;
    auto* key = static_cast<KeyButtonRecord*>(NewPart(TYPE_KEY_BUTTON).release());
    key->KeyCode() = 13;
    key->KeyTarget() = 6;
    Operations(*group).Add(bit);
    Operations(*group).Add(screen);
    auto* script = NewPart(TYPE_SCRIPT_COMMAND).release();
    script->m_ScriptNumber = kScript;
    Operations(*group).Add(script);
    Operations(*group).Add(key);
    return group;
}

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class OperationTables330 : public TextTablesFixture
{
protected:
    OperationTables330() : TextTablesFixture("Lobi\\LobiSerialization_330.dll")
    {
        for (int colour = 0; colour < 256; ++colour)
            m_services.m_colourTexts[colour].Format("%03d", colour);
        m_services.m_fontOfType[4] = 12;
        m_services.m_typeOfFont[12] = 4;
        m_entities.m_keepPartsWhole = true;
        m_bit = m_devices.Add(1, 0, 100, 3, "D100.3");
        m_word = m_devices.Add(1, 0, 300, 255, "D300");
        // the script manager knows script 8, the one the script operations run
        m_scripts.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                const auto* script = reinterpret_cast<const DataBlockRecord*>(lParam);
                return message == WM_SCRIPT_GET_SCRIPT && static_cast<int32_t>(script->m_ScriptNumber) == kScript;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_scripts.Handle());
    }
    ~OperationTables330() override { m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, nullptr); }

    void Add(ScreenFileRequest& request, std::unique_ptr<PartsRecord> part)
    {
        const uint32_t reference = m_entities.AddRecord(std::unique_ptr<FigureRecord>(part.release()));
        request.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 1, -1);
    }

    // A base screen, number 3, of 320 x 240 holding every operation kind this format stores at a screen's
    // top level (no key command of its own) and both groups.
    void Prepare(ScreenFileRequest& request)
    {
        request.m_ScreenKind = 0;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.m_FilePath = m_folder.File("unused.scr").c_str();
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 3;
        request.m_Width = 320;
        request.m_Height = 240;
        for (int32_t typeCode : {501, 502, 503, 504, 526, 521, 522, 523, 530, 531})
        {
            std::unique_ptr<PartsRecord> part = NewPart(typeCode);
            if (typeCode == 501)
                static_cast<BitButtonRecord&>(*part).OperationAddress() = m_bit;
            if (typeCode == 521)
                static_cast<BitCommandRecord&>(*part).OperationAddress() = m_bit;
            if (typeCode == 502)
                SetWord(static_cast<WordButtonRecord&>(*part));
            if (typeCode == 522)
                SetWord(static_cast<WordCommandRecord&>(*part));
            if (typeCode == 531)
                part->m_ScriptNumber = kScript;
            Add(request, std::move(part));
        }
        Add(request, NewGroup(kMultiButton, m_bit));
        Add(request, NewGroup(kMultiFunction, m_bit));
    }

    template <class Word> void SetWord(Word& word) const
    {
        word.DestinationAddress() = m_word;
        word.ItemCount() = 1;
        word.SetFirstValue(5);
    }

    RecordingWindow m_scripts;
    uint32_t m_bit = 0;
    uint32_t m_word = 0;
};

TEST_F(OperationTables330, EveryTableOfAScreenOfEveryOperationKindIsWrittenAndReadBack)
{
    ASSERT_NE(m_serializer, nullptr);
    for (int table : {kMainTable, kTextTable, kLayoutTable})
    {
        ScreenFileRequest request;
        Prepare(request);
        ASSERT_EQ(SendScreen(WM_SER_EXPORT_TEXT_FILE, table, request), 1) << table << m_boxes.Last().text;
        const std::string written = TempFolder::Read(m_folder.File("screen.csv"));
        if (table == kMainTable)
        {
            // each group's four members write a sub-operation row each, opened by its caption
            EXPECT_EQ(CountOf(written, "\r\nT5450,"), 8u) << written;
            EXPECT_NE(written.find(",Go,"), std::string::npos) << written;
        }
        m_entities.m_window.Clear();
        const size_t boxes = m_boxes.Count();
        const LRESULT imported = SendScreen(WM_SER_IMPORT_TEXT_FILE, table, request);
        std::string shown;
        for (size_t i = boxes; i < m_boxes.Count(); ++i)
            shown += m_boxes.Boxes()[i].text + "\n";
        ASSERT_EQ(imported, 1) << table << ": " << shown << written;
        EXPECT_EQ(m_entities.m_window.Count(WM_SE_SET_RECORDS), 1) << table;
    }
}

// The rows one 3.30 group record writes for its editor group.
std::string GroupRows(TempFolder& folder, CFileRecord& record, PartsRecord& group)
{
    CCsvFile csv;
    CsvRows::Write(folder, [&](CCsvFile& out) { EXPECT_TRUE(record.ExportCsvGeneral(&group, 0, out, 3)); }, csv);
    return TempFolder::Read(folder.File("row.csv"));
}

TEST_F(OperationTables330, AGroupsRowsReadBackIntoTheSameOperationsAndADamagedSubOperationRowFails)
{
    for (int32_t typeCode : {kMultiButton, kMultiFunction})
    {
        std::unique_ptr<PartsRecord> group = NewGroup(typeCode, m_bit);
        std::unique_ptr<CFileRecord> record(Records().CreateRecord(typeCode, 0));
        record->SetProfile(ser330::kLobi330Profile);
        auto* members = dynamic_cast<IMemberGroup*>(record.get());
        ASSERT_NE(nullptr, members);
        ASSERT_TRUE(members->CreateMembersFor(*group));
        for (CPartFileRecord* member : members->Members().Records())
            member->SetProfile(ser330::kLobi330Profile);
        record->FromEditorObject(*group);
        const std::string rows = GroupRows(m_folder, *record, *group);

        // read into a group of the same kinds holding other values, then written again
        std::unique_ptr<PartsRecord> read = NewGroup(typeCode, m_word);
        static_cast<ScreenCommandRecord&>(*Operations(*read).GetAt(1)).TargetScreen() = 99;
        Operations(*read).GetAt(2)->m_ScriptNumber = 99;
        CCsvFile csv;
        CsvRows::Load(m_folder, rows.substr(0, rows.find_last_not_of("\r\n") + 1), csv);
        ASSERT_TRUE(record->ImportCsvGeneral(read.get(), 0, csv, 3)) << rows;
        EXPECT_EQ(m_bit, static_cast<BitCommandRecord&>(*Operations(*read).GetAt(0)).OperationAddress()) << typeCode;
        EXPECT_EQ(12, static_cast<ScreenCommandRecord&>(*Operations(*read).GetAt(1)).TargetScreen()) << typeCode;
        EXPECT_EQ(kScript, Operations(*read).GetAt(2)->m_ScriptNumber) << typeCode;
        EXPECT_EQ(GroupRows(m_folder, *record, *read), rows) << typeCode;

        // the key operation's row, the last (its kind's name alone: a key row holds no key blocks), with
        // its kind name replaced
        std::string damaged = rows;
        const size_t last = damaged.rfind("\r\nT5450,");
        ASSERT_NE(last, std::string::npos);
        const size_t kindName = damaged.find("T5449,", last);
        ASSERT_NE(kindName, std::string::npos);
        damaged.insert(kindName + 6, "x");
        CCsvFile bad;
        CsvRows::Load(m_folder, damaged.substr(0, damaged.find_last_not_of("\r\n") + 1), bad);
        EXPECT_FALSE(record->ImportCsvGeneral(read.get(), 0, bad, 3)) << damaged;
    }
}
} // namespace OperationTables330Test
