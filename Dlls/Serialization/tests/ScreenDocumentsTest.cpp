// The three screen documents through their two entries, with the screen-object library double in
// slot 1 and the service doubles: each fixture saves to its expected bytes and loads back to the same
// request and objects, which save again to the same bytes; damaged files load nothing.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>

#include "CCrossRefRegistry.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/UserManager/SecurityGroupTable.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Documents/CLibraryScreenArchiveDocument.h"
#include "Documents/CPopupScreenArchiveDocument.h"
#include "Documents/CScreenArchiveDocument.h"
#include "Documents/ScreenDocumentEntries.h"
#include "Records/CNumInputFileRecord.h"
#include "Documents/ScreenDocumentHost.h"
#include "MessageBoxAnswerer.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/ScreenObjects/SelectionListRecord.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CPictureLibraryList.h"
#include "Format470/Serializer470Builds.h"
#include "ScreenDocumentFixtures.h"
#include "Service/CSerializerWnd.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace
{
// The start points matter beyond the position, since the stored extents are derived from them:
// Level at (10, 20) has a field of 11 by 21.
const std::vector<FixturePart> kBaseParts = {{TYPE_NUM_DISPLAY, "Level", 10, 20}, {TYPE_NUM_INPUT, "Set", 30, 40}};
const std::vector<FixturePart> kPopupParts = {{TYPE_CHR_INPUT, "Name", 5, 6}};
const std::vector<FixturePart> kLibraryParts = {{TYPE_NUM_INPUT, "Speed", 7, 8}};

constexpr uint32_t kEmptyScriptNumbers = 4; // the end marker alone

// The editor's screen list: the figure layer and the part layer, as the core lays it out.
struct ScreenRequest : ScreenFileRequest
{
    // The kind can be changed after construction, and several tests do so; the layout of the
    // object list is the same for all kinds.
    explicit ScreenRequest(int32_t kind)
    {
        m_ScreenKind = kind;
        m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
    }
};
constexpr uint32_t kEntrySize = 24;

// The common tail of the popup and library files. The order is fixed by the offsets in their
// headers: records, script numbers, screen value, entries.
void ScriptsValueEntries(ExpectedBytes& bytes, const StoredParts& parts)
{
    bytes.Raw(parts.records).U32(0xFFFFFFFF); // script numbers: none, then the end marker
    bytes.I16(0).I16(-1);                      // the screen value
    bytes.Raw(parts.entries).U32(0);
}

// A base screen "MAIN", number 3, linked to screen 7 at (100, 50) with itself in place 1; a save
// stores no script numbers and no used addresses for these parts, a stored file may hold them.
std::string BaseScreenBytes(const std::string& scriptNumbers = ExpectedBytes().U32(0xFFFFFFFF).Bytes(),
                            const std::string& usedAddresses = std::string())
{
    // The header and offsets take 56 bytes and the padded MAIN 8, so the figure end mark stands at
    // 64 and the table at 68; two places of 8 and a closing zero put the parts at 88.
    const uint32_t figure = 64, table = figure + 4, part = table + 2 * 8 + 4;
    const StoredParts parts = StoreParts(kBaseParts, part, 0);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    // The script numbers come with their end marker, so their whole length is counted; the screen
    // value after them is two 16-bit numbers, hence the 4.
    const uint32_t value = script + static_cast<uint32_t>(scriptNumbers.size()), entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(3).I16(320).I16(240).U8(0x21).U8(0).I16(1);
    // The nine offsets stand at bytes 12 to 47. The damage test below patches them by position:
    // parts at 24, script numbers at 28, value at 32, entries at 36, addresses at 44.
    bytes.U32(figure).U32(table).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    bytes.U8(0).U8(0).U16(0).U8(0).U8(0).U8(0).U8(0);
    bytes.PaddedText("MAIN");
    bytes.U32(0xFFFFFFFF);                                                   // no figures
    bytes.I16(7).U16(0).I16(100).I16(50).I16(3).U16(0).I16(0).I16(0).U32(0); // the linked-screen table
    bytes.Raw(parts.records).Raw(scriptNumbers);
    bytes.I16(0).I16(-1); // the screen value
    bytes.Raw(parts.entries).U32(0);
    bytes.Raw(usedAddresses).U32(0);
    return bytes.Bytes();
}

// A popup titled "AB", number 2, 200 x 100, popup mode 2, the five option flags set, 75 percent.
std::string PopupScreenBytes(const std::string& figureSection = ExpectedBytes().U32(0xFFFFFFFF).Bytes())
{
    // AB pads to 4 bytes, so the figures start at 60. A longer figure section moves everything
    // after it, and a popup has no table between figures and parts.
    const uint32_t figure = 60, part = figure + static_cast<uint32_t>(figureSection.size());
    const StoredParts parts = StoreParts(kPopupParts, part, 1);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + kEmptyScriptNumbers, entries = value + 4;
    const uint32_t addresses = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(2).I16(200).I16(100).U8(0).U8(0x37).I16(0);
    bytes.U32(figure).U32(0).U32(0).U32(part).U32(script).U32(value).U32(entries).U32(0).U32(addresses);
    // The leading 4 is the file's code for font 12, which the font double maps both ways; the 75
    // at byte 53 and the 2 at byte 54 are the percentage and the mode.
    bytes.U8(4).U8(0).I16(0).U8(0).U8(75).U8(2).U8(0);
    bytes.PaddedText("AB");
    bytes.Raw(figureSection);
    ScriptsValueEntries(bytes, parts);
    bytes.U32(0);
    return bytes.Bytes();
}

// A library screen "LIB1" of version 4.70 linked to screen 9 at (11, 12), with the picture BELL of
// kind 12 and the security group 2 "Operators".
std::string LibraryScreenBytes()
{
    // Three offsets after the name make this header longer than the others: 60 bytes up to the end
    // of LIB1 and 12 for them give 72. One table place of 8 and its closing zero then put the
    // parts at 88.
    const uint32_t figure = 72, table = figure + 4, part = table + 8 + 4;
    const StoredParts parts = StoreParts(kLibraryParts, part, 2);
    const uint32_t script = part + static_cast<uint32_t>(parts.records.size());
    const uint32_t value = script + kEmptyScriptNumbers, entries = value + 4;
    const uint32_t end = entries + static_cast<uint32_t>(parts.entries.size()) + 4;
    // The picture list takes 8 bytes of numbers, 12 for the padded BELL.NMF and 4 for its closing
    // zero; the security groups follow after another zero of 4.
    const uint32_t pictures = end + 4, afterPictures = pictures + 8 + 12 + 4, security = afterPictures + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(4).I16(640).I16(480).U8(0).U8(0).I16(1);
    // The four version bytes stand in the middle of the offsets; the version query reads them back
    // as 4.7000.
    bytes.U32(figure).U32(table).U8(0x70).U8(0x00).U8(0x04).U8(0);
    bytes.U32(part).U32(script).U32(value).U32(entries).U32(65535).U32(end).U32(0);
    bytes.PaddedText("LIB1");
    bytes.U32(pictures).U32(afterPictures).U32(security);
    bytes.U32(0xFFFFFFFF);
    bytes.I16(9).U16(0).I16(11).I16(12).U32(0);
    ScriptsValueEntries(bytes, parts);
    bytes.U32(0);                                                // in place of the used addresses
    bytes.U16(3).U16(0).U16(0).U16(0).PaddedText("BELL.NMF").U32(0); // the picture list
    bytes.U32(0);
    // Nine letters and seven zeros fill the 16 bytes of the group's name.
    bytes.U32(1).U16(2).Raw(std::string("Operators") + std::string(7, '\0'));
    return bytes.Bytes();
}

// Gives each test a process with scripted windows in the slots the documents talk to. The picture
// and user windows hand out fixed data on a save and remember what they are given on a load, so a
// test can check both directions.
class ScreenDocuments : public ::testing::Test
{
protected:
    ScreenDocuments()
    {
        // Both directions are needed: a save turns font 12 into code 4 and a load turns the code
        // back.
        m_services.m_fontOfType[4] = 12;
        m_services.m_typeOfFont[12] = 4;
        m_pictures.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerPictures(message, lParam); });
        m_users.SetScript([this](UINT message, WPARAM, LPARAM lParam) { return AnswerUsers(message, lParam); });
        m_database.SetScript([](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
                             { return AnswerDatabase(message, wParam, lParam); });
        // Messages go out by slot number, so the windows must be in the table before a document is
        // used.
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    }

    // Static, so that a test's own script can fall back to it for the messages it does not answer
    // itself.
    static LRESULT AnswerDatabase(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The two colour answers undo each other for greys only: 0x050505 becomes 5 and 5 times
        // 0x010101 is 0x050505 again. That is why the requests use colours with three equal bytes.
        if (message == WM_PDB_RGB_TO_COLOUR)
            *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) & 0xFF;
        else if (message == WM_PDB_COLOUR_TO_RGB)
            *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(wParam) * 0x010101u;
        else if (message == WM_PDB_GET_VERSION)
            *reinterpret_cast<float*>(lParam) = 4.70f;
        else
            return 0;
        return 1;
    }

    // Answers the two picture messages of a library screen and says 0 to others. On a load it
    // notes the list's mark and folder and the pictures of the first library.
    LRESULT AnswerPictures(UINT message, LPARAM lParam)
    {
        if (message == WM_PIC_TAKE_SCREEN_PICTURES)
        {
            const auto& libraries = *reinterpret_cast<CPictureLibraryList*>(lParam);
            m_takenListMark = libraries.m_Number;
            m_takenListFolder = libraries.m_SecondText;
            const CPictureLibrary& library = *libraries.GetLibrary(0);
            for (int i = 0; i < library.m_Pictures.GetSize(); ++i)
            {
                const auto& picture = *static_cast<const CPictureEntry*>(library.m_Pictures.GetAt(i));
                // Name and kind are joined into one text, so that a test can compare the whole
                // list at once, as in BELL/12.
                m_takenPictures.push_back(std::string(picture.m_PictureName) + "/" + std::to_string(picture.m_FileType));
            }
            return 1;
        }
        if (message != WM_PIC_GET_SCREEN_PICTURES)
            return 0;
        // On a save the list gets one library with one picture. The library and the entry are made
        // with new and left to the lists they are added to.
        auto* library = new CPictureLibrary;
        auto* bell = new CPictureEntry;
        // This number is the first one of the stored picture list; the file name BELL.NMF comes
        // from the name and the kind set below.
        bell->m_NumberA = 3;
        bell->m_PictureName = "BELL";
        bell->m_FileType = CLibraryScreenArchiveDocument::kNmfPictureKind;
        library->m_Pictures.Add(bell);
        reinterpret_cast<CPictureLibraryList*>(lParam)->m_Libraries.Add(library);
        return 1;
    }

    // Notes the groups a load hands over as number and name, and on a save offers two groups for
    // the document to reduce to one.
    LRESULT AnswerUsers(UINT message, LPARAM lParam)
    {
        auto& table = *reinterpret_cast<SecurityGroupTable*>(lParam);
        if (message == WM_SEC_TAKE_SCREEN_GROUPS)
        {
            for (int i = 0; i < table.m_Slots.GetSize(); ++i)
                m_takenGroups.push_back(std::to_string(table.m_Slots[i].m_Group) + "/" + std::string(table.m_Slots[i].m_Name));
            return 1;
        }
        if (message != WM_SEC_GET_SCREEN_GROUPS)
            return 0;
        // The same name twice is one group of the file.
        for (uint32_t group : {2u, 5u})
        {
            // The expected file holds group 2 alone, so the first slot of a name is the one that
            // counts and 5 is left out.
            SecurityGroupSlot slot;
            slot.m_Group = group;
            slot.m_Name = "Operators";
            table.m_Slots.Add(slot);
        }
        return 1;
    }

    // The parts live in the screen entities double; the request's list gets references to them,
    // which a save follows to fetch the values.
    void AddParts(const std::vector<FixturePart>& parts, ScreenFileRequest& request)
    {
        for (const FixturePart& part : parts)
            m_entities.AddObject(part.typeCode, part.name, part.x, part.y);
        m_entities.ListObjects(request.m_Objects);
    }

    // Fills what the base file's expected bytes are built from, except the parts, which a test
    // adds when it needs them. The second screen option byte is left alone, so byte 52 of the file
    // is 0.
    void BaseRequest(ScreenFileRequest& request, const std::string& file)
    {
        request.m_ScreenKind = 0;
        request.m_FilePath = m_folder.File(file).c_str();
        request.OwnerScreenKey() = 0x0042;
        request.ScreenName() = "MAIN";
        request.m_ScreenNumber = 3;
        request.m_Width = 320;
        request.m_Height = 240;
        request.m_BackgroundColor = 0x050505;
        request.ScreenOptionByte() = 0x21;
        request.InputOrder() = 1;
        // Screen 7 at (100, 50), as number, x and y. The list keeps the pointer.
        auto* linked = new SmallFlagsRecord;
        linked->m_field2 = {7, 100, 50};
        request.LinkedScreens().Add(linked);
        // Place 0 belongs to the linked screen, so the screen itself is the second entry of the
        // stored table.
        request.OwnIndex() = 1;
    }

    // The popup has no links and no input order. Its five flags give the 0x37 at byte 9, and its
    // percentage is a text that a save turns into a number.
    void PopupRequest(ScreenFileRequest& request, const std::string& file)
    {
        request.m_ScreenKind = 1;
        request.m_FilePath = m_folder.File(file).c_str();
        request.ScreenName() = "AB";
        request.m_ScreenNumber = 2;
        request.m_Width = 200;
        request.m_Height = 100;
        request.m_BackgroundColor = 0x090909;
        request.ScreenFont() = 12;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = 1;
        request.PopupMode() = 2;
        request.PercentageText() = "75%";
    }

    // Also used before loading a library file, as the load leaves the name and the links to the
    // caller and a second save needs them.
    void LibraryRequest(ScreenFileRequest& request, const std::string& file)
    {
        request.m_ScreenKind = 2;
        request.m_FilePath = m_folder.File(file).c_str();
        request.ScreenName() = "LIB1";
        request.m_ScreenNumber = 4;
        request.m_Width = 640;
        request.m_Height = 480;
        request.m_BackgroundColor = 0x050505;
        request.InputOrder() = 1;
        auto* linked = new SmallFlagsRecord;
        linked->m_field2 = {9, 11, 12};
        request.LinkedScreens().Add(linked);
    }

    // Loads the file of the request, hands its objects over and saves them again to another file.
    std::string LoadAndSaveAgain(ScreenFileRequest& loaded, const std::string& again)
    {
        // EXPECT is used here because the ASSERT macros return without a value, which a function
        // that returns a string cannot do.
        EXPECT_EQ(LoadScreenFile(m_host, &loaded, 0), 1);
        // The load leaves the parts as records in the document; this call creates the objects that
        // the second save reads back.
        EXPECT_EQ(m_host.GetCurrentDocument()->HandOverObjects(), 1);
        // The path changes before the save, so the loaded file stays as it was and the two can be
        // compared.
        loaded.m_FilePath = m_folder.File(again).c_str();
        EXPECT_EQ(SaveScreenFile(m_host, &loaded), 1);
        return TempFolder::Read(m_folder.File(again));
    }

    // Must be declared before the entities double, whose constructor takes the process of these
    // services.
    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    RecordingWindow m_pictures;
    RecordingWindow m_users;
    RecordingWindow m_database;
    SlotTableDocumentHost m_host;
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::vector<std::string> m_takenPictures;
    std::vector<std::string> m_takenGroups;
    // Starts at -1 because a plain load hands over 0, so a test can tell that from no list at all.
    int32_t m_takenListMark = -1;
    CString m_takenListFolder;
};

