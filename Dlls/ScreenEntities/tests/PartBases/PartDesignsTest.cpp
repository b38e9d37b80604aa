// Part designs: the margins by kind and source, the plain design drawn at the zoomed rectangle, the
// design references of a design change, the reset of a plainly drawn part, the design-picture import
// with its folder check, and the kind defaults with a missing picture.
#include <gtest/gtest.h>

#include "Window/CScreenEntitiesWnd.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "ScreenEntitiesSeries.h"

#include <map>
#include <string>
#include <vector>

#include "ButtonsAndCommands/CBitButton.h"
#include "LampsAndSwitches/CLamp.h"
#include "PartBases/CPartsObject.h"
#include "Canvas.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartBases/DesignPictureFile.h"
#include "MessageParam.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/PictureImportEntry.h"
#include "Records/ScreenObjects/PictureImportRequest.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"
#include "TempFolder.h"
#include "TestPart.h"

namespace PartDesignsTests
{
// A picture manager that keeps use counts by number, knows the pictures in m_pictures and imports
// every file it is asked to under the next number.
class PictureDouble
{
public:
    // The handler keeps the address of this object, so the double has to stay where it was
    // constructed for as long as the slot can call it.
    explicit PictureDouble(ComponentSlotTable& table)
        : m_slot(table, SLOT_PICTURE_MANAGER, [this](UINT m, WPARAM w, LPARAM l) { return Answer(m, w, l); })
    {
    }
    // Returns 1 for success and 0 for a refusal. Messages without a case of their own, the begin
    // and end of a batch among them, are answered with 1; the tests find those in the slot
    // window's request log.
    LRESULT Answer(UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message)
        {
        case WM_PIC_ADD_USE: {
            // Taking a use passes a pointer to the number, while releasing one passes the number
            // itself in wParam; the two cases must not be made alike.
            const int32_t number = *ParamAs<int32_t>(wParam);
            // An unknown picture is refused before its count is touched, so a failed request
            // leaves no trace in m_uses.
            if (m_pictures.count(number) == 0)
                return 0;
            ++m_uses[number];
            return 1;
        }
        case WM_PIC_RELEASE_USE:
            // The count is compared first and then lowered, whatever the result. From 1 the answer
            // is 1 and 0 remains; from 0 the answer is 0 and -1 remains, so one release too many
            // shows up when a test expects 0.
            return m_uses[static_cast<int32_t>(wParam)]-- > 0 ? 1 : 0;
        case WM_PIC_EXISTS:
            return m_pictures.count(static_cast<int32_t>(wParam));
        case WM_PIC_GET_SIZE:
            // Every picture measures 30 by 40, whatever its number. The tests add this to a start
            // point to recognise a part that was sized by its picture.
            ParamAs<int32_t>(lParam)[0] = 30;
            ParamAs<int32_t>(lParam)[1] = 40;
            return 1;
        case WM_PIC_CHECK_USABLE:
            return m_pictures.count(static_cast<int32_t>(wParam));
        case WM_PIC_FIND_BY_NAME:
            // The map is walked in order of number, so if two pictures share a name the lower
            // number is found.
            for (const auto& picture : m_pictures)
                if (picture.second == reinterpret_cast<const char*>(wParam))
                {
                    *ParamAs<int32_t>(lParam) = picture.first;
                    return 1;
                }
            return 0;
        case WM_PIC_IMPORT: {
            auto* request = ParamAs<PictureImportRequest>(lParam);
            // Reads a single entry of the request: the key is the picture's name, and the value
            // points to the entry that holds the file name and receives the number.
            POSITION at = request->m_Entries.GetStartPosition();
            CString name;
            void* value = nullptr;
            request->m_Entries.GetNextAssoc(at, name, value);
            auto* entry = static_cast<PictureImportEntry*>(value);
            m_imported.push_back(std::string(entry->m_FileName));
            // Stores 0 when the request does not ask for transparency, so a test reads 0 as an
            // opaque import. The value belongs to the latest import only.
            m_transparent = request->m_TransparentFlag != 0 ? request->m_TransparentColour : 0;
            // The caller learns the new number through its own entry; the returned 1 merely
            // reports success. The first import gets 50 and the next 51.
            entry->m_PictureNumber = m_next;
            m_pictures[m_next++] = std::string(name);
            return 1;
        }
        default:
            return 1;
        }
    }

