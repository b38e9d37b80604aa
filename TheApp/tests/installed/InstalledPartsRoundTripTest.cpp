// Every part kind a series offers, through the installed libraries of each series' build: each member
// its sheet pages edit is given a value other than its default and applied to the placed part as the
// sheet's OK applies it; the screen is saved by the series' current-format serializer, the project
// saved, closed and opened again, and the screen loaded in the reopened project: every member reads
// as it did after OK. One table of members per part kind; a member that a series' layout does not
// store names that layout in its row, and comes back at its default there.
// Each row takes an address no other row uses: an address another part still uses would come back
// through that use and hide a part's loss of it.
#include <gtest/gtest.h>

#include "BaseScreenRequest.h"
#include "CPropertySheet.h"
#include "DialogDriver.h"
#include "InstallationFolder.h"
#include "InstalledProgramHost.h"
#include "MessageBoxAnswerer.h"
#include "PartsRoundTripRows.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ReopenedScreen.h"
#include "SeriesBuilds.h"

namespace InstalledPartsRoundTripTests
{
using InstalledSeriesBuilds::kBuilds;
using InstalledSeriesBuilds::SeriesBuild;

// Every kind the round trip places, family by family.
std::vector<PartKind> EveryKind()
{
    std::vector<PartKind> kinds;
    for (std::vector<PartKind> (*family)() :
         {ButtonAndInputKinds, LampAndDisplayKinds, GraphAndChartKinds, CommandAndVariantKinds})
    {
        const std::vector<PartKind> members = family();
        kinds.insert(kinds.end(), members.begin(), members.end());
    }
    return kinds;
}

template <class T> LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

constexpr uint32_t kScreenKey = 30;
constexpr BaseScreen kScreen = {"B0009.scr", kScreenKey, "ROUND", 9, 640, 480};

class InstalledPartsRoundTripTest : public ::testing::TestWithParam<SeriesBuild>
{
protected:
    void SetUp() override { ASSERT_TRUE(m_host.IsReady()) << GetParam().core; }
    void TearDown() override
    {
        m_boxes.SetDefaultAnswer(IDNO);
        m_host.AskCore(WM_CORE_CLOSE_PROJECT, MB_YESNOCANCEL, 0);
        m_host.FreeCore();
    }

    bool Offers(const PartKind& kind) const
    {
        const std::string series = GetParam().name;
        return (kind.onlySeries == nullptr || series == kind.onlySeries) &&
               (kind.exceptSeries == nullptr || series != kind.exceptSeries);
    }

