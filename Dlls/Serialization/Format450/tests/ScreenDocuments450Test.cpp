// The format-4.50 screen documents of both series: the base, popup and library fixture screens stored
// as the layouts give them and loaded back to the same bytes, a screen of groups, a go-to-screen command of
// screen 7003 in a part group, the popup header's bytes 53 and 54 and
// its option bits by the series, a print button's two texts and a picture display's frame option kept
// by the Rask series alone, in format 4.50 and converted to the current format, the model filter's
// series keys, the keys that save the project kept whatever the project paths, the filtered list never
// handed back, no video display in the Rask series, and damaged files that load nothing.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "DeviceManagerDouble.h"
#include "GroupedScreen.h"
#include "InstallationFolder.h"
#include "SeededMutation.h"
#include "Format450/Documents/ScreenDocumentFormat450.h"
#include "Format450/Serializer450Builds.h"
#include "MessageBoxAnswerer.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/KeyCommandRecord.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "Records/ScreenObjects/PrintButtonRecord.h"
#include "Records/ScreenObjects/PrintCommandRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/ScreenObjects/TrendChartRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "ScreenDocumentFixtures.h"
#include "ScreenEntitiesDouble.h"
#include "Service/CSerializerWnd.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace ScreenDocuments450Test
{
struct Build
{
    const char* name;
    const SerializerBuild& (*build)();
    ScreenDocumentFactory documents;
    // The fixture popup's header: the Rask header keeps four option flags in bits 0, 1, 2 and 4, no
    // percentage and, in place of the popup mode, the one-shot flag; the Seva header the 4.70 bytes.
    PopupHeaderBytes popupHeader;
};
const Build kRask = {"Rask", &ser450::Rask450Build, &ser450::NewRaskScreenDocument, {0x17, 0, 0}};
const Build kSeva = {"Seva", &ser450::Seva450Build, &ser450::NewSevaScreenDocument, kPopupHeader470};
// A library screen saved in a project of format 4.50 names that version: 4, 50, 00.
const std::string kLibraryVersion450("\x50\x00\x04\x00", 4);

class ScreenDocuments450 : public ::testing::Test
{
protected:
    void Open(const Build& build)
    {
        m_window = std::make_unique<CSerializerWnd>(build.build());
        m_window->SetDocumentFactory(build.documents);
        ASSERT_EQ(m_window->Initialize(), 1);
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, m_window->GetSafeHwnd());
        AnswerScreenServices();
    }

    // The installed library of the series in the serializer's slot, in place of a window of the test's.
    void OpenInstalled(const char* library)
    {
        m_installed = AfxLoadLibrary(InstalledFile(library).c_str());
        ASSERT_NE(m_installed, nullptr) << library;
        AnswerScreenServices();
    }

    void AnswerScreenServices()
    {
        // The last component told of a saved screen gives the save its answer.
        m_users.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        m_services.m_moreDatabaseAnswers = [this](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PDB_GET_MODEL)
                return false;
            *reinterpret_cast<int32_t*>(lParam) = m_model;
            answer = 1;
            return true;
        };
        // The screen goes to another project: the two stored paths differ.
        m_services.m_moreProjectAnswers = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            if (message != WM_PM_GET_PROTOCOL_NAMES)
                return false;
            ++m_pathQueries;
            *reinterpret_cast<CString*>(wParam) = "C:\\One\\";
            *reinterpret_cast<CString*>(lParam) = "C:\\Other\\";
            answer = 1;
            return true;
        };
    }

    void TearDown() override
    {
        if (m_installed != nullptr)
            AfxFreeLibrary(m_installed);
        m_installed = nullptr;
        m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
        if (m_window)
            m_window->DestroyWindow();
    }

    static LRESULT Save(ScreenFileRequest& request)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }
    static LRESULT Load(ScreenFileRequest& request)
    {
        return SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
    }

    void PopupRequest(ScreenFileRequest& request, const char* file)
    {
        request.m_ScreenKind = 1;
        request.m_FilePath = m_folder.File(file).c_str();
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 2;
        request.m_Width = 200;
        request.m_Height = 100;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = 1;
        request.PercentageText() = "75%";
    }

    void BaseRequest(ScreenFileRequest& request, const char* file)
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = m_folder.File(file).c_str();
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        request.ScreenName() = "MAIN";
        request.m_ScreenNumber = 3;
        request.m_Width = 320;
        request.m_Height = 240;
    }

    // A base screen of one object of the type code whose record the fill completes, saved; answers the
    // save's answer and the objects the request lists afterwards.
    LRESULT SaveOne(int32_t typeCode, std::function<void(DataRecord&)> fill, int& listed)
    {
        m_entities.m_window.SetScript(
            [typeCode, fill](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
                if (message == WM_SE_GET_TYPE_CODES)
                    list.m_Values.SetAt(0, static_cast<DWORD>(typeCode));
                else if (message == WM_SE_GET_RECORD_OF_ITEM && list.m_Records.GetAt(0) != nullptr)
                    fill(*static_cast<DataRecord*>(list.m_Records.GetAt(0)));
                return 1;
            });
        ScreenFileRequest request;
        BaseRequest(request, "B0003.scr");
        request.m_Objects.InsertAt(new CObjectGroupItem(0x2000, 0, CString()), 1, -1);
        const LRESULT saved = Save(request);
        listed = request.m_Objects.GetObjectCount();
        return saved;
    }

    // The services a library screen asks besides the others: the picture BELL of kind 12 and the
    // security group 2 "Operators" of the screen, and the fonts of the fixture popup.
    void AnswerFixtureServices()
    {
        m_services.m_fontOfType[4] = 12;
        m_services.m_typeOfFont[12] = 4;
        m_services.m_formatVersion = 4.50f;
        m_pictures.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PIC_GET_SCREEN_PICTURES)
                    return 1;
                auto* library = new CPictureLibrary;
                auto* bell = new CPictureEntry;
                bell->m_PictureNumber = 3;
                bell->m_PictureName = "BELL";
                bell->m_FileType = CLibraryScreenArchiveDocument::kNmfPictureKind;
                library->m_Pictures.Add(TakeOwnership(bell));
                reinterpret_cast<CPictureLibraryList*>(lParam)->m_Libraries.Add(TakeOwnership(library));
                return 1;
            });
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_users.SetScript(
            [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                if (message == WM_SEC_GET_SCREEN_GROUPS)
                {
                    SecurityGroupSlot slot;
                    slot.m_Group = 2;
                    slot.m_Name = "Operators";
                    reinterpret_cast<SecurityGroupTable*>(lParam)->m_Slots.Add(slot);
                }
                return 1;
            });
    }

    // Where a stored screen's part section starts (header offset 24), and its first 16 bytes, which a
    // part group's record fills; empty when the file is too short to hold them.
    static size_t PartSectionOffset(const std::string& stored)
    {
        return stored.size() < 56 ? stored.size() : *reinterpret_cast<const uint32_t*>(stored.data() + 24);
    }
    static std::string PartSectionStart(const std::string& stored)
    {
        const size_t parts = PartSectionOffset(stored);
        return parts + 16 <= stored.size() ? stored.substr(parts, 16) : std::string();
    }

    void SaveAndLoadOwnKindsInAGroup()
    {
        m_entities.m_keepPartsWhole = true;
        std::vector<std::unique_ptr<FigureRecord>> records;
        auto add = [&records](FigureRecord* record, int32_t typeCode)
        {
            record->m_TypeCode = typeCode;
            records.emplace_back(record);
        };
        add(new BarGraphRecord, TYPE_BAR_GRAPH);
        add(new MeterRecord, TYPE_METER);
        add(new MultiLampRecord, TYPE_MULTI_LAMP);
        auto* display = new PictureDisplayRecord;
        display->m_PictureNumbers.Add(1);
        add(display, TYPE_PICTURE_DISPLAY);
        add(new TrendChartRecord, TYPE_TREND_CHART);
        add(new NumInputRecord, TYPE_NUM_INPUT);
        add(new SelectorSwitchRecord, TYPE_SELECTOR_SWITCH);
        auto* key = new KeyButtonRecord;
        key->KeyCode() = 0x0D;
        add(key, TYPE_KEY_BUTTON);
        auto* keyCommand = new KeyCommandRecord;
        keyCommand->m_KeyCode = 0xFFC1;
        add(keyCommand, KeyCommandRecord::kTypeCode);
        auto* buttons = new MultiButtonRecord;
        auto* member = new KeyButtonRecord;
        member->m_TypeCode = TYPE_KEY_BUTTON;
        member->NameText() = "M1";
        member->KeyCode() = 0x1B;
        buttons->m_SubOperations.Add(member);
        add(buttons, TYPE_MULTI_BUTTON);
        auto* command = new MultiFunctionCommandRecord;
        auto* action = new KeyButtonRecord;
        action->m_TypeCode = TYPE_KEY_BUTTON;
        action->KeyCode() = 0xFFC0;
        command->m_SubOperations.Add(action);
        add(command, TYPE_MULTI_FUNCTION_COMMAND);

        ScreenFileRequest request;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        FillBaseRequest(request, m_folder.File("own-group.scr"));
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kBegin, 0, "G1"), 1, -1);
        std::vector<int32_t> kinds;
        for (size_t i = 0; i < records.size(); ++i)
        {
            kinds.push_back(records[i]->m_TypeCode);
            static_cast<PartsRecord&>(*records[i]).NameText().Format("P%d", static_cast<int>(i));
            records[i]->m_StartPoint = CPoint(10 + 30 * static_cast<int>(i), 20);
            records[i]->m_EndPoint = CPoint(39 + 30 * static_cast<int>(i), 69);
            request.m_Objects.InsertAt(
                new CObjectGroupItem(m_entities.AddRecord(std::move(records[i])), 0, ""), 1, -1);
        }
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kEnd, 0, "G1"), 1, -1);
        ASSERT_EQ(Save(request), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const std::string stored = TempFolder::Read(m_folder.File("own-group.scr"));
        EXPECT_EQ(PartSectionStart(stored).substr(0, 4), ExpectedBytes().U8(0).U8(100).U16(uint16_t(kinds.size())).Bytes())
            << "the group's record names its members";

        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        loaded.m_ScreenKind = 0;
        loaded.m_FilePath = m_folder.File("own-group.scr").c_str();
        ASSERT_EQ(Load(loaded), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 1), "(G1" + std::string(kinds.size(), 'o') + ")");
        ASSERT_EQ(m_entities.m_createdReferences.size(), created + kinds.size());
        for (size_t i = 0; i < kinds.size(); ++i)
            EXPECT_EQ(kinds[i], m_entities.Object(m_entities.m_createdReferences[created + i])->m_TypeCode)
                << i;
        const auto* buttonsBack = dynamic_cast<const MultiButtonRecord*>(
            m_entities.Object(m_entities.m_createdReferences[created + kinds.size() - 2]));
        ASSERT_NE(nullptr, buttonsBack);
        ASSERT_EQ(1, buttonsBack->m_SubOperations.GetSize());
        const auto* memberBack = dynamic_cast<const KeyButtonRecord*>(buttonsBack->m_SubOperations.GetAt(0));
        ASSERT_NE(nullptr, memberBack);
        EXPECT_EQ(0x1B, const_cast<KeyButtonRecord*>(memberBack)->KeyCode());
        loaded.m_FilePath = m_folder.File("own-group-again.scr").c_str();
        ASSERT_EQ(Save(loaded), 1);
        EXPECT_EQ(TempFolder::Read(m_folder.File("own-group-again.scr")), stored);
        EXPECT_EQ(m_boxes.Count(), 0u);
    }

    DWORD SavedSize() const
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA(m_folder.File("B0003.scr").c_str(), GetFileExInfoStandard, &data);
        return data.nFileSizeLow;
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    RecordingWindow m_users;
    RecordingWindow m_pictures;
    std::unique_ptr<CSerializerWnd> m_window;
    HINSTANCE m_installed = nullptr;
    int32_t m_model = 10;
    int m_pathQueries = 0;
};