    SlotDouble m_slot;
    std::map<int32_t, std::string> m_pictures = {{3, "three"}, {4, "four"}, {5, "five"}};
    // Looking up a number that was never used creates it with 0, so the tests can check a count
    // without registering the picture first.
    std::map<int32_t, int> m_uses;
    std::vector<std::string> m_imported;
    COLORREF m_transparent = 0;
    int32_t m_next = 50;
};

// The process with its slot table is declared before the picture double, which registers itself in
// that table while it is being constructed.
class PartDesignsTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a slot
    // table that is not ready.
    void SetUp() override { ASSERT_TRUE(m_process.IsReady()); }

    SlotTableProcess m_process;
    PictureDouble m_pictures{m_process.Table()};
};

// The first number goes into DesignB and the second into DesignA: Pictures(3, 4) gives B = 3 and A
// = 4. The expected values below depend on this order.
BitButtonRecord Pictures(int32_t first, int32_t second)
{
    BitButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_FROM_PICTURES;
    PartFields::DesignB(record) = first;
    PartFields::DesignA(record) = second;
    return record;
}

TEST_F(PartDesignsTest, MarginsByKindAndSourceOverrideTheManager)
{
    // Offers 7 by 9 for every design. A case that expects other margins thus proves that the
    // part's kind or source overrode this answer.
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_GET_DESIGN_MIN_SIZE)
        {
            ParamAs<int32_t>(lParam)[0] = 7;
            ParamAs<int32_t>(lParam)[1] = 9;
        }
        return LRESULT(1);
    });
    // Type 501 has 20 by 20 with pictures but takes the manager's 7 by 9 with a library design.
    // Type 510 has 2 by 2 with a library design and with a plain one. Type 515 takes the manager's
    // values even with pictures.
    const struct
    {
        int32_t type;
        int32_t source;
        SIZE margins;
    } cases[] = {{501, DESIGN_FROM_PICTURES, {20, 20}}, {535, DESIGN_FROM_PICTURES, {20, 20}},
                 {509, DESIGN_FROM_PICTURES, {2, 2}},   {510, DESIGN_FROM_LIBRARY, {2, 2}},
                 {510, DESIGN_PLAIN, {2, 2}},           {501, DESIGN_FROM_LIBRARY, {7, 9}},
                 {515, DESIGN_FROM_PICTURES, {7, 9}}};
    // Each of the seven cases sends two exchanges, one on either side of its size request, so
    // fourteen are expected in the log, including for the margins that the kind overrides.
    for (const auto& entry : cases)
    {
        BitButtonRecord record;
        PartFields::TypeCode(record) = entry.type;
        PartFields::DesignSource(record) = entry.source;
        SIZE margins = {0, 0};
        CPartsObject::GetDesignMargins(&margins, record);
        EXPECT_EQ(margins.cx, entry.margins.cx) << entry.type << " source " << entry.source;
        EXPECT_EQ(margins.cy, entry.margins.cy) << entry.type << " source " << entry.source;
    }
    // Every margin request is bracketed by the view exchange.
    EXPECT_EQ(designs.Window().Count(WM_REP_EXCHANGE_DRAW_SETTINGS), 2 * 7);

    // The same rule reached through a part's Query: the lamp with pictures reports 2 by 2 in two
    // consecutive words, not the manager's 7 by 9.
    CTestPart lamp;
    PartFields::TypeCode(lamp.Record()) = PART_LAMP;
    PartFields::DesignSource(lamp.Record()) = DESIGN_FROM_PICTURES;
    int32_t words[2] = {0, 0};
    EXPECT_EQ(lamp.Query(168, words), 1);
    EXPECT_EQ(words[0], 2);
    EXPECT_EQ(words[1], 2);
}

TEST_F(PartDesignsTest, APlainPartIsADottedBlackRectangleAtTheZoomedPlace)
{
    Canvas canvas(120);
    CTestPart part;
    part.Record().m_StartPoint = CPoint(10, 10);
    part.Record().m_EndPoint = CPoint(40, 30);
    PartFields::DesignSource(part.Record()) = DESIGN_PLAIN;
    // Keeps text from being drawn, so that the measured ink is the outline alone.
    PartFields::NoTextFlag(part.Record()) = 1;
    EditorViewOptions view;
    // Both corners are scaled: (10, 10) becomes (20, 20) and (40, 30) becomes (80, 60).
    view.m_Zoom = 2.0f;
    EXPECT_EQ(part.DrawPartDesign(&canvas.dc, view, part.Record()), 1);
    const CRect ink = canvas.Ink(); // a dotted outline may leave its last pixel out
    EXPECT_EQ(ink.TopLeft(), CPoint(20, 20));
    EXPECT_NEAR(ink.right, 80, 2);
    EXPECT_NEAR(ink.bottom, 60, 2);
    EXPECT_TRUE(canvas.Contains(RGB(0, 0, 0)));
    EXPECT_TRUE(canvas.Restored());
    // With this flag the call still reports success but leaves the canvas empty. A second canvas
    // is needed, since the first already holds the outline.
    view.m_ExtraFlag = 1;
    Canvas hidden(120);
    EXPECT_EQ(part.DrawPartDesign(&hidden.dc, view, part.Record()), 1);
    EXPECT_TRUE(hidden.Ink().IsRectEmpty());
}