// The saved file must equal the expected bytes, and the request's list must come back numbered.
TEST_F(ScreenDocuments, ABaseScreenSavesItsHeaderLinkedTableAndPartsAndNumbersTheListAfterwards)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    AddParts(kBaseParts, request);
    ASSERT_EQ(SaveScreenFile(m_host, &request), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("B0003.scr")), BaseScreenBytes());
    CObjectGroupItem first, second;
    request.m_Objects.GetAt(0, first);
    request.m_Objects.GetAt(1, second);
    // The high half is the part's number and the low half the owner screen key: part 1 of key
    // 0x0042 gives 0x00010042.
    EXPECT_EQ(static_cast<uint32_t>(first.GetValue()), 0x00010042u);
    EXPECT_EQ(static_cast<uint32_t>(second.GetValue()), 0x00020042u);
    EXPECT_EQ(m_services.m_hub.Count(WM_HUB_GET_FILE_SIZE), 1); // the room of the file it replaces
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, EachKindLoadsItsFixtureAndSavesItBackByteForByte)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int32_t kind;
        size_t parts;
    };
    const Case cases[] = {{"base", BaseScreenBytes(), 0, kBaseParts.size()},
                          {"popup", PopupScreenBytes(), 1, kPopupParts.size()},
                          {"library", LibraryScreenBytes(), 2, kLibraryParts.size()}};
    // A library screen keeps its name and links in the file but gives them to no request: the
    // project manager names the screen and links it.
    for (const Case& c : cases)
    {
        // The double keeps the objects of the earlier cases, so the new ones are counted as a
        // difference.
        const size_t before = m_entities.ObjectCount();
        ScreenRequest loaded(0);
        loaded.m_ScreenKind = c.kind;
        if (c.kind == 2)
            LibraryRequest(loaded, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(c.name) + ".scr", c.bytes).c_str();
        // Equal bytes after a load and a save show that no stored value was lost or changed on its
        // way through the objects.
        EXPECT_EQ(LoadAndSaveAgain(loaded, std::string(c.name) + "-again.scr"), c.bytes) << c.name;
        EXPECT_EQ(m_entities.ObjectCount() - before, c.parts) << c.name;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), static_cast<int>(c.parts)) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The service window of the library, bound to the documents as its entry binds them: request 1026