// The fixture screens of each kind, with their parts, store the 4.70 layouts but for the popup header
// bytes of the series, and load back to the objects they hold, which store again to the same bytes.
TEST_F(ScreenDocuments450, EachScreenKindStoresItsLayoutAndLoadsBackToTheSameBytes)
{
    for (const Build* build : {&kRask, &kSeva})
    {
        SCOPED_TRACE(build->name);
        Open(*build);
        AnswerFixtureServices();
        const struct
        {
            const char* name;
            int32_t kind;
            void (*fill)(ScreenFileRequest&, const std::string&);
            const std::vector<FixturePart>& parts;
            std::string expected;
        } cases[] = {
            {"base", 0, &FillBaseRequest, BaseFixtureParts(), BaseScreenBytes(BaseFixtureParts())},
            {"popup", 1, &FillPopupRequest, PopupFixtureParts(),
             PopupScreenBytes(PopupFixtureParts(), ExpectedBytes().U32(0xFFFFFFFF).Bytes(), build->popupHeader)},
            {"library", 2, &FillLibraryRequest, LibraryFixtureParts(),
             LibraryScreenBytes(LibraryFixtureParts(), "BELL.NMF", kLibraryVersion450)},
        };
        for (const auto& c : cases)
        {
            ScreenFileRequest saved;
            saved.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
            c.fill(saved, m_folder.File(std::string(c.name) + ".scr"));
            for (const FixturePart& part : c.parts)
                saved.m_Objects.InsertAt(
                    new CObjectGroupItem(m_entities.AddObject(part.typeCode, part.name, part.x, part.y), 0, CString()),
                    1, -1);
            ASSERT_EQ(Save(saved), 1) << c.name;
            EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + ".scr")), c.expected) << c.name;

            const int created = m_entities.CreatedCount();
            ScreenFileRequest loaded;
            loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
            if (c.kind == 2)
                FillLibraryRequest(loaded, "unused");
            loaded.m_ScreenKind = c.kind;
            loaded.m_FilePath = m_folder.Write(std::string(c.name) + "-golden.scr", c.expected).c_str();
            ASSERT_EQ(Load(loaded), 1) << c.name;
            EXPECT_EQ(m_entities.CreatedCount() - created, static_cast<int>(c.parts.size())) << c.name;
            loaded.m_FilePath = m_folder.File(std::string(c.name) + "-again.scr").c_str();
            ASSERT_EQ(Save(loaded), 1) << c.name;
            EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + "-again.scr")), c.expected) << c.name;
        }
        EXPECT_EQ(m_boxes.Count(), 0u);
        TearDown();
    }
}