TEST_F(PartDesignsTest, PictureChangesTakeAndReleaseOnlyWhatChanged)
{
    BitButtonRecord current = Pictures(3, 4);
    // Takes one use each of pictures 3 and 4; without them the releases below would have nothing
    // to give back.
    ASSERT_EQ(CPartsObject::RegisterDesignReferences(current), 1);
    BitButtonRecord onlyA = Pictures(3, 5);
    // Only DesignA differs, 4 against 5. Picture 3 keeps its one use, 4 drops from 1 to 0 and 5
    // rises to 1.
    EXPECT_EQ(CPartsObject::ApplyDesignChange(current, onlyA), 1);
    EXPECT_EQ(m_pictures.m_uses[3], 1);
    EXPECT_EQ(m_pictures.m_uses[4], 0);
    EXPECT_EQ(m_pictures.m_uses[5], 1);
    // Empties the request log but not the use counts, so the next check sees only what the
    // unchanged record causes.
    m_pictures.m_slot.Window().Clear();
    BitButtonRecord same(onlyA);
    EXPECT_EQ(CPartsObject::ApplyDesignChange(onlyA, same), 1);
    EXPECT_TRUE(m_pictures.m_slot.Window().WParamsOf(WM_PIC_ADD_USE).empty());

    // A picture that does not exist stops the change before any reference moves.
    BitButtonRecord missing = Pictures(99, 5);
    // Picture 99 is unknown, so the change returns 0. Picture 3, which it would have replaced,
    // still has its use.
    EXPECT_EQ(CPartsObject::ApplyDesignChange(onlyA, missing), 0);
    EXPECT_EQ(m_pictures.m_uses[3], 1);
}

TEST_F(PartDesignsTest, ALampShowingOnePictureReleasesTheOldAndAddsNothing)
{
    LampRecord current;
    PartFields::DesignSource(current) = DESIGN_FROM_PICTURES;
    // With this option set the lamp counts as showing one picture, and the change is handled
    // differently from the button's in the test above.
    PartFields::PartsOption2(current) = 1;
    PartFields::DesignB(current) = 3;
    PartFields::DesignA(current) = 5;
    // The count is set by hand, so that the release of picture 3 has exactly one use to take back.
    m_pictures.m_uses[3] = 1;
    LampRecord next(current);
    PartFields::DesignB(next) = 4;
    EXPECT_EQ(CPartsObject::ApplyDesignChange(current, next), 1);
    EXPECT_EQ(m_pictures.m_uses[3], 0);
    // Picture 4 exists and would be accepted, so a count of 0 means that no use was requested for
    // it.
    EXPECT_EQ(m_pictures.m_uses[4], 0);
}

TEST_F(PartDesignsTest, APlainPartSwitchedToALibraryDesignTakesTheDefaultAndKeepsItsEdges)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_APPLY_DEFAULT_DESIGN)
        {
            auto* record = ParamAs<PartsRecord>(lParam);
            PartFields::DesignA(*record) = PartFields::DesignB(*record) = 12;
            // Moves the end point far away on purpose: the change has to restore the part's own
            // edge, and (500, 500) surviving would show that it did not.
            record->m_EndPoint = CPoint(500, 500);
        }
        return LRESULT(1);
    });
    BitButtonRecord current;
    PartFields::DesignSource(current) = DESIGN_PLAIN;
    current.m_StartPoint = CPoint(10, 10);
    current.m_EndPoint = CPoint(70, 50);
    BitButtonRecord next(current);
    PartFields::DesignSource(next) = DESIGN_FROM_LIBRARY;
    EXPECT_EQ(CPartsObject::ApplyDesignChange(current, next), 1);
    EXPECT_EQ(PartFields::DesignSource(next), DESIGN_FROM_LIBRARY);
    EXPECT_EQ(PartFields::DesignB(next), 12);
    EXPECT_EQ(next.m_EndPoint, CPoint(70, 50));
    // Although 12 is in both DesignA and DesignB, the library design is registered once, not once
    // per field.
    EXPECT_EQ(designs.Window().WParamsOf(WM_REP_ADD_DESIGN_USE), std::vector<WPARAM>{12});
}