    // The part placed by its type code as the tool places it, each member of its rows given its value
    // and applied as the sheet's OK applies it: the object's reference, 0 when a step failed.
    uint32_t PlaceAndEdit(const PartKind& kind, int index, const PartRows& rows)
    {
        std::unique_ptr<ScreenObjectRecord> placed = KindRecordFactory::Create(kind.typeCode);
        auto* parts = dynamic_cast<PartsRecord*>(placed.get());
        if (parts == nullptr)
            return 0;
        parts->m_OwnerKey = kScreenKey;
        const int left = 10 + (index % 6) * 100;
        const int top = 10 + (index / 6) * 110;
        parts->m_StartPoint = CPoint(left, top);
        parts->m_EndPoint = CPoint(left + 89, top + 99);
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(parts, &item);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(kind.typeCode),
                       Ptr(&packet)) != 1)
            return 0;
        const uint32_t reference = item.GetReference();
        std::unique_ptr<ScreenObjectRecord> edited = KindRecordFactory::Create(kind.typeCode);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(edited.get())) != 1)
            return 0;
        for (const MemberRow<PartsRecord>& row : rows)
            row.set(static_cast<PartsRecord&>(*edited));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(edited.get()));
        return reference;
    }

    // Each row's member as the part holds it now.
    static std::vector<std::string> Read(PartsRecord& record, const PartRows& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<PartsRecord>& row : rows)
            values.push_back(row.read(record));
        return values;
    }

    std::unique_ptr<ScreenObjectRecord> RecordOf(int32_t typeCode, uint32_t reference) const
    {
        std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
        if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, Ptr(record.get())) != 1)
            return nullptr;
        return record;
    }

    UINT SerializerNumber(UINT request) const { return GetParam().SerializerNumber(request); }
    UINT ProjectManagerNumber(UINT request) const { return GetParam().ProjectManagerNumber(request); }

    // The project saved, closed and opened again, and the screen loaded in it: its parts' references.
    std::vector<uint32_t> SaveCloseReopenAndLoad(const ProjectOpenRecord& created)
    {
        return ReopenedScreen::SaveCloseReopenAndLoad(m_host, GetParam(), kScreen, created);
    }
    static CString WithSlash(const CString& folder) { return ReopenedScreen::WithSlash(folder); }

    // Each kind placed and its rows applied as the sheet's OK applies them (checked there), the screen
    // saved, the project saved, closed and reopened and the screen loaded: each part's rows read back,
    // in the order placed.
    std::vector<std::vector<std::string>> PlaceSaveAndReopen(
        const ProjectOpenRecord& created, const std::vector<std::pair<const PartKind*, PartRows>>& parts)
    {
        std::vector<std::vector<std::string>> back;
        ScreenFileRequest saved;
        kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
        for (size_t p = 0; p < parts.size(); ++p)
        {
            const auto& [kind, rows] = parts[p];
            const uint32_t reference = PlaceAndEdit(*kind, static_cast<int>(p), rows);
            EXPECT_NE(reference, 0u) << kind->name;
            std::unique_ptr<ScreenObjectRecord> applied = RecordOf(kind->typeCode, reference);
            if (reference == 0 || applied == nullptr)
                return back;
            back.push_back(Read(static_cast<PartsRecord&>(*applied), rows));
            saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        }
        EXPECT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
        const std::vector<std::vector<std::string>> applied = back;
        back.clear();
        const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
        EXPECT_EQ(references.size(), parts.size());
        for (size_t p = 0; p < references.size() && p < parts.size(); ++p)
        {
            std::unique_ptr<ScreenObjectRecord> record = RecordOf(parts[p].first->typeCode, references[p]);
            back.push_back(record != nullptr ? Read(static_cast<PartsRecord&>(*record), parts[p].second)
                                             : std::vector<std::string>{"no record"});
            EXPECT_EQ(applied[p], back[p]) << parts[p].first->name << ": as the sheet's OK left it";
        }
        for (const auto& box : m_boxes.Boxes())
            ADD_FAILURE() << "message box: " << box.text;
        return back;
    }

    MessageBoxAnswerer m_boxes;
    InstalledProgramHost m_host{GetParam().model, GetParam().core};
};

struct Placed
{
    const PartKind* kind;
    PartRows rows;
    std::vector<std::string> applied;  // each row's member after the sheet's OK
    std::vector<std::string> defaults; // each row's member as the kind is placed
};