// A figure group and a part group holding a nested group, on a base screen of either series: the part
// group's record (its member count, the nested group counting as one, and its name) opens the part
// section, the screen loads back to the same groups and stores again to the same bytes.
TEST_F(ScreenDocuments450, GroupsAreStoredAsMarkersBeforeTheirMembersAndLoadBackAsTheSameGroups)
{
    for (const Build* build : {&kRask, &kSeva})
    {
        SCOPED_TRACE(build->name);
        Open(*build);
        AnswerFixtureServices();
        ScreenFileRequest request;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        FillBaseRequest(request, m_folder.File("grouped.scr"));
        GroupedScreen::Fill(request, m_entities);
        ASSERT_EQ(Save(request), 1);
        const std::string stored = TempFolder::Read(m_folder.File("grouped.scr"));
        EXPECT_EQ(PartSectionStart(stored), ExpectedBytes().U8(0).U8(100).U16(2).U32(0).U32(0).PaddedText("G1").Bytes());

        ScreenFileRequest loaded;
        loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        loaded.m_ScreenKind = 0;
        loaded.m_FilePath = m_folder.File("grouped.scr").c_str();
        ASSERT_EQ(Load(loaded), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 0), "(oo)");
        EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 1), "(G1o(o))");
        loaded.m_FilePath = m_folder.File("grouped-again.scr").c_str();
        ASSERT_EQ(Save(loaded), 1);
        EXPECT_EQ(TempFolder::Read(m_folder.File("grouped-again.scr")), stored);
        EXPECT_EQ(m_boxes.Count(), 0u);
        TearDown();
    }
}