// loads a fixture and hands its objects over, request 1025 stores them again to the same bytes.
TEST_F(ScreenDocuments, ThroughTheServiceWindowEachFixtureLoadsAndSavesBackByteForByte)
{
    // Runs the same round trip as messages to a real service window, which finds its documents
    // through the factory set here.
    CSerializerWnd window(Seva470Build());
    window.SetDocumentFactory(&NewScreenDocument);
    ASSERT_EQ(window.Initialize(), 1);
    // The hub here is a double that registers nobody.
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, window.GetSafeHwnd());
    const std::tuple<const char*, std::string, int32_t> cases[] = {{"base", BaseScreenBytes(), 0},
                                                                   {"popup", PopupScreenBytes(), 1},
                                                                   {"library", LibraryScreenBytes(), 2}};
    for (const auto& [name, bytes, kind] : cases)
    {
        const size_t before = m_entities.ObjectCount();
        ScreenRequest loaded(kind);
        if (kind == 2)
            LibraryRequest(loaded, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(name) + "-window.scr", bytes).c_str();
        // The window hands the objects over within the request itself, so no further call is
        // needed before the count is checked.
        EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1)
            << name;
        EXPECT_GT(m_entities.ObjectCount(), before) << name;
        const std::string again = std::string(name) + "-window-again.scr";
        loaded.m_FilePath = m_folder.File(again).c_str();
        // The answer is not looked at; the comparison of the new file shows whether the save
        // worked.
        SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded));
        EXPECT_EQ(TempFolder::Read(m_folder.File(again)), bytes) << name;
    }
    // A kind without a document answers 0 through the window too.
    ScreenRequest diagram(8);
    EXPECT_EQ(SendToSlot(SLOT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&diagram)), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
    // The slot is cleared before the window goes, so the table does not keep the handle of a
    // destroyed window.
    m_services.m_process.Table().RegisterSlot(SLOT_SERIALIZER, nullptr);
    window.DestroyWindow();
}

