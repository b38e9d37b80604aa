// Screens through requests 1025 and 1026 of the installed 3.30 library: the figures and the alarm list
// display it stores, the part group around a part, and the kinds it does not store yet, which refuse
// the save or the load whole and leave the file that stood there.
#include "Screens330Fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "ArchiveImage.h"
#include "CArchive.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "ExpectedBytes.h"
#include "Figures410Goldens.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Format330/Records/RecordFactory330.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/CObjectGroupList.h"
#include "Records/ScreenObjects/VideoDisplayRecord.h"
#include "Records/Screens/ScreenIndexRecord.h"
#include "Screens410Goldens.h"
#include "SlotTable.h"

using namespace AlarmListFields;

namespace Screens330Test
{
constexpr int kFigureLayer = 0;
constexpr int kPartLayer = 1;
// The marker references of the screen layout of a part group (Screens330::Prepare).
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99;

// The editor's figure of a golden record, as the editor would hand it to a save.
std::unique_ptr<FigureRecord> EditorFigureOf(const golden410::FigureGolden& golden)
{
    const ser410::CRecordFactory& factory = ser330::Format330Records();
    std::unique_ptr<CFileRecord> record(factory.CreateRecord(golden.typeCode, 0));
    ArchiveImage::Load(golden.bytes, [&](CArchive& ar) { record->Serialize(ar); });
    std::unique_ptr<FigureRecord> editor(
        static_cast<FigureRecord*>(factory.CreateEditorRecord(golden.typeCode)));
    record->ToEditorObject(*editor);
    return editor;
}

// The head of a 3.30 alarm list display as its layout table gives it: length (the head and both padded
// texts), code 29, kind number 1, no flag, revision 1, the kind string and the comment.
std::string AlarmListHead(const std::string& comment)
{
    ExpectedBytes head;
    const uint8_t length = static_cast<uint8_t>(8 + 20 + comment.size() - comment.size() % 4 + 4);
    head.U8(length).U8(29).U16(1).U16(0).U16(1).PaddedText("AlarmListDisplay").PaddedText(comment);
    return head.Bytes();
}

using Screens330Kinds = Screens330;

// One figure of each kind 0 to 13 saves as the 4.10 layouts, which format 3.30 shares, and the golden
// screen loads back into the same objects and saves again byte for byte.
TEST_F(Screens330Kinds, AScreenOfEveryFigureKindSavesTheirLayoutsAndLoadsBackByteForByte)
{
    ScreenFileRequest request;
    Prepare(request, 0, "figures.scr");
    std::string figures;
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
    {
        if (golden.typeCode == 14)
            continue; // a picture adds its use to the screen's picture list
        Add(request, m_entities.AddRecord(EditorFigureOf(golden)), kFigureLayer);
        figures += golden.bytes;
    }
    const std::string golden = golden410::BaseScreen(figures);
    ASSERT_EQ(SavedScreen(request, "figures.scr"), golden) << LastBox();

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "unused");
    loaded.m_FilePath = m_folder.Write("figures-golden.scr", golden).c_str();
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(kFigureLayer), 13);
    EXPECT_EQ(SavedScreen(loaded, "figures-again.scr"), golden);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The documents tell their records the 3.30 profile: a saved alarm list display carries its kind's