// A go-to-screen command of a popup target numbered 7003 in a part group, on a base screen of either
// series: the group's record (one member, its name) opens the part section, the command's change
// follows its texts as the 4.50 layout stores it (mode 70, its first number, the position and the
// target, three unused addresses), and it loads back inside its group as the popup target of screen
// 7003, which the later format would read as its own kind 12, and stores again to the same bytes.
TEST_F(ScreenDocuments450, AGoToScreenCommandInAPartGroupKeepsItsScreen7003)
{
    for (const Build* build : {&kRask, &kSeva})
    {
        SCOPED_TRACE(build->name);
        Open(*build);
        AnswerFixtureServices();
        m_entities.m_keepPartsWhole = true;
        auto command = std::make_unique<ScreenCommandRecord>();
        command->m_TypeCode = TYPE_SCREEN_COMMAND;
        command->NameText() = "Cmd";
        command->m_Comment = "go";
        command->m_StartPoint = CPoint(40, 60);
        command->ScreenOperationKind() = 2;
        command->TargetScreen() = 7003;
        command->PopupX() = 40;
        command->PopupY() = 60;
        ScreenFileRequest request;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        FillBaseRequest(request, m_folder.File("grouped.scr"));
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kBegin, 0, "G1"), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddRecord(std::move(command)), 0, ""), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(GroupedScreen::kEnd, 0, "G1"), 1, -1);
        ASSERT_EQ(Save(request), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const std::string stored = TempFolder::Read(m_folder.File("grouped.scr"));
        EXPECT_EQ(PartSectionStart(stored), ExpectedBytes().U8(0).U8(100).U16(1).U32(0).U32(0).PaddedText("G1").Bytes());
        ExpectedBytes change;
        change.U8(8 + 4 + 4).U8(70).U16(1).U32(0).PaddedText("Cmd").PaddedText("go");
        change.I16(40).I16(60).U16(7003).U8(0).U8(0);
        for (int i = 0; i < 3; ++i)
            change.U8(0).U8(0).U8(255).U8(0).U32(0);
        EXPECT_NE(stored.find(change.Bytes(), PartSectionOffset(stored) + 16), std::string::npos);

        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        loaded.m_ScreenKind = 0;
        loaded.m_FilePath = m_folder.File("grouped.scr").c_str();
        ASSERT_EQ(Load(loaded), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(GroupedScreen::Shape(loaded.m_Objects, 1), "(G1o)");
        ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1);
        const auto* back =
            dynamic_cast<const ScreenCommandRecord*>(m_entities.Object(m_entities.m_createdReferences.back()));
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(2u, const_cast<ScreenCommandRecord*>(back)->ScreenOperationKind());
        EXPECT_EQ(7003, back->ScreenNumber());
        loaded.m_FilePath = m_folder.File("grouped-again.scr").c_str();
        ASSERT_EQ(Save(loaded), 1);
        EXPECT_EQ(TempFolder::Read(m_folder.File("grouped-again.scr")), stored);
        EXPECT_EQ(m_boxes.Count(), 0u);
        TearDown();
    }
}