TEST_F(PartDesignsTest, TheDefaultDesignGivesItsAppearanceWordsAndLeavesThePartsTextBytesAndSerial)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_APPLY_DEFAULT_DESIGN)
        {
            auto* record = ParamAs<PartsRecord>(lParam);
            PartFields::DesignA(*record) = PartFields::DesignB(*record) = 12;
            record->SecondFillBackground() = 0x112233;
            record->FirstFillPattern() = 7;
            record->SecondPartColour() = 0x445566;
            record->PartAppearanceRecord::m_DesignLock = 1;
            // This byte and the serial below are overwritten on purpose. The expectations require
            // the part's own 16 and 40 back, while the colours, pattern and lock written above
            // must stay.
            PartFields::TextSizeByte(*record) = 99;
            record->m_ObjectSerial = 5;
        }
        return LRESULT(1);
    });
    BitButtonRecord current;
    PartFields::DesignSource(current) = DESIGN_PLAIN;
    PartFields::TextSizeByte(current) = 16;
    current.m_ObjectSerial = 40;
    BitButtonRecord next(current);
    PartFields::DesignSource(next) = DESIGN_FROM_LIBRARY;
    EXPECT_EQ(CPartsObject::ApplyDesignChange(current, next), 1);
    EXPECT_EQ(next.SecondFillBackground(), 0x112233u);
    EXPECT_EQ(next.FirstFillPattern(), 7u);
    EXPECT_EQ(next.SecondPartColour(), 0x445566u);
    EXPECT_EQ(next.PartAppearanceRecord::m_DesignLock, 1u);
    EXPECT_EQ(PartFields::TextSizeByte(next), 16) << "a text byte of the part level is no design setting";
    EXPECT_EQ(next.m_ObjectSerial, 40u) << "the part keeps its serial";
}

TEST_F(PartDesignsTest, NewPartsWithMissingPictureDefaultsFallBackToTheLibraryDesign)
{
    SlotDouble screenObjects(m_process.Table(), SLOT_SCREEN_ENTITIES, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_SE_GET_KIND_DEFAULTS)
        {
            auto* record = ParamAs<PartsRecord>(lParam);
            PartFields::DesignSource(*record) = DESIGN_FROM_PICTURES;
            PartFields::DesignB(*record) = 3;
            PartFields::DesignA(*record) = 98; // gone from the project
        }
        return LRESULT(1);
    });
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, nullptr);
    // The double has no handler, so this sets its answer to every message. The fallback to the
    // library design therefore finds a manager that agrees.
    designs.Window().SetUnscriptedAnswer(1);
    BitButtonRecord record;
    // Picture 98 is not in the double's list, so one missing picture of the two is enough to drop
    // both in favour of the library design.
    EXPECT_EQ(CPartsObject::TakeKindDefaults(record, CREATION_PLACED), 1);
    EXPECT_EQ(PartFields::DesignSource(record), DESIGN_FROM_LIBRARY);

    // Once the second picture exists, the same defaults are accepted, and the end point becomes (5
    // + 30, 6 + 40) = (35, 46).
    m_pictures.m_pictures[98] = "back";
    BitButtonRecord sized;
    sized.m_StartPoint = CPoint(5, 6);
    CPartsObject::TakeKindDefaults(sized, CREATION_PLACED);
    EXPECT_EQ(PartFields::DesignSource(sized), DESIGN_FROM_PICTURES);
    EXPECT_EQ(sized.m_EndPoint, CPoint(35, 46)); // the first picture's size
}