// revision 1 in every screen kind, inside a part group too, and the screen loads back into the same
// objects and saves again byte for byte.
TEST_F(Screens330Kinds, AnAlarmListDisplaySavesWithItsRevisionAndLoadsBackByteForByte)
{
    for (int32_t screenKind : {0, 1, 2})
        for (bool grouped : {false, true})
        {
            const std::string label = std::to_string(screenKind) + (grouped ? " grouped" : "");
            ScreenFileRequest request;
            Prepare(request, screenKind, "unused");
            if (grouped)
                Add(request, kGroupBegin, kPartLayer);
            Add(request, AddAlarmList("Boiler"), kPartLayer);
            if (grouped)
                Add(request, kGroupEnd, kPartLayer);
            const std::string saved = SavedScreen(request, "alarms.scr");
            ASSERT_FALSE(saved.empty()) << label << LastBox();
            EXPECT_NE(saved.find(AlarmListHead("Boiler")), std::string::npos) << label;
            EXPECT_EQ(saved.find(std::string("\x08\x00\x0A\x00", 4) + "AlarmListDisplay"), std::string::npos)
                << label << ": no head of the later formats' revision";
            if (grouped)
            {
                EXPECT_NE(saved.find(golden410::PartGroup(1, "")), std::string::npos) << label;
            }

            const size_t created = m_entities.m_createdReferences.size();
            ScreenFileRequest loaded;
            Prepare(loaded, screenKind, "alarms.scr");
            ASSERT_EQ(Load(&loaded), 1) << label << LastBox();
            ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1) << label;
            EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences.back())->m_TypeCode, 513) << label;
            EXPECT_EQ(SavedScreen(loaded, "alarms-again.scr"), saved) << label;
        }
    EXPECT_EQ(m_boxes.Count(), 0u) << LastBox();
}

TEST_F(Screens330Kinds, AnEmptyScreenSavesAndLoads)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    EXPECT_EQ(SavedScreen(request, "empty.scr"), golden410::BaseScreen());
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "empty.scr");
    EXPECT_EQ(Load(&loaded), 1);
    EXPECT_EQ(loaded.m_Objects.GetSectionSize(kPartLayer), 0);
}

// A part of a kind format 3.30 has no record of (a video display) is not stored in another layout: the
// save answers 0 with its message and the file that stood there stays.
TEST_F(Screens330Kinds, APartOfAKindWithoutA330RecordRefusesTheSaveAndLeavesTheFile)
{
    auto video = std::make_unique<VideoDisplayRecord>();
    video->m_TypeCode = 543;
    ScreenFileRequest request;
    Prepare(request, 0, "video.scr");
    Add(request, AddAlarmList(""), kPartLayer);
    Add(request, m_entities.AddRecord(std::move(video)), kPartLayer);
    m_folder.Write("video.scr", "old");
    EXPECT_EQ(Save(&request), 0);
    EXPECT_EQ(LastBox(), std::string(ServiceDoubles::MessageText(TXT_MSG_SER_KIND_NOT_STORED)));
    EXPECT_EQ(TempFolder::Read(m_folder.File("video.scr")), "old");
}