// A damaged screen of either series loads nothing: cut short, an object entry naming an unknown part
// kind, an offset outside the file, a part offset past the script numbers. The load answers 0 with
// its message, creates no object, leaves the request's list and name and the file as they were.
TEST_F(ScreenDocuments450, ADamagedScreenLoadsNothingAndLeavesTheRequestAndTheFileAsTheyWere)
{
    const std::string base = BaseScreenBytes(BaseFixtureParts());
    struct Damage
    {
        std::string name;
        std::string bytes;
        int32_t kind;
    };
    std::vector<Damage> damages;
    for (const Build* build : {&kRask, &kSeva})
    {
        const std::string popup =
            PopupScreenBytes(PopupFixtureParts(), ExpectedBytes().U32(0xFFFFFFFF).Bytes(), build->popupHeader);
        for (const auto& [bytes, kind] : {std::pair{base, 0}, std::pair{popup, 1}})
            for (size_t length : {size_t(0), size_t(30), size_t(57), bytes.size() / 2, bytes.size() - 1})
                damages.push_back({std::string(build->name) + " cut to " + std::to_string(length),
                                   bytes.substr(0, length), kind});
    }
    const uint32_t entries = *reinterpret_cast<const uint32_t*>(base.data() + 36);
    std::string unknownKind = base;
    unknownKind[entries + 13] = 99;
    damages.push_back({"unknown file kind code", unknownKind, 0});
    std::string offsetOutside = base;
    *reinterpret_cast<uint32_t*>(&offsetOutside[44]) = 0x7FFFFFFF;
    damages.push_back({"address offset outside the file", offsetOutside, 0});
    std::string partsPastScripts = base;
    *reinterpret_cast<uint32_t*>(&partsPastScripts[24]) += 7 * 8;
    damages.push_back({"part offset past the script numbers", partsPastScripts, 0});

    for (const Build* build : {&kRask, &kSeva})
    {
        Open(*build);
        for (const Damage& damage : damages)
        {
            SCOPED_TRACE(std::string(build->name) + ": " + damage.name);
            ScreenFileRequest request;
            request.m_ScreenKind = damage.kind;
            request.ScreenName() = "kept";
            request.m_FilePath = m_folder.Write("damaged.scr", damage.bytes).c_str();
            const size_t boxes = m_boxes.Count();
            EXPECT_EQ(Load(request), 0);
            EXPECT_EQ(m_boxes.Count(), boxes + 1);
            EXPECT_EQ(request.ScreenName(), "kept");
            EXPECT_EQ(request.m_Objects.GetItemCount(), 0);
            EXPECT_EQ(TempFolder::Read(m_folder.File("damaged.scr")), damage.bytes);
        }
        TearDown();
    }
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED)));
}

// The Rask popup keeps its one-shot flag in byte 54 (a popup mode 1 saved as that flag), nothing in
// byte 53 and four option flags in bits 0, 1, 2 and 4; the Seva popup the percentage and the mode,
// its fifth flag's bit 5 cleared by mode 1.
TEST_F(ScreenDocuments450, EachSeriesKeepsItsPopupOptionsInItsHeaderBytes)
{
    const struct
    {
        const Build* build;
        uint8_t bits;
        uint8_t byte53;
        uint32_t modeAfterSave;
        uint32_t oneShotAfterSave;
    } cases[] = {{&kRask, 0x17, 0, 0, 1}, {&kSeva, 0x17, 75, 1, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.build->name);
        Open(*c.build);
        ScreenFileRequest request;
        PopupRequest(request, "P0002.scr");
        request.PopupMode() = 1;
        ASSERT_EQ(Save(request), 1);
        EXPECT_EQ(c.modeAfterSave, request.PopupMode());
        EXPECT_EQ(c.oneShotAfterSave, request.PopupOneShotFlag());
        const std::string stored = TempFolder::Read(m_folder.File("P0002.scr"));
        ASSERT_GE(stored.size(), 56u);
        EXPECT_EQ(c.bits, static_cast<uint8_t>(stored[9]));
        EXPECT_EQ(c.byte53, static_cast<uint8_t>(stored[53]));
        EXPECT_EQ(1, static_cast<uint8_t>(stored[54]));

        ScreenFileRequest loaded;
        loaded.m_ScreenKind = 1;
        loaded.m_FilePath = m_folder.File("P0002.scr").c_str();
        loaded.PopupOptionFlag(4) = 1; // kept by the Rask header, which stores no fifth flag
        ASSERT_EQ(Load(loaded), 1);
        EXPECT_EQ(c.oneShotAfterSave, loaded.PopupOneShotFlag());
        EXPECT_EQ(c.modeAfterSave, loaded.PopupMode());
        for (int flag = 0; flag < 4; ++flag)
            EXPECT_EQ(1u, loaded.PopupOptionFlag(flag)) << flag;
        EXPECT_EQ(c.build == &kRask ? 1u : 0u, loaded.PopupOptionFlag(4));
        TearDown();
    }
}

// The Seva filter takes the keys 65046 and 65048 out too; neither series' 4.50 filter takes out the
// keys that save the project, nor asks for the project paths.
TEST_F(ScreenDocuments450, TheModelFilterTakesOutTheSeriesKeysAndKeepsTheSaveKeys)
{
    const struct
    {
        const Build* build;
        int32_t key;
        bool kept;
    } cases[] = {{&kRask, 65046, true}, {&kRask, 65048, true}, {&kSeva, 65046, false}, {&kSeva, 65048, false},
                 {&kRask, 65474, true}, {&kSeva, 65475, true}, {&kRask, 65041, false}, {&kSeva, 0x41, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.build->name) + " " + std::to_string(c.key));
        Open(*c.build);
        ScreenFileRequest empty;
        BaseRequest(empty, "B0003.scr");
        ASSERT_EQ(Save(empty), 1);
        const DWORD emptySize = SavedSize();
        int listed = 0;
        ASSERT_EQ(SaveOne(
                      TYPE_KEY_BUTTON,
                      [&c](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = c.key; }, listed),
                  1);
        EXPECT_EQ(c.kept, SavedSize() > emptySize) << "a key the filter takes out leaves the screen empty";
        EXPECT_EQ(1, listed) << "the filtered list is not handed back";
        EXPECT_EQ(0, m_pathQueries);
        TearDown();
    }
}