TEST_P(InstalledPartsRoundTripTest, EveryMemberTheSheetsSetComesBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round3");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1)
        << "notice " << m_host.LastNotice().first << "/" << m_host.LastNotice().second
        << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
    const CString folder = WithSlash(created.m_ProjectFolder);

    ScreenFileRequest saved;
    kScreen.Describe(saved, folder);
    std::vector<Placed> placed;
    const std::vector<PartKind> kinds = EveryKind();
    for (const PartKind& kind : kinds)
    {
        if (!Offers(kind))
            continue;
        Placed part{&kind, kind.rows()};
        {
            std::unique_ptr<ScreenObjectRecord> fresh = KindRecordFactory::Create(kind.typeCode);
            part.defaults = Read(static_cast<PartsRecord&>(*fresh), part.rows);
        }
        const uint32_t reference = PlaceAndEdit(kind, static_cast<int>(placed.size()), part.rows);
        ASSERT_NE(reference, 0u) << series << " " << kind.name << " placed and edited";
        std::unique_ptr<ScreenObjectRecord> applied = RecordOf(kind.typeCode, reference);
        ASSERT_NE(applied, nullptr);
        part.applied = Read(static_cast<PartsRecord&>(*applied), part.rows);
        for (size_t i = 0; i < part.rows.size(); ++i)
            EXPECT_NE(part.applied[i], part.defaults[i])
                << series << " " << kind.name << " " << part.rows[i].name << " is set by the sheet's OK";
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
        placed.push_back(std::move(part));
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);

    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(references.size(), placed.size()) << series << ": every part comes back";
    for (size_t p = 0; p < placed.size(); ++p)
    {
        const Placed& part = placed[p];
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(part.kind->typeCode, references[p]);
        ASSERT_NE(record, nullptr) << part.kind->name;
        const std::vector<std::string> back = Read(static_cast<PartsRecord&>(*record), part.rows);
        for (size_t i = 0; i < part.rows.size(); ++i)
        {
            const char* without = part.rows[i].LayoutWithout(series);
            const std::string& expected = without != nullptr ? part.defaults[i] : part.applied[i];
            EXPECT_EQ(back[i], expected)
                << series << " " << part.kind->name << " " << part.rows[i].name
                << (without != nullptr ? std::string(": not stored by ") + without : "");
        }
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A button's operation chosen on its General page, the page's address typed, OK: the choice of the
// two operations that one stored block holds comes back after the reopen as the sheet showed it.
struct SheetChoice
{
    const char* name;
    int32_t typeCode;
    const char* page;
    int list;     // the operation list of the page
    int position; // the operation's place in the list
    int addressEdit;
    const char* address;
    int lampEdit; // the lamp's address, which the page checks while the lamp follows one
    int32_t operation;
};
const SheetChoice kSheetChoices[] = {
    {"bit button", TYPE_BIT_BUTTON, "CBitButtonGeneralPPage", IDC_BITBTN_ACTION, 3, IDC_BITBTN_ADDRESS,
     "Y0501", IDC_BITBTN_LAMP_ADDRESS, 3},
    {"word button", TYPE_WORD_BUTTON, "CWordButtonGeneralPPage", IDC_WORD_OPERATION, 3, IDC_WORD_DESTINATION,
     "D00500", IDC_WORD_LAMP_EDIT, 3},
};

TEST_P(InstalledPartsRoundTripTest, AnOperationChosenOnTheSheetIsTheReopenedButtonsOperation)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round2");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ScreenFileRequest saved;
    kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
    DialogDriver dialogs;
    int index = 0;
    for (const SheetChoice& choice : kSheetChoices)
    {
        const PartKind kind{choice.name, choice.typeCode, nullptr};
        const uint32_t reference = PlaceAndEdit(kind, index++, {});
        ASSERT_NE(reference, 0u) << choice.name;
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(choice.typeCode, reference);
        ASSERT_NE(record, nullptr);
        bool shown = false;
        dialogs.QueueSheet(
            [&](CPropertySheet& sheet)
            {
                shown = DialogDriver::ShowPageOfClass(sheet, choice.page);
                if (shown)
                {
                    HWND page = sheet.GetActivePage()->GetSafeHwnd();
                    HWND list = ::GetDlgItem(page, choice.list);
                    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(choice.position), 0);
                    ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(choice.list, CBN_SELCHANGE),
                                   reinterpret_cast<LPARAM>(list));
                    DialogDriver::SetControlText(page, choice.addressEdit, choice.address);
                    DialogDriver::SetControlText(page, choice.lampEdit, "X0502");
                }
                DialogDriver::PressSheetButton(sheet, IDOK);
            });
        ASSERT_EQ(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PARTS_OBJECT_PSHEET,
                             Ptr(record.get())),
                  IDOK)
            << series << " " << choice.name << (m_boxes.Count() > 0 ? ": " + m_boxes.Last().text : "");
        ASSERT_TRUE(shown) << series << " " << choice.page;
        ASSERT_EQ(static_cast<PartsRecord&>(*record).m_PartsOption1, static_cast<uint32_t>(choice.operation))
            << series << " " << choice.name << ": the sheet's operation";
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(record.get()));
        saved.m_Objects.InsertAt(new CObjectGroupItem(reference, 1 << 16, CString()), 1, -1);
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_EQ(references.size(), std::size(kSheetChoices));
    for (size_t i = 0; i < references.size(); ++i)
    {
        std::unique_ptr<ScreenObjectRecord> record = RecordOf(kSheetChoices[i].typeCode, references[i]);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(static_cast<PartsRecord&>(*record).m_PartsOption1,
                  static_cast<uint32_t>(kSheetChoices[i].operation))
            << series << " " << kSheetChoices[i].name;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

// A picture of the installation's samples imported into the project under a name of the project's, as
// the browser's import request brings it: its number, 0 when the import failed.
uint32_t ImportedPicture(const char* file, const char* name)
{
    PictureImportEntry imported;
    imported.m_FileName = InstalledFile(std::string("Seva\\Pictures\\") + file).c_str();
    imported.m_PictureName = name;
    PictureImportRequest import;
    import.m_Entries.SetAt(name, &imported);
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_IMPORT, PIC_IMPORT_FILES, Ptr(&import)) != 1)
        return 0;
    return static_cast<uint32_t>(imported.m_PictureNumber);
}
// The name the picture manager gives a picture number, which a reopened project holds again.
std::string PictureName(uint32_t number)
{
    const auto shown = static_cast<int32_t>(number);
    CString name;
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_NAME, reinterpret_cast<WPARAM>(&shown), Ptr(&name)) == 0)
        return "picture " + std::to_string(shown) + " the manager does not hold";
    return RecordMemberRows::AsText(name);
}
// A picture number of a record set to an imported picture and read back as its name.
MemberRow<PartsRecord> PictureRow(const char* name, std::function<uint32_t&(PartsRecord&)> member, uint32_t number)
{
    return {name, [member, number](PartsRecord& r) { member(r) = number; },
            [member](PartsRecord& r) { return PictureName(member(r)); }, {}};
}