// A stored part of a kind format 3.30 has no record of (code 99 in its index entry) and a record whose
// mark says a multi button ('n') over another part's bytes are not read: the load answers 0 with its
// message, makes no object and leaves the file.
TEST_F(Screens330Kinds, AStoredPartOfAnUnknownKindOrAFalseGroupMarkRefusesTheLoad)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    Add(request, AddAlarmList("Boiler"), kPartLayer);
    const std::string saved = SavedScreen(request, "alarms.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    // The alarm list's entry pair: its family half (16, 2, part 1) and its kind half (48, 29, kind 1).
    const size_t entry = saved.find(std::string("\x10\x02\x01\x00", 4));
    ASSERT_NE(entry, std::string::npos);
    ASSERT_EQ(saved.substr(entry + 12, 4), std::string("\x30\x1D\x01\x00", 4));
    uint32_t record = 0;
    memcpy(&record, saved.data() + entry + 8, sizeof record);
    ASSERT_LT(record + 1, saved.size());

    std::string unknown = saved;
    unknown[entry + 13] = 99;
    std::string composite = saved;
    composite[record + 1] = 'n';
    for (const std::string& bytes : {unknown, composite})
    {
        m_folder.Write("refused.scr", bytes);
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "refused.scr");
        const size_t created = m_entities.m_createdReferences.size();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(Load(&loaded), 0);
        EXPECT_EQ(m_entities.m_createdReferences.size(), created);
        EXPECT_EQ(loaded.m_Objects.GetSectionSize(kPartLayer), 0);
        EXPECT_GT(m_boxes.Count(), boxes);
        EXPECT_EQ(TempFolder::Read(m_folder.File("refused.scr")), bytes);
    }
}
// A library screen taken into the project (1070) comes from the project database's template folder of
// the panel's orientation in the Tavo build, of orientation 0 in the others.
TEST_F(Screens330Kinds, TheTavoBuildAsksForTheLibraryScreensOfThePanelsOrientation)
{
    m_services.m_templateFolder = m_folder.Path().c_str();
    m_services.m_moreProjectAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_GET_ORIENTATION)
            return false;
        *reinterpret_cast<int32_t*>(lParam) = 2;
        answer = 1;
        return true;
    };
    AfxFreeLibrary(m_serializer);
    m_serializer = nullptr;
    for (const char* series : {"Tavo", "Lobi"})
    {
        const std::string name = std::string(series) + "\\" + series + "Serialization_330.dll";
        HINSTANCE library = AfxLoadLibrary(InstalledFile(name).c_str());
        ASSERT_NE(library, nullptr) << name;
        m_services.m_database.Clear();
        ScreenFileRequest request;
        Prepare(request, 0, "unused");
        const CString file = "B0009.scr"; // no such template: the copy itself fails
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_COPY_SCREEN_FILE, reinterpret_cast<WPARAM>(&request),
                             reinterpret_cast<LPARAM>(&file)),
                  0);
        const std::vector<WPARAM> sources = m_services.m_database.WParamsOf(WM_PDB_GET_TEMPLATE_FOLDER);
        ASSERT_EQ(sources.size(), 1u) << series;
        EXPECT_EQ(sources[0], std::string(series) == "Tavo" ? 2u : 0u) << series;
        AfxFreeLibrary(library);
    }
}
// A folder's 3.30 screen taken into the project (1067): loaded by this library and stored by the
// installed current-format serializer in slot 5; the converted file loads there into the same objects,
// which this library stores again as the 3.30 file's bytes.
TEST_F(Screens330Kinds, AScreenTakenIntoTheProjectIsStoredInTheCurrentFormatWithItsObjects)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    for (const golden410::FigureGolden& golden : golden410::FigureGoldens())
        if (golden.typeCode != 14)
            Add(request, m_entities.AddRecord(EditorFigureOf(golden)), kFigureLayer);
    Add(request, AddAlarmList("Boiler"), kPartLayer);
    const std::string saved = SavedScreen(request, "source.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();

    TempFolder source;
    const std::string file = source.Write("B0003.scr", saved);
    m_services.m_moreDatabaseAnswers = [](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
    {
        auto* text = reinterpret_cast<CString*>(lParam);
        if (message == WM_PDB_GET_SCREEN_EXTENSION)
            *text = "scr";
        else if (message == WM_PDB_GET_KIND_TEXT)
            *text = wParam == 1 ? "P" : "B";
        else
            return false;
        answer = 1;
        return true;
    };
    int listed = 0;
    m_services.m_moreProjectAnswers = [&listed](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message == WM_PM_ADD_SCREENS)
            listed += reinterpret_cast<const CScreenIndexRecord*>(lParam)->GetCount();
        else if (message != WM_PM_POP_PENDING_SCREEN)
            return false;
        answer = 1;
        return true;
    };
    HINSTANCE current = AfxLoadLibrary(InstalledFile("Seva\\SevaSerialization.dll").c_str());
    ASSERT_NE(current, nullptr);
    const CString folder = source.Path().c_str();
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_IMPORT_SCREEN_FILES, 0, reinterpret_cast<LPARAM>(&folder)),
              1)
        << LastBox();
    EXPECT_EQ(listed, 1);
    const std::string converted = TempFolder::Read(file);
    EXPECT_NE(converted, saved) << "stored in the current format";

    ScreenFileRequest loaded;
    Prepare(loaded, 0, "unused");
    loaded.m_FilePath = file.c_str();
    const size_t created = m_entities.m_createdReferences.size();
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)),
              1)
        << LastBox();
    EXPECT_EQ(m_entities.m_createdReferences.size(), created + 14);
    EXPECT_EQ(SavedScreen(loaded, "back.scr"), saved) << "the same objects";
    AfxFreeLibrary(current);
}
} // namespace Screens330Test