// A new Cimo or Rask number input keeps the pictures and size of its kind defaults unchecked; the Seva
// one finds a picture gone and falls back to the library design.
TEST_F(PartDesignsTest, TheSeriesWithoutThePictureCheckKeepTheDefaultsPictures)
{
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, nullptr);
    designs.Window().SetUnscriptedAnswer(1);
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(),
                                                &RaskScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        // The defaults set below are kept by this window and are read back through the slot, so it
        // must be registered before TakeKindDefaults runs.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        NumInputRecord defaults;
        PartFields::DesignSource(defaults) = DESIGN_FROM_PICTURES;
        PartFields::DesignB(defaults) = 3;
        PartFields::DesignA(defaults) = 98; // gone from the project
        window.SendMessage(WM_SE_SET_KIND_DEFAULTS, 507, reinterpret_cast<LPARAM>(&defaults));
        // Discards the requests made while the defaults were being set, so the count below covers
        // TakeKindDefaults alone.
        m_pictures.m_slot.Window().Clear();
        NumInputRecord record;
        record.m_StartPoint = CPoint(5, 6);
        record.m_EndPoint = CPoint(50, 30);
        CPartsObject::TakeKindDefaults(record, CREATION_PLACED);
        const bool checks = series->kindDefaultPictureCheck;
        EXPECT_EQ(PartFields::DesignSource(record), checks ? DESIGN_FROM_LIBRARY : DESIGN_FROM_PICTURES)
            << series->name;
        // Compares "was asked at all" with the series' setting, so the test fails both when an
        // expected check is missing and when an unexpected one is made.
        EXPECT_EQ(m_pictures.m_slot.Window().Count(WM_PIC_CHECK_USABLE) > 0, checks) << series->name;
        if (!checks)
        {
            // Sizing by the picture would have given (35, 46), so the unchanged (50, 30) shows
            // that the defaults' picture was not measured into the part.
            EXPECT_EQ(record.m_EndPoint, CPoint(50, 30)) << series->name << ": the size stays";
        }
        // The slot must be emptied before the window goes out of scope at the end of the pass.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}

TEST(DesignPictureFileTest, OnlyFilesInsideTheConfigurationFolderAreTaken)
{
    const CString folder = "C:\\vq\\CONFIGURATIONDATA\\";
    // A leading ".." does not climb: "..\lamp.BMP" stays in the folder. In "a\..\..\x.bmp" the
    // first ".." cancels "a" and the second leaves the folder, so the name is refused. The picture
    // name is the file name without its extension plus "_%". The kind ignores the extension's
    // case, and a .gif resolves with kind 0, which the import below turns down.
    const struct
    {
        const char* name;
        bool taken;
        const char* path;
        const char* picture;
        int32_t kind;
    } cases[] = {
        {"Designs\\lamp.bmp", true, "C:\\vq\\CONFIGURATIONDATA\\Designs\\lamp.bmp", "lamp_%", 1},
        {"..\\lamp.BMP", true, "C:\\vq\\CONFIGURATIONDATA\\lamp.BMP", "lamp_%", 1},
        {"  .. sub\\..\\key.nmf", true, "C:\\vq\\CONFIGURATIONDATA\\key.nmf", "key_%", 12},
        {"plate.sbp", true, "C:\\vq\\CONFIGURATIONDATA\\plate.sbp", "plate_%", 13},
        {"photo.gif", true, "C:\\vq\\CONFIGURATIONDATA\\photo.gif", "photo_%", 0},
        {"a\\..\\..\\x.bmp", false, "", "", 0},
        {"Designs\\..\\..\\..\\Windows\\x.bmp", false, "", "", 0},
        {"C:\\Windows\\x.bmp", false, "", "", 0},
        {"\\\\server\\share\\..\\..\\..\\x.bmp", false, "", "", 0},
        {"", false, "", "", 0},
        {"Designs\\", false, "", "", 0},
    };
    for (const auto& entry : cases)
    {
        DesignPictureFile file;
        // The output is examined only for accepted names; for a refused one the return value alone
        // is checked.
        ASSERT_EQ(file.Resolve(folder, entry.name), entry.taken) << entry.name;
        if (!entry.taken)
            continue;
        EXPECT_STREQ(file.Path(), entry.path) << entry.name;
        EXPECT_STREQ(file.PictureName(), entry.picture) << entry.name;
        EXPECT_EQ(file.FileKind(), entry.kind) << entry.name;
    }
    DesignPictureFile prefix; // a sibling folder whose name starts like the configuration folder
    // One ".." is absorbed and the other leaves CONF, which leads to
    // C:\vq\CONFIGURATIONDATA\x.bmp. That text begins with "C:\vq\CONF", so comparing it without a
    // folder boundary would wrongly accept it.
    EXPECT_FALSE(prefix.Resolve("C:\\vq\\CONF", "..\\..\\CONFIGURATIONDATA\\x.bmp"));
}