TEST_F(ScreenDocuments450, ARaskScreenStoresNoVideoDisplayAndRefusesTheSaveRatherThanDropIt)
{
    Open(kRask);
    int listed = 0;
    EXPECT_EQ(SaveOne(
                  TYPE_VIDEO_DISPLAY, [](DataRecord&) {}, listed),
              0);
    EXPECT_EQ(GetFileAttributesA(m_folder.File("B0003.scr").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_KIND_NOT_STORED)));
}
// Seeded mutants of a base and a popup screen of several part kinds go through 1026 of each 4.50
// window: a load never crashes or reads past the file, and a refused one creates no object, leaves the
// request's list empty and the file as it was.
TEST_F(ScreenDocuments450, EveryMutantOfAScreenLoadsWholeOrNotAtAll)
{
    constexpr int kMutants = 1500;
    const Build* builds[] = {&kRask, &kSeva};
    // Every golden first: the objects the loads create join the screen-object library's list.
    for (int32_t type : {TYPE_NUM_DISPLAY, TYPE_NUM_INPUT, TYPE_CHR_INPUT, TYPE_MESSAGE_DISPLAY})
        m_entities.AddObject(type, "P", 10, 20);
    std::string goldens[2][2];
    for (int series = 0; series < 2; ++series)
    {
        Open(*builds[series]);
        for (int screenKind : {0, 1})
        {
            ScreenFileRequest request;
            if (screenKind == 0)
                BaseRequest(request, "golden.scr");
            else
                PopupRequest(request, "golden.scr");
            m_entities.ListObjects(request.m_Objects);
            ASSERT_EQ(Save(request), 1) << builds[series]->name << " " << screenKind;
            goldens[series][screenKind] = TempFolder::Read(m_folder.File("golden.scr"));
        }
        TearDown();
    }
    for (int series = 0; series < 2; ++series)
    {
        SCOPED_TRACE(builds[series]->name);
        Open(*builds[series]);
        for (int screenKind : {0, 1})
        {
            std::mt19937 random(450 + screenKind);
            int refused = 0;
            for (int i = 0; i < kMutants; ++i)
            {
                const std::string bytes = Mutate(goldens[series][screenKind], random);
                m_folder.Write("damaged.scr", bytes);
                ScreenFileRequest damaged;
                damaged.m_ScreenKind = screenKind;
                damaged.m_FilePath = m_folder.File("damaged.scr").c_str();
                const int created = m_entities.CreatedCount();
                const LRESULT answer = Load(damaged);
                ASSERT_TRUE(answer == 0 || answer == 1) << i;
                if (answer == 0)
                {
                    ++refused;
                    EXPECT_EQ(created, m_entities.CreatedCount()) << "mutant " << i;
                    EXPECT_EQ(0, damaged.m_Objects.GetObjectCount()) << "mutant " << i;
                }
                EXPECT_EQ(bytes, TempFolder::Read(m_folder.File("damaged.scr"))) << "mutant " << i;
                if (HasFailure())
                    return;
            }
            EXPECT_GT(refused, 0);
        }
        TearDown();
    }
}