// The arc, bit, key, go-to-screen, picture display and pie chart rows of the class tables, on a base and
// a library screen: each kind is stored, comes back as the same kind (a bit command is not taken for a
// word command, a key command not for a bit command) and stores again to the same bytes.
TEST_F(ScreenDocuments, EveryStoredPartKindComesBackAsItsOwnKindOnBaseAndLibraryScreens)
{
    // One part per file, so a kind that comes back wrong cannot hide behind another. Codes up to
    // TYPE_PICTURE belong to the figure layer, so the arc goes there and the rest among the parts.
    const FixturePart cases[] = {
        {TYPE_ARC, "Arc", 10, 10}, {TYPE_BIT_BUTTON, "Pump", 20, 20}, {TYPE_BIT_COMMAND, "Valve", 30, 30},
        {TYPE_KEY_BUTTON, "Enter", 40, 40}, {TYPE_KEY_COMMAND, "Tab", 50, 50},
        {TYPE_SCREEN_BUTTON, "Next", 60, 60}, {TYPE_SCREEN_COMMAND, "Back", 70, 70},
        {TYPE_PICTURE_DISPLAY, "Tank", 80, 80}, {TYPE_PIE_CHART, "Share", 90, 90}};
    for (const int32_t screenKind : {0, 2})
        for (const FixturePart& object : cases)
        {
            // The library pass gets names of its own, so it does not write over the files of the
            // base pass.
            const std::string name = std::string(object.name) + (screenKind == 2 ? "-library" : "");
            const std::string file = name + ".scr";
            ScreenRequest request(screenKind);
            if (screenKind == 2)
                LibraryRequest(request, file);
            else
                BaseRequest(request, file);
            const uint32_t saved = m_entities.AddObject(object.typeCode, object.name, object.x, object.y);
            // The item holds the reference of the object just made; the second argument is the
            // layer, 0 for figures and 1 for parts.
            request.m_Objects.InsertAt(new CObjectGroupItem(saved, 0, CString()),
                                       object.typeCode <= TYPE_PICTURE ? 0 : 1, -1);
            ASSERT_EQ(SaveScreenFile(m_host, &request), 1) << name;
            const std::string stored = TempFolder::Read(m_folder.File(file));

            const size_t before = m_entities.ObjectCount();
            ScreenRequest loaded(screenKind);
            if (screenKind == 2)
                LibraryRequest(loaded, "unused");
            loaded.m_FilePath = m_folder.File(file).c_str();
            EXPECT_EQ(LoadAndSaveAgain(loaded, name + "-again.scr"), stored) << name;
            EXPECT_EQ(m_entities.ObjectCount(), before + 1)
                << name << ": " << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
            // The double numbers its objects one after the other, so the loaded one follows the
            // saved one. The check is skipped when nothing was created, as there would be no
            // object to look at.
            if (m_entities.ObjectCount() == before + 1)
                EXPECT_EQ(m_entities.Object(saved + 1)->m_TypeCode, object.typeCode) << name;
        }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A bit command and a key command store the same file kind code; side by side in one screen each
// loads as its own kind by the look-ahead of its class block.
TEST_F(ScreenDocuments, ABitAndAKeyCommandOfOneCodeLoadBesideEachOtherAsTheirOwnKinds)
{
    // Saves the four kinds together and compares the loaded kinds as a whole. The button kinds
    // stand beside the command kinds, so a wrong step of one record would also spoil those after
    // it.
    ScreenRequest request(0);
    BaseRequest(request, "mixed.scr");
    const int32_t kinds[] = {TYPE_BIT_COMMAND, TYPE_KEY_COMMAND, TYPE_BIT_BUTTON, TYPE_KEY_BUTTON};
    uint32_t last = 0;
    for (int i = 0; i < 4; ++i)
    {
        last = m_entities.AddObject(kinds[i], "Part", 20 * i, 20);
        // All four go into the part layer, and the last reference is kept because the loaded
        // objects are numbered on from it.
        request.m_Objects.InsertAt(new CObjectGroupItem(last, 0, CString()), 1, -1);
    }
    ASSERT_EQ(SaveScreenFile(m_host, &request), 1);
    const size_t before = m_entities.ObjectCount();
    ScreenRequest loaded(0);
    loaded.m_FilePath = m_folder.File("mixed.scr").c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &loaded, 0), 1);
    ASSERT_EQ(m_host.GetCurrentDocument()->HandOverObjects(), 1);
    ASSERT_EQ(m_entities.ObjectCount(), before + 4);
    // A multiset checks which kinds came back and how often, but not their order.
    std::multiset<int32_t> loadedKinds;
    for (uint32_t reference = last + 1; reference <= last + 4; ++reference)
        if (m_entities.Object(reference) != nullptr)
            loadedKinds.insert(m_entities.Object(reference)->m_TypeCode);
    EXPECT_EQ(loadedKinds, std::multiset<int32_t>(std::begin(kinds), std::end(kinds)));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, ALoadedBaseScreenGivesTheRequestItsHeaderAndLinkedScreens)
{
    // Kind and path are all the request starts with, so the values checked below can come from the
    // file alone.
    ScreenRequest request(0);
    request.m_ScreenKind = 0;
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &request, 0), 1);
    ASSERT_EQ(m_host.GetCurrentDocument()->HandOverObjects(), 1);
    EXPECT_EQ(request.ScreenName(), "MAIN");
    EXPECT_EQ(request.m_ScreenNumber, 3);
    EXPECT_EQ(request.m_BackgroundColor, 0x050505u);
    EXPECT_EQ(request.InputOrder(), 1u);
    EXPECT_EQ(request.ScreenOptionByte(), 0x21);
    EXPECT_EQ(request.OwnIndex(), 1u);
    // The stored table has two places, but the screen's own one comes back as the own index and is
    // not listed as a link.
    ASSERT_EQ(request.LinkedScreens().GetSize(), 1);
    const auto* linked = static_cast<const SmallFlagsRecord*>(request.LinkedScreens()[0]);
    EXPECT_EQ(linked->ScreenNumber(), 7);
    EXPECT_EQ(linked->X(), 100);
    EXPECT_EQ(linked->Y(), 50);
    CObjectGroupItem part;
    // Layer 1 holds the parts; its first item refers to the object made from the first stored
    // record.
    ASSERT_TRUE(request.m_Objects.GetAt(request.m_Objects.GetSectionStart(1), part));
    const FigureRecord* created = m_entities.Object(part.GetReference());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->m_ObjectName, "Level");
    EXPECT_EQ(created->m_StartPoint.x, 10);
    EXPECT_EQ(created->m_StartPoint.y, 20);
    EXPECT_EQ(m_entities.LastCreateMessage(), static_cast<UINT>(WM_SE_CREATE_FROM_RECORD));
}