TEST_F(PartDesignsTest, DesignPicturesImportFromTheConfigurationFolderInOneBatch)
{
    SlotDouble hub(m_process.Table(), SLOT_HUB, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_HUB_GET_CONFIG_FOLDER)
            *ParamAs<CString>(lParam) = "C:\\vq\\CONFIGURATIONDATA\\";
        return LRESULT(1);
    });
    SlotDouble database(m_process.Table(), SLOT_PROJECT_DB, [](UINT message, WPARAM kind, LPARAM lParam) {
        // A colour is named for kind 12 alone, the kind of .nmf files; for others the answer is 0
        // and the variable stays as it was.
        if (message != WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR || kind != 12)
            return LRESULT(0);
        *ParamAs<COLORREF>(lParam) = PictureImportRequest::kNamedTransparentColour;
        return LRESULT(1);
    });
    BitButtonRecord record;
    record.m_StartPoint = CPoint(10, 10);
    record.m_DesignPictureFiles[0] = "Designs\\off.bmp";
    // Renames picture 4 to the name that on.nmf resolves to, so the second file is already in the
    // project when the import starts.
    m_pictures.m_pictures[4] = "on_%";
    record.m_DesignPictureFiles[1] = "Designs\\on.nmf";
    EXPECT_EQ(CPartsObject::ImportDesignPictures(record), 1);
    EXPECT_EQ(m_pictures.m_imported, std::vector<std::string>{"C:\\vq\\CONFIGURATIONDATA\\Designs\\off.bmp"});
    EXPECT_EQ(m_pictures.m_pictures[50], "off_%");
    EXPECT_EQ(PartFields::DesignB(record), 50);
    EXPECT_EQ(PartFields::DesignA(record), 4); // found by name, not imported again
    EXPECT_EQ(PartFields::DesignSource(record), DESIGN_FROM_PICTURES);
    // The part is sized by its picture: (10, 10) plus 30 by 40 gives (40, 50).
    EXPECT_EQ(record.m_EndPoint, CPoint(40, 50));
    // The imported picture and the one found by name are each counted once; finding a picture by
    // name does not spare the part from registering its use.
    EXPECT_EQ(m_pictures.m_uses[50], 1);
    EXPECT_EQ(m_pictures.m_uses[4], 1);
    // The batch must enclose all other picture requests, the lookup by name and the use counts
    // included, so the first and last log entries are checked.
    EXPECT_EQ(m_pictures.m_slot.Window().Requests().front(), WM_PIC_BEGIN_BATCH);
    EXPECT_EQ(m_pictures.m_slot.Window().Requests().back(), WM_PIC_END_BATCH);

    // A transparent colour goes with the kinds the project database names one for.
    BitButtonRecord panelPictures;
    panelPictures.m_DesignPictureFiles[0] = "key.nmf";
    panelPictures.m_DesignPictureFiles[1] = "key2.nmf";
    EXPECT_EQ(CPartsObject::ImportDesignPictures(panelPictures), 1);
    EXPECT_EQ(m_pictures.m_transparent, PictureImportRequest::kNamedTransparentColour);

    // A file outside the folder and a file the library does not take: nothing is imported or changed,
    // and the batch still ends.
    for (const char* name : {"a\\..\\..\\x.bmp", "photo.gif"})
    {
        // Earlier imports and requests are removed, so that an empty list and the final end of
        // batch can be put down to this call.
        m_pictures.m_imported.clear();
        m_pictures.m_slot.Window().Clear();
        BitButtonRecord refused;
        refused.m_DesignPictureFiles[0] = name;
        // The second file would be acceptable by itself. It is there to show that one refused file
        // keeps the other from being imported as well.
        refused.m_DesignPictureFiles[1] = "Designs\\on.bmp";
        EXPECT_EQ(CPartsObject::ImportDesignPictures(refused), 0) << name;
        EXPECT_TRUE(m_pictures.m_imported.empty()) << name;
        EXPECT_EQ(PartFields::DesignB(refused), 0) << name;
        EXPECT_EQ(m_pictures.m_slot.Window().Requests().back(), WM_PIC_END_BATCH) << name;
    }
}