// The picture display of the picture library's loss: a picture imported into the project and chosen
// for the display's first slot on its View page; after the save and the reopen the display names that
// picture, which the reopened project holds again.
TEST_P(InstalledPartsRoundTripTest, APictureDisplayShowsThePictureImportedIntoTheProjectAfterTheReopen)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round4");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    const uint32_t number = ImportedPicture("Tank.bmp", "Logo");
    ASSERT_NE(number, 0u) << series;
    const PartRows rows = {{"m_PictureNumbers[0]",
                            [number](PartsRecord& r)
                            {
                                auto& display = static_cast<PictureDisplayRecord&>(r);
                                display.m_PictureNumbers.RemoveAll();
                                display.m_PictureNumbers.Add(number);
                            },
                            [](PartsRecord& r)
                            {
                                auto& display = static_cast<PictureDisplayRecord&>(r);
                                if (display.m_PictureNumbers.GetSize() == 0)
                                    return std::string("no picture");
                                return PictureName(display.m_PictureNumbers[0]);
                            },
                            {}}};
    const PartKind kind{"picture display", TYPE_PICTURE_DISPLAY, nullptr};
    const std::vector<std::vector<std::string>> back = PlaceSaveAndReopen(created, {{&kind, rows}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(back, (std::vector<std::vector<std::string>>{{"\"Logo\""}})) << series;
}

// The buttons' View page drawing a button from two pictures of the picture library in place of a design:
// two pictures imported into the project, one for the OFF and one for the ON state of each button kind
// the tool box offers; after the save and the reopen each button names both pictures again.
TEST_P(InstalledPartsRoundTripTest, AButtonsPictureFacesShowThePicturesImportedIntoTheProjectAfterTheReopen)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round5");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    const uint32_t off = ImportedPicture("Tank.bmp", "ValveShut");
    const uint32_t on = ImportedPicture("Arrow.bmp", "ValveOpen");
    ASSERT_NE(off, 0u) << series;
    ASSERT_NE(on, 0u) << series;
    const PartRows faces = {
        PART_ROW(PartsRecord, m_AppearanceMode, 1),
        PictureRow("SecondDesignNumber()", [](PartsRecord& r) -> uint32_t& { return r.SecondDesignNumber(); }, off),
        PictureRow("FirstDesignNumber()", [](PartsRecord& r) -> uint32_t& { return r.FirstDesignNumber(); }, on)};
    const PartKind kinds[] = {{"bit button", TYPE_BIT_BUTTON, nullptr},
                              {"word button", TYPE_WORD_BUTTON, nullptr},
                              {"screen button", TYPE_SCREEN_BUTTON, nullptr},
                              {"key button", TYPE_KEY_BUTTON, nullptr},
                              {"print button", TYPE_PRINT_BUTTON, nullptr, nullptr, "Rask"},
                              {"multi button", TYPE_MULTI_BUTTON, nullptr}};
    std::vector<std::pair<const PartKind*, PartRows>> placed;
    for (const PartKind& kind : kinds)
        if (Offers(kind))
            placed.emplace_back(&kind, faces);
    const std::vector<std::vector<std::string>> back = PlaceSaveAndReopen(created, placed);
    ASSERT_FALSE(HasFatalFailure());
    for (size_t p = 0; p < back.size(); ++p)
        EXPECT_EQ(back[p], (std::vector<std::string>{"1", "\"ValveShut\"", "\"ValveOpen\""}))
            << series << " " << placed[p].first->name;
}