TEST_F(ScreenDocuments, APopupTakesItsOptionsModeAndPercentageBackAndTheOneShotFlagForcesModeOne)
{
    // The request asks for mode 2 and sets the one-shot flag as well, to see which of the two
    // wins.
    ScreenRequest request(0);
    PopupRequest(request, "P0002.scr");
    request.PopupOneShotFlag() = 1;
    AddParts(kPopupParts, request);
    ASSERT_EQ(SaveScreenFile(m_host, &request), 1);
    // The save changes the request too: the mode becomes 1 and the flag is cleared.
    EXPECT_EQ(request.PopupMode(), 1u);
    EXPECT_EQ(request.PopupOneShotFlag(), 0u);
    const std::string stored = TempFolder::Read(m_folder.File("P0002.scr"));
    // Guards the two byte checks that follow, at 54 and 9, against a file that is too short.
    ASSERT_GE(stored.size(), 56u);
    EXPECT_EQ(static_cast<uint8_t>(stored[54]), 1); // popup mode 1 ...
    EXPECT_EQ(static_cast<uint8_t>(stored[9]), 0x17); // ... which clears the fifth flag's bit 5

    ScreenRequest loaded(0);
    loaded.m_ScreenKind = 1;
    loaded.m_FilePath = m_folder.Write("P0002-fixture.scr", PopupScreenBytes()).c_str();
    // The header values reach the request on the load itself; no objects need to be handed over
    // for them.
    ASSERT_EQ(LoadScreenFile(m_host, &loaded, 0), 1);
    EXPECT_EQ(loaded.PercentageText(), "75%");
    EXPECT_EQ(loaded.PopupMode(), 2u);
    // The flags count from 0, so this is the fifth one, stored as bit 5 and set in the fixture's
    // 0x37.
    EXPECT_EQ(loaded.PopupOptionFlag(4), 1u);
    EXPECT_EQ(loaded.ScreenFont(), 12u); // from the title font code through the font manager
    EXPECT_EQ(loaded.ScreenName(), "AB");
}

TEST_F(ScreenDocuments, ALibraryScreenStoresItsPicturesAndGroupsOnceAndHandsThemOverOnLoad)
{
    ScreenRequest request(0);
    LibraryRequest(request, "LIB1.lsc");
    AddParts(kLibraryParts, request);
    ASSERT_EQ(SaveScreenFile(m_host, &request), 1);
    // The user double offered the name Operators twice, as groups 2 and 5; the expected bytes hold
    // it once.
    EXPECT_EQ(TempFolder::Read(m_folder.File("LIB1.lsc")), LibraryScreenBytes());

    ScreenRequest loaded(0);
    loaded.m_ScreenKind = 2;
    loaded.m_FilePath = m_folder.File("LIB1.lsc").c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &loaded, 0), 1);
    // Checked before the second load, which would add the same picture and group to these lists
    // again.
    EXPECT_EQ(m_takenPictures, std::vector<std::string>{"BELL/12"});
    EXPECT_EQ(m_takenGroups, std::vector<std::string>{"2/Operators"});
    EXPECT_EQ(loaded.m_Width, 640);

    EXPECT_EQ(m_takenListMark, 0);
    // Loaded as a copy (mode 7) the pictures are marked so and come from the screen's folder.
    ASSERT_EQ(LoadScreenFile(m_host, &loaded, SCREEN_LOAD_CREATION_MODE_7), 1);
    EXPECT_EQ(m_takenListMark, 7);
    EXPECT_EQ(std::string(m_takenListFolder), m_folder.Path());

    CString version;
    // The cast holds because the last load was of a library screen, which left its document as the
    // host's current one.
    auto* library = static_cast<CLibraryScreenArchiveDocument*>(m_host.GetCurrentDocument());
    ASSERT_TRUE(library->ReadFileVersion(version, loaded.m_FilePath));
    // Major 4, minor 70 and sub-minor 00, each shown from the stored byte's hex digits.
    EXPECT_EQ(version, "4.7000");
}

TEST(PopupScreenDocument, ThePercentageIsTheNumberBeforeTheLastPercentSignCutToEightBits)
{
    // Without a sign the answer is 0, and so it is with no digits before it. 300 does not fit
    // eight bits and leaves 300 - 256 = 44. In the text with two signs the last one decides, which
    // gives 10.
    const std::pair<const char*, int> cases[] = {{"75%", 75}, {"120", 0}, {"300%", 44}, {"5% of 10%", 10}, {"%", 0}};
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(CPopupScreenArchiveDocument::PercentageOf(text), expected) << text;
}