TEST_F(PartDesignsTest, ANamedPartWhoseImportFailsTakesThePresetDesign)
{
    SlotDouble hub(m_process.Table(), SLOT_HUB, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_HUB_GET_CONFIG_FOLDER)
            *ParamAs<CString>(lParam) = "C:\\vq\\CONFIGURATIONDATA\\";
        return LRESULT(0);
    });
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, nullptr);
    designs.Window().SetUnscriptedAnswer(1);
    BitButtonRecord record;
    record.m_PictureImportFlag = 1;
    // Design 8 is what the part falls back to when its pictures cannot be imported; both design
    // fields must receive it.
    record.m_RequestedDesign = 8;
    record.m_DesignPictureFiles[0] = "..\\..\\..\\secret.bmp\\..\\..\\..\\x.bmp";
    record.m_DesignPictureFiles[1] = "on.bmp";
    // The constructor tries the import itself, so the fallback is already complete when the part
    // can first be examined.
    CTestPart part(CREATION_NAMED, &record);
    EXPECT_EQ(PartFields::DesignSource(part.Record()), DESIGN_FROM_LIBRARY);
    EXPECT_EQ(PartFields::DesignA(part.Record()), 8);
    EXPECT_EQ(PartFields::DesignB(part.Record()), 8);
}

TEST_F(PartDesignsTest, ANamedPartTakesOnlyTheTextSettingsOfItsKindsDefaults)
{
    // Mixes text settings, which the named part should take, with a design source, a picture, a
    // name and an ON text, which it should leave. The record below has its own source, name and
    // text to make the difference visible.
    BitButtonRecord defaults;
    PartFields::DesignSource(defaults) = DESIGN_FROM_PICTURES;
    PartFields::DesignB(defaults) = 3;
    PartFields::Name(defaults) = "Default";
    PartFields::MagnificationX(defaults) = 3;
    PartFields::MagnificationY(defaults) = 4;
    PartFields::HorizontalAlignment(defaults) = 2;
    PartFields::VerticalAlignment(defaults) = 4;
    PartFields::TextSizeWord(defaults) = 6;
    *PartStateTexts::Of(defaults).offColour = RGB(1, 2, 3);
    *PartStateTexts::Of(defaults).onColour = RGB(4, 5, 6);
    *PartStateTexts::Of(defaults).onText = "default text";
    // The service window fills a whole record of the kind, as it keeps one per kind.
    SlotDouble screenObjects(m_process.Table(), SLOT_SCREEN_ENTITIES, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message != WM_SE_GET_KIND_DEFAULTS)
            return LRESULT(0);
        *reinterpret_cast<BitButtonRecord*>(lParam) = defaults;
        return LRESULT(1);
    });
    BitButtonRecord record;
    PartFields::DesignSource(record) = DESIGN_FROM_LIBRARY;
    PartFields::Name(record) = "Start";
    *PartStateTexts::Of(record).onText = "own";
    EXPECT_EQ(CPartsObject::TakeKindDefaults(record, CREATION_NAMED), 1);
    EXPECT_EQ(PartFields::MagnificationX(record), 3);
    EXPECT_EQ(PartFields::MagnificationY(record), 4);
    EXPECT_EQ(PartFields::HorizontalAlignment(record), 2u);
    EXPECT_EQ(PartFields::VerticalAlignment(record), 4u);
    EXPECT_EQ(PartFields::TextSizeWord(record), 6);
    EXPECT_EQ(*PartStateTexts::Of(record).offColour, RGB(1, 2, 3));
    EXPECT_EQ(*PartStateTexts::Of(record).onColour, RGB(4, 5, 6));
    // The part's own design source, name and ON text are still there although the defaults filled
    // a whole record, so only selected fields were carried over.
    EXPECT_EQ(PartFields::DesignSource(record), DESIGN_FROM_LIBRARY);
    EXPECT_STREQ(PartFields::Name(record), "Start");
    EXPECT_STREQ(*PartStateTexts::Of(record).onText, "own");
    // A creation mode other than the placed and named ones used above can be turned down: 2
    // returns 0.
    EXPECT_EQ(CPartsObject::TakeKindDefaults(record, 2), 0);
}