// The text figure's dialog: its own text in a panel font with its weight, magnifications, colours,
// alignments, display option, vertical writing and frame; and in the Seva build, whose font list holds
// the Windows font, a text in a Windows font with its spacings.
using FigureRows = std::vector<MemberRow<TextFigureRecord>>;
struct TextFigureKind
{
    const char* name;
    FigureRows rows;
    const char* onlySeries;
};
std::vector<TextFigureKind> TextFigureKinds()
{
    return {
        {"text figure",
         {MEMBER_ROW(TextFigureRecord, m_FigureText, CString("Tank 3")),
          MEMBER_ROW(TextFigureRecord, m_PanelFontNumber, 2),
          MEMBER_ROW(TextFigureRecord, m_TextStyle, 3),
          MEMBER_ROW(TextFigureRecord, m_WidthMagnification, 2),
          MEMBER_ROW(TextFigureRecord, m_HeightMagnification, 3),
          MEMBER_ROW(TextFigureRecord, m_DisplayOption, 1),
          MEMBER_ROW(TextFigureRecord, m_TextColour, 0x0000FFu),
          MEMBER_ROW(TextFigureRecord, m_BackgroundColour, 0x00FF00u),
          MEMBER_ROW(TextFigureRecord, m_ShadowColour, 0xFF0000u),
          MEMBER_ROW(TextFigureRecord, m_HorizontalAlignment, 2),
          MEMBER_ROW(TextFigureRecord, m_VerticalAlignment, 4),
          MEMBER_ROW(TextFigureRecord, m_VerticalWriting, 1),
          MEMBER_ROW(TextFigureRecord, m_FixedFrame, 0)},
         nullptr},
        {"text figure in a Windows font",
         {MEMBER_ROW(TextFigureRecord, m_FigureText, CString("Pump")),
          MEMBER_ROW(TextFigureRecord, m_WindowsFontFlag, 1),
          RecordMemberRows::Chars<TextFigureRecord>(
              "m_TextFont.m_LogFont.lfFaceName",
              [](TextFigureRecord& r) -> auto& { return r.m_TextFont.m_LogFont.lfFaceName; }, "Courier New"),
          MEMBER_ROW(TextFigureRecord, m_TextFont.m_CharacterSpacing, 3),
          MEMBER_ROW(TextFigureRecord, m_TextFont.m_LineSpacing, 4)},
         "Seva"},
    };
}