TEST_F(ScreenDocuments, ARequestWithoutAKnownScreenKindAnswersZeroAndSendsNothing)
{
    ScreenRequest request(0);
    // The file exists and is a good one, so the refusals below come from the kind and not from the
    // path.
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    for (int32_t kind : {-1, 3, 8})
    {
        request.m_ScreenKind = kind;
        EXPECT_EQ(SaveScreenFile(m_host, &request), 0) << kind;
        EXPECT_EQ(LoadScreenFile(m_host, &request, 0), 0) << kind;
    }
    EXPECT_EQ(SaveScreenFile(m_host, nullptr), 0);
    // The refusal comes before the screen entities are asked for anything, and the user sees no
    // message.
    EXPECT_TRUE(m_entities.m_window.Received().empty());
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(ScreenDocuments, AMissingFileShowsMessage212WithItsPathAndLoadsNothing)
{
    // One message per attempt is expected, from the load and then from the version query, so the
    // count goes from 1 to 2.
    ScreenRequest request(0);
    request.m_ScreenKind = 0;
    request.m_FilePath = m_folder.File("missing.scr").c_str();
    EXPECT_EQ(LoadScreenFile(m_host, &request, 0), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_FILE_MISSING)));
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    // The version query of a library screen tells the same and leaves the caller's text.
    CLibraryScreenArchiveDocument library(m_host);
    CString version = "unchanged";
    EXPECT_FALSE(library.ReadFileVersion(version, request.m_FilePath));
    EXPECT_EQ(version, "unchanged");
    EXPECT_EQ(m_boxes.Count(), 2u);
}

// Damaged files of each kind: cut short anywhere, an object entry naming an unknown part kind, an
// offset outside the file, a linked-screen table longer than six places, a figure of unknown kind.
TEST_F(ScreenDocuments, ADamagedFileLoadsNothingAndLeavesTheRequestAndTheFileAsTheyWere)
{
    // Each entry is a file that must be refused as a whole, with the kind it is loaded as.
    struct Damage
    {
        const char* name;
        std::string bytes;
        int32_t kind;
    };
    std::vector<Damage> damages;
    const std::string base = BaseScreenBytes(), popup = PopupScreenBytes(), library = LibraryScreenBytes();
    // The lengths cut at telling places: nothing at all, within the offsets at 30, within the name
    // at 57, halfway through, and one byte short of the end. With three kinds that makes 15 files.
    for (const auto& [bytes, kind] : {std::pair{base, 0}, std::pair{popup, 1}, std::pair{library, 2}})
        for (size_t length : {size_t(0), size_t(30), size_t(57), bytes.size() / 2, bytes.size() - 1})
            damages.push_back({"cut short", bytes.substr(0, length), kind});
    // Reads the offset of the object entries from the header, so the patch below finds the first
    // entry wherever the parts end.
    const uint32_t baseEntries = *reinterpret_cast<const uint32_t*>(base.data() + 36);
    std::string unknownKind = base;
    // Byte 13 of an entry belongs to its file kind code; 99 is no kind the format has.
    unknownKind[baseEntries + 13] = 99;
    damages.push_back({"unknown file kind code", unknownKind, 0});
    std::string offsetOutside = base;
    *reinterpret_cast<uint32_t*>(&offsetOutside[44]) = 0x7FFFFFFF;
    damages.push_back({"address offset outside the file", offsetOutside, 0});
    std::string longTable = base;
    *reinterpret_cast<uint32_t*>(&longTable[24]) += 7 * 8; // the table would run over seven places
    damages.push_back({"part offset past the script numbers", longTable, 0});
    std::string sevenPlaces = base; // five more linked screens than the table holds besides itself
    // Five places of 8 bytes go in at 68, where the table starts, which makes seven with the two
    // already there. The offsets behind the table move by the same 40 bytes, so the length of the
    // table is what is wrong with this file.
    sevenPlaces.insert(68, std::string(5 * 8, '\x01'));
    for (size_t field : {24, 28, 32, 36, 44})
        *reinterpret_cast<uint32_t*>(&sevenPlaces[field]) += 5 * 8;
    damages.push_back({"linked table of seven places", sevenPlaces, 0});
    std::string unknownFigure = popup;
    // Twenty bytes go in at 60, where the popup's figures start: the tag 2, the kind 8 and zeros.
    unknownFigure.insert(60, std::string("\x02\x08", 2) + std::string(18, '\0'));
    damages.push_back({"figure kind 8", unknownFigure, 1});

    for (const Damage& damage : damages)
    {
        ScreenRequest request(0);
        request.m_ScreenKind = damage.kind;
        // A marker: a load that wrote to the request before it found the damage would replace this
        // text.
        request.ScreenName() = "kept";
        request.m_FilePath = m_folder.Write("damaged.scr", damage.bytes).c_str();
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(LoadScreenFile(m_host, &request, 0), 0) << damage.name << " " << damage.bytes.size();
        // Called although the load failed, to show that the document holds nothing it could still
        // turn into objects.
        m_host.GetCurrentDocument()->HandOverObjects();
        EXPECT_EQ(m_boxes.Count(), boxes + 1) << damage.name;
        EXPECT_EQ(request.ScreenName(), "kept") << damage.name;
        EXPECT_EQ(request.m_Objects.GetItemCount(), 0) << damage.name;
        EXPECT_EQ(TempFolder::Read(m_folder.File("damaged.scr")), damage.bytes) << damage.name;
    }
    EXPECT_EQ(m_entities.CreatedCount(), 0);
    // The text is checked for the last damage only; for the others the count shows that there was
    // one message.
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_SCREEN_DAMAGED)));
}