// The Cimo and Rask builds import library pictures opaque: the project database is not asked.
TEST_F(PartDesignsTest, SeriesWithoutPictureTransparencyImportOpaquePictures)
{
    SlotDouble hub(m_process.Table(), SLOT_HUB, [](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_HUB_GET_CONFIG_FOLDER)
            *ParamAs<CString>(lParam) = "C:\\vq\\CONFIGURATIONDATA\\";
        return LRESULT(1);
    });
    // Would name a colour for every kind, so an import that did ask would receive one and both the
    // colour and the request count would show it.
    SlotDouble database(m_process.Table(), SLOT_PROJECT_DB, [](UINT message, WPARAM, LPARAM lParam) {
        if (message != WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR)
            return LRESULT(0);
        *ParamAs<COLORREF>(lParam) = PictureImportRequest::kNamedTransparentColour;
        return LRESULT(1);
    });
    for (const ScreenEntitiesSeries* series : {&CimoScreenEntitiesSeries(), &RaskScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        window.Initialize();
        // The import finds the series through the window in this slot, so it has to be registered
        // before the pictures are imported.
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, window.GetSafeHwnd());
        m_pictures.m_transparent = 0;
        database.Window().Clear();
        BitButtonRecord panelPictures;
        panelPictures.m_DesignPictureFiles[0] = "key.nmf";
        panelPictures.m_DesignPictureFiles[1] = "key2.nmf";
        EXPECT_EQ(CPartsObject::ImportDesignPictures(panelPictures), 1) << series->name;
        EXPECT_EQ(m_pictures.m_transparent, 0u) << series->name;
        EXPECT_EQ(database.Window().Count(WM_PDB_GET_IMPORT_TRANSPARENT_COLOUR), 0) << series->name;
        m_process.Table().RegisterSlot(SLOT_SCREEN_ENTITIES, nullptr);
    }
}

// The editing view draws a button's or a lamp's design in the state the part is shown in: an editor
// state of 0 the design's OFF layer, 3 (a new part's) and 1 its ON layer; another view (a preview, a
// printed picture) keeps the layer it asks for.
TEST_F(PartDesignsTest, TheEditingViewDrawsAButtonsOrLampsDesignInItsShownState)
{
    // the layer of the settings exchanged in before the design is drawn
    int32_t exchanged = -1;
    // -1 means that no design has been drawn; it matches neither layer, so a part that draws
    // nothing fails its expectation.
    int32_t drawnLayer = -1;
    // The draw message is not examined for a layer. The handler remembers the layer of the latest
    // exchanged settings and copies it when the drawing starts, so settings exchanged back
    // afterwards do not change the result.
    SlotDouble designs(m_process.Table(), SLOT_REPRESENTATION, [&](UINT message, WPARAM, LPARAM lParam) {
        if (message == WM_REP_EXCHANGE_DRAW_SETTINGS)
            exchanged = ParamAs<EditorViewOptions>(lParam)->m_Word3;
        else if (message == WM_REP_DRAW_PART_DESIGN)
            drawnLayer = exchanged;
        return LRESULT(1);
    });
    constexpr int32_t kOn = 0;
    constexpr int32_t kOff = 1;
    // In the three editing cases, view kind 0, the view asks for the opposite of the expected
    // layer, so the part's state must have replaced it. With view kind 1 the state is ignored:
    // state 0 still draws ON and state 3 still draws OFF, as the view asked.
    const struct
    {
        int32_t editorState;
        int32_t viewKind;
        int32_t viewLayer;
        int32_t drawn;
    } cases[] = {{0, 0, kOn, kOff}, {3, 0, kOff, kOn}, {1, 0, kOff, kOn}, {0, 1, kOn, kOn}, {3, 1, kOff, kOff}};
    for (const auto& c : cases)
    {
        EditorViewOptions view;
        view.m_ViewKind = c.viewKind;
        view.m_Word3 = c.viewLayer;
        BitButtonRecord button;
        LampRecord lamp;
        // The casts to the common base let one loop prepare both records, so the button and the
        // lamp are drawn from the same state and size.
        for (PartsRecord* record : {static_cast<PartsRecord*>(&button), static_cast<PartsRecord*>(&lamp)})
        {
            PartFields::DesignSource(*record) = DESIGN_FROM_LIBRARY;
            record->m_EndPoint = CPoint(40, 30);
            PartEditorFields::EditorState(*record) = c.editorState;
        }
        Canvas canvas(60);
        CBitButton(CREATION_SERIALIZER_COPY, button).Draw(&canvas.dc, &view);
        EXPECT_EQ(drawnLayer, c.drawn) << "bit button, state " << c.editorState << " view kind " << c.viewKind;
        // Without this reset a lamp that drew nothing would pass with the layer left over from the
        // button.
        drawnLayer = -1;
        CLamp(CREATION_SERIALIZER_COPY, lamp).Draw(&canvas.dc, &view);
        EXPECT_EQ(drawnLayer, c.drawn) << "lamp, state " << c.editorState << " view kind " << c.viewKind;
        drawnLayer = -1;
    }
}
} // namespace PartDesignsTests