// Each text figure placed with its dialog's values, the screen saved, the project saved, closed and
// reopened and the screen loaded: every value reads as it was placed.
TEST_P(InstalledPartsRoundTripTest, EveryValueOfATextFigureComesBackAfterTheProjectIsReopened)
{
    const std::string series = GetParam().name;
    ProjectOpenRecord created = m_host.NewProjectRecord("Round7");
    ASSERT_EQ(m_host.AskCore(WM_CORE_OPEN_PROJECT, CORE_OP_NEW_PROJECT, &created), 1);
    ScreenFileRequest saved;
    kScreen.Describe(saved, WithSlash(created.m_ProjectFolder));
    const auto read = [](TextFigureRecord& figure, const FigureRows& rows)
    {
        std::vector<std::string> values;
        for (const MemberRow<TextFigureRecord>& row : rows)
            values.push_back(row.read(figure));
        return values;
    };
    std::vector<TextFigureKind> kinds;
    std::vector<std::vector<std::string>> applied;
    for (TextFigureKind& kind : TextFigureKinds())
    {
        if (kind.onlySeries != nullptr && series != kind.onlySeries)
            continue;
        TextFigureRecord figure;
        figure.m_OwnerKey = kScreenKey;
        const int top = 10 + static_cast<int>(kinds.size()) * 30;
        figure.m_StartPoint = CPoint(10, top);
        figure.m_EndPoint = CPoint(90, top + 24);
        figure.m_FigureText = "Text";
        CObjectGroupItem item(0, 1 << 16, CString());
        ObjectPacket packet(&figure, &item);
        ASSERT_EQ(SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_RECORD, static_cast<WPARAM>(TYPE_TEXT), Ptr(&packet)), 1)
            << kind.name;
        std::unique_ptr<ScreenObjectRecord> edited = RecordOf(TYPE_TEXT, item.GetReference());
        ASSERT_NE(edited, nullptr) << kind.name;
        TextFigureRecord fresh = static_cast<TextFigureRecord&>(*edited);
        for (const MemberRow<TextFigureRecord>& row : kind.rows)
            row.set(static_cast<TextFigureRecord&>(*edited));
        SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, Ptr(edited.get()));
        std::unique_ptr<ScreenObjectRecord> placed = RecordOf(TYPE_TEXT, item.GetReference());
        ASSERT_NE(placed, nullptr) << kind.name;
        applied.push_back(read(static_cast<TextFigureRecord&>(*placed), kind.rows));
        const std::vector<std::string> defaults = read(fresh, kind.rows);
        for (size_t i = 0; i < kind.rows.size(); ++i)
            EXPECT_NE(applied.back()[i], defaults[i]) << series << " " << kind.name << " " << kind.rows[i].name;
        saved.m_Objects.InsertAt(new CObjectGroupItem(item.GetReference(), 1 << 16, CString()), 1, -1);
        kinds.push_back(std::move(kind));
    }
    ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, SerializerNumber(WM_SER_SAVE_SCREEN), 0, Ptr(&saved)), 1);
    const std::vector<uint32_t> references = SaveCloseReopenAndLoad(created);
    ASSERT_EQ(references.size(), kinds.size()) << series;
    for (size_t k = 0; k < kinds.size(); ++k)
    {
        std::unique_ptr<ScreenObjectRecord> back = RecordOf(TYPE_TEXT, references[k]);
        ASSERT_NE(back, nullptr) << kinds[k].name;
        const std::vector<std::string> values = read(static_cast<TextFigureRecord&>(*back), kinds[k].rows);
        for (size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(values[i], applied[k][i]) << series << " " << kinds[k].name << " " << kinds[k].rows[i].name;
    }
    for (const auto& box : m_boxes.Boxes())
        ADD_FAILURE() << "message box: " << box.text;
}

INSTANTIATE_TEST_SUITE_P(SeriesBuilds, InstalledPartsRoundTripTest, ::testing::ValuesIn(kBuilds),
                         InstalledSeriesBuilds::BuildName);
} // namespace InstalledPartsRoundTripTests