TEST_F(ScreenDocuments, ATableThatWouldOverflowIsRefusedWithAMessageAndTheFileIsNotTouched)
{
    struct Case
    {
        int linked;
        uint32_t ownIndex;
    };
    // The table has six places. Six links leave none for the screen itself; an own index of 6 lies
    // past the last place, 5; and an own index of 2 after a single link would leave place 1 empty.
    for (const Case& c : {Case{6, 0}, Case{2, 6}, Case{1, 2}})
    {
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        // Removes the link that BaseRequest added, so the list holds exactly the number the case
        // asks for.
        DeleteOwnedRecords<SmallFlagsRecord>(request.LinkedScreens());
        for (int i = 0; i < c.linked; ++i)
            request.LinkedScreens().Add(new SmallFlagsRecord);
        request.OwnIndex() = c.ownIndex;
        // Write returns the path, which is read again below: the old content must still be there
        // after the refusal.
        const std::string before = m_folder.Write("B0003.scr", "old");
        const size_t boxes = m_boxes.Count();
        EXPECT_EQ(SaveScreenFile(m_host, &request), 0) << c.linked << " " << c.ownIndex;
        EXPECT_EQ(m_boxes.Count(), boxes + 1);
        EXPECT_EQ(TempFolder::Read(before), "old");
    }
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_TOO_MANY_LINKED_SCREENS)));
    // Five linked screens with the screen itself last still fit.
    ScreenRequest full(0);
    BaseRequest(full, "B0003.scr");
    // BaseRequest already added one link, so four more make five in places 0 to 4 and leave place
    // 5 for the screen.
    for (int i = 1; i < 5; ++i)
        full.LinkedScreens().Add(new SmallFlagsRecord);
    full.OwnIndex() = 5;
    EXPECT_EQ(SaveScreenFile(m_host, &full), 1);
}

TEST_F(ScreenDocuments, ASaveThatFailsWhileWritingLeavesTheOldFileWholeAndNothingBesideIt)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    // The name is what fails, so the error comes while the parts are being written and not in the
    // checks before.
    m_entities.AddObject(TYPE_NUM_DISPLAY, std::string(300, 'x').c_str(), 1, 1); // a name too long to store
    m_entities.ListObjects(request.m_Objects);
    const std::string old = m_folder.Write("B0003.scr", BaseScreenBytes());
    EXPECT_EQ(SaveScreenFile(m_host, &request), 0);
    EXPECT_EQ(TempFolder::Read(old), BaseScreenBytes());
    // The save writes to a file of this name beside the old one; after a failure it must be gone.
    EXPECT_EQ(GetFileAttributesA((old + ".new").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Count(), 1u); // the part named, once
}

TEST_F(ScreenDocuments, AnObjectThisFormatCannotStoreYetRefusesTheSaveRatherThanDropIt)
{
    ScreenRequest request(0);
    BaseRequest(request, "B0003.scr");
    // A lamp has no record in this format. Leaving it out silently would lose it from the user's
    // screen, so the whole save must fail.
    m_entities.AddObject(TYPE_LAMP, "Lamp", 1, 1);
    m_entities.ListObjects(request.m_Objects);
    EXPECT_EQ(SaveScreenFile(m_host, &request), 0);
    // There was no file before, and the refused save must not leave one.
    EXPECT_EQ(GetFileAttributesA(m_folder.File("B0003.scr").c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(m_boxes.Last().text, std::string(ServiceDoubles::MessageText(TXT_MSG_SER_KIND_NOT_STORED)));
}

// A multi button cannot be stored yet, so its save succeeds when the filter took the part and is refused
// when it kept it; a kept key or screen button makes the saved file longer than an empty screen's.
TEST_F(ScreenDocuments, TheModelFilterDropsRestrictedKeysAndScreenOperationsOnOtherModelsOnly)
{
    // The size stands in for the content: if the filter dropped the single part, the file is as
    // long as that of an empty screen. The low 32 bits are enough for such small files.
    auto savedSize = [this]
    {
        WIN32_FILE_ATTRIBUTE_DATA data = {};
        GetFileAttributesExA(m_folder.File("B0003.scr").c_str(), GetFileExInfoStandard, &data);
        return data.nFileSizeLow;
    };
    {
        ScreenRequest empty(0);
        BaseRequest(empty, "B0003.scr");
        ASSERT_EQ(SaveScreenFile(m_host, &empty), 1);
    }
    const DWORD emptySize = savedSize();
    // Makes a key operation for a multi button's list, which it is added to as soon as it is made.
    auto keyAction = [](int32_t key)
    {
        auto* action = new KeyButtonRecord;
        action->m_TypeCode = TYPE_KEY_BUTTON;
        action->KeyCode() = key;
        return action;
    };
    struct Case
    {
        const char* name;
        int32_t type;
        std::function<void(DataRecord&)> fill;
        int32_t model;
        // 1 means that the filter took the part out and 0 that it stayed. For a multi button this
        // is the save's own answer, for the others it is read from the file size.
        LRESULT saved;
    };
    // The same restricted key goes on model 10 and stays on model 54. A multi button goes only
    // when none of its operations is left: with 0xFE07 alone it is dropped, with 0x41 beside it it
    // stays.
    const Case cases[] = {
        {"restricted key", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0xFE1A; }, 10, 1},
        {"restricted key, full model", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0xFE1A; }, 54, 0},
        {"plain key", TYPE_KEY_BUTTON, [](DataRecord& r) { static_cast<KeyButtonRecord&>(r).KeyCode() = 0x41; }, 10, 0},
        {"screen operation 12", TYPE_SCREEN_BUTTON, [](DataRecord& r) { static_cast<ScreenButtonRecord&>(r).ScreenOperationKind() = 12; }, 10, 1},
        {"screen operation 3", TYPE_SCREEN_BUTTON, [](DataRecord& r) { static_cast<ScreenButtonRecord&>(r).ScreenOperationKind() = 3; }, 10, 0},
        {"multi button of a restricted key", TYPE_MULTI_BUTTON,
         [&](DataRecord& r) { static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07)); }, 10, 1},
        {"multi button keeping a plain key", TYPE_MULTI_BUTTON,
         [&](DataRecord& r)
         {
             static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07));
             static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0x41));
         },
         10, 0},
        {"multi button, full model", TYPE_MULTI_BUTTON,
         [&](DataRecord& r) { static_cast<MultiButtonRecord&>(r).m_SubOperations.Add(keyAction(0xFE07)); }, 54, 0},
    };
    for (const Case& c : cases)
    {
        // The script is replaced for each case and answers the model query itself; the colours and
        // the version still come from the usual answers.
        m_database.SetScript(
            [model = c.model](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_PDB_GET_MODEL)
                    return AnswerDatabase(message, wParam, lParam);
                *reinterpret_cast<int32_t*>(lParam) = model;
                return 1;
            });
        // The part exists only in these answers: its type code when types are asked for, and the
        // case's values set on the record that the caller placed in the list.
        m_entities.m_window.SetScript(
            [&c](UINT message, WPARAM, LPARAM lParam) -> LRESULT
            {
                auto& list = *reinterpret_cast<SelectionListRecord*>(lParam);
                if (message == WM_SE_GET_TYPE_CODES)
                    list.m_Values.SetAt(0, static_cast<DWORD>(c.type));
                else if (message == WM_SE_GET_RECORD_OF_ITEM && list.m_Records.GetAt(0) != nullptr)
                    c.fill(*static_cast<DataRecord*>(list.m_Records.GetAt(0)));
                return 1;
            });
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        // The reference is a made-up number; the script above answers for it without looking it
        // up.
        request.m_Objects.InsertAt(new CObjectGroupItem(0x2000, 0, CString()), 1, -1);
        if (c.type == TYPE_MULTI_BUTTON)
        {
            EXPECT_EQ(SaveScreenFile(m_host, &request), c.saved) << c.name;
            continue;
        }
        // The other kinds can be stored, so the save succeeds either way and the file size has to
        // tell what the filter did.
        ASSERT_EQ(SaveScreenFile(m_host, &request), 1) << c.name;
        EXPECT_EQ(savedSize() == emptySize, c.saved == 1) << c.name << ": the filter took the part";
    }
}