// A screen of the kinds whose 4.50 stream differs from 4.70's (a bar graph, a meter, a multi lamp, a
// picture display and a multi-function command with a key action) is stored through the 4.50 record
// classes, whose sizes the documents' index counts, and loads back to objects of the same kinds, which
// store again to the same bytes.
TEST_F(ScreenDocuments450, TheKindsOfTheOwnRecordsStoreAndLoadBackThroughTheDocuments)
{
    for (const Build* build : {&kRask, &kSeva})
    {
        SCOPED_TRACE(build->name);
        Open(*build);
        AnswerFixtureServices();
        m_entities.m_keepPartsWhole = true;
        auto bar = std::make_unique<BarGraphRecord>();
        bar->m_TypeCode = TYPE_BAR_GRAPH;
        auto meter = std::make_unique<MeterRecord>();
        meter->m_TypeCode = TYPE_METER;
        auto lamp = std::make_unique<MultiLampRecord>();
        lamp->m_TypeCode = TYPE_MULTI_LAMP;
        auto display = std::make_unique<PictureDisplayRecord>();
        display->m_TypeCode = TYPE_PICTURE_DISPLAY;
        display->m_PictureNumbers.Add(1);
        display->m_PictureNumbers.Add(2);
        auto command = std::make_unique<MultiFunctionCommandRecord>();
        command->m_TypeCode = TYPE_MULTI_FUNCTION_COMMAND;
        auto* key = new KeyButtonRecord;
        key->m_TypeCode = TYPE_KEY_BUTTON;
        key->KeyCode() = 0xFFC0;
        key->KeyTextA() = "not stored";
        command->m_SubOperations.Add(key);
        ScreenFileRequest request;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        FillBaseRequest(request, m_folder.File("own.scr"));
        const char* names[] = {"Bar", "Meter", "Lamp", "Pictures", "Keys"};
        std::unique_ptr<FigureRecord> records[] = {std::move(bar), std::move(meter), std::move(lamp),
                                                   std::move(display), std::move(command)};
        for (size_t i = 0; i < std::size(records); ++i)
        {
            static_cast<PartsRecord&>(*records[i]).NameText() = names[i];
            records[i]->m_StartPoint = CPoint(10 + 60 * static_cast<int>(i), 20);
            records[i]->m_EndPoint = CPoint(59 + 60 * static_cast<int>(i), 69);
            request.m_Objects.InsertAt(
                new CObjectGroupItem(m_entities.AddRecord(std::move(records[i])), 0, ""), 1, -1);
        }
        ASSERT_EQ(Save(request), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        const std::string stored = TempFolder::Read(m_folder.File("own.scr"));
        EXPECT_EQ(stored.find("not stored"), std::string::npos) << "a 4.50 key stores no key text";

        const size_t created = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        loaded.m_ScreenKind = 0;
        loaded.m_FilePath = m_folder.File("own.scr").c_str();
        ASSERT_EQ(Load(loaded), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        ASSERT_EQ(m_entities.m_createdReferences.size(), created + std::size(records));
        const int32_t kinds[] = {TYPE_BAR_GRAPH, TYPE_METER, TYPE_MULTI_LAMP, TYPE_PICTURE_DISPLAY,
                                 TYPE_MULTI_FUNCTION_COMMAND};
        for (size_t i = 0; i < std::size(kinds); ++i)
            EXPECT_EQ(kinds[i], m_entities.Object(m_entities.m_createdReferences[created + i])->m_TypeCode)
                << i;
        loaded.m_FilePath = m_folder.File("own-again.scr").c_str();
        ASSERT_EQ(Save(loaded), 1);
        EXPECT_EQ(TempFolder::Read(m_folder.File("own-again.scr")), stored);
        EXPECT_EQ(m_boxes.Count(), 0u);
        TearDown();
    }
}
// Every kind whose 4.50 stream is its own, inside the part group "G1" on a base screen: the key button
// and key command alone, a key action of a multi button and of a multi-function command as group
// members, and the bar graph, meter, multi lamp, picture display and trend chart; with them a numeric
// input and a selector switch, whose conversions take the series' and the format's rules.
// The group's record opens the part section, the screen loads back into the same group of the same
// kinds and stores again to the same bytes.
TEST_F(ScreenDocuments450, TheKindsOfTheOwnRecordsInAPartGroupAndAsMembersLoadBackAsTheyWere)
{
    for (const Build* build : {&kRask, &kSeva})
    {
        SCOPED_TRACE(build->name);
        Open(*build);
        AnswerFixtureServices();
        SaveAndLoadOwnKindsInAGroup();
        TearDown();
    }
}

// The same screen saved (1025) and loaded (1026) through the installed library of each series.
TEST_F(ScreenDocuments450, TheOwnKindsInAPartGroupComeBackThroughTheInstalledLibraries)
{
    for (const char* library : {"Rask\\RaskSerialization_450.dll", "Seva\\SevaSerialization_450.dll"})
    {
        SCOPED_TRACE(library);
        OpenInstalled(library);
        AnswerFixtureServices();
        SaveAndLoadOwnKindsInAGroup();
        TearDown();
    }
}

// A print button with the one-character third text "Q" and the second text "Zx", a picture display of
// frame option 0, and a multi button led by a print button whose operation's comment is "Lead", saved
// (1025) and loaded (1026) through the installed 4.50 library of each series, then converted: saved
// and loaded through the installed current library of the series. The Rask 4.50 build keeps both texts
// (kind block length 8 + 4 + 4) and the frame option (frame block byte 0 = 0x10) both ways; the Seva
// 4.50 build stores empty texts and the frame byte 0x11 and leaves a new record's values. The current
// library of each series converts by its own series' rules, so the converted Rask screen keeps both and
// the Seva one neither. Every build keeps the group member's comment in its third text.
TEST_F(ScreenDocuments450, ThePrintTextsAndTheFrameOptionTravelOnlyWithTheRaskSeries)
{
    const struct
    {
        const char* library450;
        const char* current;
        bool keeps;
    } cases[] = {{"Rask\\RaskSerialization_450.dll", "Rask\\RaskSerialization.dll", true},
                 {"Seva\\SevaSerialization_450.dll", "Seva\\SevaSerialization.dll", false}};
    const size_t kParts = 3;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.library450);
        OpenInstalled(c.library450);
        AnswerFixtureServices();
        m_entities.m_keepPartsWhole = true;
        auto print = std::make_unique<PrintButtonRecord>();
        print->m_ThirdText = "Q";
        print->m_SecondText = "Zx";
        auto display = std::make_unique<PictureDisplayRecord>();
        display->m_PictureNumbers.Add(1);
        display->m_FrameOption = 0;
        auto group = std::make_unique<MultiButtonRecord>();
        group->m_TypeCode = TYPE_MULTI_BUTTON;
        auto* lead = new PrintCommandRecord;
        lead->m_TypeCode = TYPE_PRINT_COMMAND;
        lead->m_Comment = "Lead";
        group->m_SubOperations.Add(lead);
        const char* names[] = {"Prn", "Pic", "Grp"};
        std::unique_ptr<FigureRecord> records[] = {std::move(print), std::move(display), std::move(group)};
        ScreenFileRequest request;
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        FillBaseRequest(request, m_folder.File("texts.scr"));
        for (size_t i = 0; i < kParts; ++i)
        {
            static_cast<PartsRecord&>(*records[i]).NameText() = names[i];
            records[i]->m_StartPoint = CPoint(10 + 60 * static_cast<int>(i), 20);
            records[i]->m_EndPoint = CPoint(49 + 60 * static_cast<int>(i), 39);
            request.m_Objects.InsertAt(
                new CObjectGroupItem(m_entities.AddRecord(std::move(records[i])), 0, ""), 1, -1);
        }
        ASSERT_EQ(Save(request), 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());

        // The print button's kind block (length, tag 72, number 1, comment flag), its two texts and its
        // print block; the picture display's frame block of 40 x 20; the group member's third text.
        const auto expectStored = [](const std::string& file, bool keeps)
        {
            const std::string printTail = ExpectedBytes()
                                              .U8(16).U8(72).U16(1).U32(0)
                                              .PaddedText(keeps ? "Q" : "")
                                              .PaddedText(keeps ? "Zx" : "")
                                              .Raw(std::string(8, '\0'))
                                              .Bytes();
            EXPECT_NE(file.find(printTail), std::string::npos);
            const std::string frameBlock =
                ExpectedBytes().U8(keeps ? 0x10 : 0x11).Raw(std::string(7, '\0')).U16(40).U16(20).Bytes();
            EXPECT_NE(file.find(frameBlock), std::string::npos);
            EXPECT_NE(file.find(ExpectedBytes().PaddedText("Lead").Bytes()), std::string::npos);
        };
        const auto loadAll = [&](UINT slot, const std::string& file, ScreenFileRequest& loaded, bool keeps)
        {
            const size_t created = m_entities.m_createdReferences.size();
            loaded.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
            loaded.m_ScreenKind = 0;
            loaded.m_FilePath = file.c_str();
            ASSERT_EQ(SendToSlot(slot, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
                << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
            ASSERT_EQ(m_entities.m_createdReferences.size(), created + kParts);
            const auto& printBack = dynamic_cast<const PrintButtonRecord&>(
                *m_entities.Object(m_entities.m_createdReferences[created]));
            EXPECT_EQ(printBack.m_ThirdText, CString(keeps ? "Q" : ""));
            EXPECT_EQ(printBack.m_SecondText, CString(keeps ? "Zx" : ""));
            const auto& displayBack = dynamic_cast<const PictureDisplayRecord&>(
                *m_entities.Object(m_entities.m_createdReferences[created + 1]));
            EXPECT_EQ(displayBack.m_FrameOption, keeps ? 0u : 1u);
            const auto& groupBack = dynamic_cast<const MultiButtonRecord&>(
                *m_entities.Object(m_entities.m_createdReferences[created + 2]));
            ASSERT_EQ(groupBack.m_SubOperations.GetSize(), 1);
            EXPECT_EQ(groupBack.m_SubOperations.GetAt(0)->m_Comment, CString("Lead"));
        };
        const std::string stored = TempFolder::Read(m_folder.File("texts.scr"));
        {
            SCOPED_TRACE("4.50");
            expectStored(stored, c.keeps);
        }
        ScreenFileRequest loaded;
        {
            SCOPED_TRACE("4.50 loaded");
            loadAll(SLOT_SERIALIZER, m_folder.File("texts.scr"), loaded, c.keeps);
        }
        loaded.m_FilePath = m_folder.File("texts-again.scr").c_str();
        ASSERT_EQ(Save(loaded), 1);
        EXPECT_EQ(TempFolder::Read(m_folder.File("texts-again.scr")), stored);

        HINSTANCE current = AfxLoadLibrary(InstalledFile(c.current).c_str());
        ASSERT_NE(current, nullptr) << c.current;
        loaded.m_FilePath = m_folder.File("texts-current.scr").c_str();
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
            << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        {
            SCOPED_TRACE("converted");
            expectStored(TempFolder::Read(m_folder.File("texts-current.scr")), c.keeps);
            ScreenFileRequest converted;
            loadAll(SLOT_CURRENT_SERIALIZER, m_folder.File("texts-current.scr"), converted, c.keeps);
        }
        AfxFreeLibrary(current);
        m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, nullptr);
        EXPECT_EQ(m_boxes.Count(), 0u);
        TearDown();
    }
}
} // namespace ScreenDocuments450Test