TEST_F(ScreenDocuments, InputPartsAreNumberedByRowsOrColumnsAsTheInputOrderSays)
{
    // A stands at (200, 20) and B at (10, 50). With order 1 the rows decide and A, the higher one,
    // is 0; with order 0 the columns decide and B, further left, is 0.
    for (const auto& [order, first, second] : {std::tuple{1u, 0, 1}, std::tuple{0u, 1, 0}})
    {
        ScreenRequest request(0);
        BaseRequest(request, "B0003.scr");
        request.InputOrder() = order;
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_NUM_INPUT, "A", 200, 20), 0, CString()), 1, -1);
        request.m_Objects.InsertAt(new CObjectGroupItem(m_entities.AddObject(TYPE_NUM_INPUT, "B", 10, 50), 0, CString()), 1, -1);
        ASSERT_EQ(SaveScreenFile(m_host, &request), 1);
        // The document keeps its records after the save, in the order of the list and not of the
        // input, so the first is A in both cases.
        const auto& records = m_host.GetCurrentDocument()->GetPartRecords();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(static_cast<CNumInputFileRecord*>(records[0])->m_Options.m_InputOrder, first) << order;
        EXPECT_EQ(static_cast<CNumInputFileRecord*>(records[1])->m_Options.m_InputOrder, second) << order;
    }
}
TEST_F(ScreenDocuments, TheSecurityRemapReadsBothGroupListsAndWritesTheProjectTableBack)
{
    RecordingWindow serializer;
    // The security file is asked of whatever serializer is in this slot, so a recording window is
    // placed there to see the request.
    m_services.m_process.Table().RegisterSlot(SLOT_CURRENT_SERIALIZER, serializer.Handle());
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &request, 0), 1);
    EXPECT_EQ(m_host.GetCurrentDocument()->RemapSecurityGroups(), 0); // these parts keep no groups
    // The order matters: the project's table has to be read before it can be written back.
    EXPECT_TRUE(ReceivedInOrder(m_users, {WM_SEC_GET_GROUP_TABLE, WM_SEC_SET_GROUP_TABLE}));
    EXPECT_TRUE(ReceivedInOrder(serializer, {WM_SER_LOAD_SECURITY_FILE}));
}
// The sections a save of these parts leaves empty: script numbers with their padding, used addresses,
// and a tag byte that starts no figure record.
TEST_F(ScreenDocuments, StoredScriptNumbersUsedAddressesAndStrayTagBytesAreReadInStep)
{
    // Three numbers take 6 bytes, so 0xFFFF fills them up to a multiple of 4 before the end
    // marker. A reader that took the padding for a number would count four.
    const std::string scripts = ExpectedBytes().I16(3).I16(5).I16(9).U16(0xFFFF).U32(0xFFFFFFFF).Bytes();
    // Two address entries of 8 bytes each; the builder adds the closing zero.
    const std::string addresses = ExpectedBytes().U8(5).U8(0).U8(255).U8(0).U32(10).U8(1).U8(1).U8(255).U8(0).U32(2).Bytes();
    struct Case
    {
        const char* name;
        std::string bytes;
        int32_t kind;
        size_t parts;
    };
    const Case cases[] = {
        {"scripts and addresses", BaseScreenBytes(scripts, addresses), 0, kBaseParts.size()},
        {"stray tag byte", PopupScreenBytes(ExpectedBytes().U8(9).U32(0xFFFFFFFF).Bytes()), 1, kPopupParts.size()},
    };
    for (const Case& c : cases)
    {
        ScreenRequest request(c.kind);
        request.m_FilePath = m_folder.Write("stored.scr", c.bytes).c_str();
        ASSERT_EQ(LoadScreenFile(m_host, &request, 0), 1) << c.name;
        EXPECT_EQ(m_host.GetCurrentDocument()->GetPartRecords().size(), c.parts) << c.name;
    }
    // The popup was loaded last and has no script numbers, so this looks at an empty list; the
    // base file is loaded again below for its three.
    EXPECT_EQ(m_host.GetCurrentDocument()->GetScriptNumbers().GetCount(), 0u);
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("scripts.scr", cases[0].bytes).c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &request, 0), 1);
    EXPECT_EQ(m_host.GetCurrentDocument()->GetScriptNumbers().GetCount(), 3u);
    EXPECT_EQ(m_boxes.Count(), 0u);
}
TEST_F(ScreenDocuments, TheCrossReferenceWalkNumbersTheLoadedPartsFromOne)
{
    ScreenRequest request(0);
    request.m_FilePath = m_folder.Write("B0003.scr", BaseScreenBytes()).c_str();
    ASSERT_EQ(LoadScreenFile(m_host, &request, 0), 1);
    CCrossRefRegistry registry;
    // The walk works on the records of the loaded document, so the objects need not be handed over
    // first.
    EXPECT_EQ(m_host.GetCurrentDocument()->CollectCrossReferences(registry), 1);
    EXPECT_EQ(registry.GetPartCount(), static_cast<int32_t>(kBaseParts.size()));
    // The registry stands at the next free number: two parts took 1 and 2, which leaves 3.
    EXPECT_EQ(registry.GetObjectNumber(), 1 + static_cast<int32_t>(kBaseParts.size()));
}
} // namespace
