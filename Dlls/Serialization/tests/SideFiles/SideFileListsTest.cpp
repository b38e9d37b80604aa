// The small side files through the window's requests: register-monitor lists, address list CSV,
// number lists and the font download file, each against bytes built from the file's layout.
#include "ServiceWindowFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "CByteArray.h"
#include "CPtrArray.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/FontDownloadRequest.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "FontImageBytes.h"
#include "MessageBoxAnswerer.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/CAddressListCsv.h"
#include "SideFiles/CFontDownloadFile.h"
#include "SideFiles/CNumberListFile.h"
#include "SideFiles/CRegMonitorListFile.h"
#include "SlotTable.h"
#include "TempFolder.h"

namespace SideFileListsTests
{
// Handed to the list writers as their measure of free space. With 0 bytes reported for whatever
// folder is asked about, the only room left is the size of the file being replaced.
uint64_t NoFreeBytes(const CString&)
{
    return 0;
}

// A hub that knows file sizes, checks integers and names a configuration folder, and a device
// manager that takes every address but those starting with "BAD".
class SideFileListsTest : public ServiceWindowFixture
{
protected:
    SideFileListsTest()
        : m_hub(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // The size comes from the test's member, not from the disk, and is read at each
                  // request, so a test can change it between two calls.
                  if (message == WM_HUB_GET_FILE_SIZE)
                      *reinterpret_cast<uint32_t*>(lParam) = m_existingFileSize;
                  else if (message == WM_HUB_VALIDATE_INTEGER)
                      *reinterpret_cast<int32_t*>(lParam) = IsInteger(*reinterpret_cast<CString*>(wParam));
                  else if (message == WM_HUB_GET_CONFIG_FOLDER)
                      *reinterpret_cast<CString*>(lParam) = m_folder.Path().c_str();
                  // The hub answers 1 to every message, including those it does nothing for.
                  return 1;
              }),
          m_deviceManager(
              [](UINT message, WPARAM, LPARAM lParam) -> LRESULT
              {
                  if (message != WM_DM_VALIDATE_ADDRESS)
                      return 0;
                  // An address is judged by its first three characters, so "BAD 2" is refused
                  // while "D 1" and "M 3" pass.
                  return reinterpret_cast<AddressTextRequest*>(lParam)->m_AddressText.Left(3) == "BAD" ? 0
                                                                                                       : 1;
              }),
          m_projectDatabase(
              [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
              {
                  // For a slot without a font the caller's string stays as it was and the answer
                  // is still 1, so the writer has to notice the absent path itself. count() is
                  // asked first because operator[] alone would insert an empty path for that slot.
                  if (message == WM_PDB_GET_FONT_FILE && m_fontFiles.count(static_cast<int>(wParam)) != 0)
                      *reinterpret_cast<CString*>(lParam) = m_fontFiles[static_cast<int>(wParam)].c_str();
                  return 1;
              })
    {
        // This replaces the process's own hub window in the table, which is why the destructor has
        // to put it back.
        m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        m_process.Table().RegisterSlot(SLOT_DEVICE_MANAGER, m_deviceManager.Handle());
        m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_projectDatabase.Handle());
    }
    // The destructor body runs before the members go, so the slot no longer names m_hub by the
    // time that window is destroyed.
    ~SideFileListsTest() override { m_process.Table().RegisterSlot(SLOT_HUB, m_process.HubWindow()); }

    static int32_t IsInteger(const CString& text)
    {
        // strtol reads nothing from an empty text and leaves end at its terminator, which the test
        // below would take for a complete number.
        if (text.IsEmpty())
            return 0;
        char* end = nullptr;
        std::strtol(text, &end, 10);
        // The text is an integer only if strtol consumed all of it: "12" ends at the terminator,
        // "12x" stops at the x and is refused.
        return *end == '\0' ? 1 : 0;
    }

    // Writes a file of size equal bytes and enters it as that slot's font. A different fill for
    // each font lets a test see where each one lands in the image.
    std::string FontFile(int slot, size_t size, char fill)
    {
        const std::string path =
            m_folder.Write("font" + std::to_string(slot) + ".fnt", std::string(size, fill));
        m_fontFiles[slot] = path;
        return path;
    }

    TempFolder m_folder;
    // What the hub reports as the size of an existing file; at 0 a replaced file adds no room.
    uint32_t m_existingFileSize = 0;
    std::map<int, std::string> m_fontFiles;
    RecordingWindow m_hub;
    RecordingWindow m_deviceManager;
    RecordingWindow m_projectDatabase;
};

// The entry is on the heap and a CPtrArray does not own what it points to, so arrays filled with
// these must go through DeleteEntries.
BrowserAddressEntry* NewEntry(const char* key, const char* value)
{
    auto* entry = new BrowserAddressEntry;
    entry->m_AddressText = key;
    entry->m_Comment = value;
    return entry;
}

using FontImageBytes::XorOfWords;

void DeleteEntries(CPtrArray& entries)
{
    // The array holds void pointers; the cast is needed for the entry's destructor to run and
    // release its strings and arrays. RemoveAll alone would drop only the pointers.
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);
    entries.RemoveAll();
}

TEST_F(SideFileListsTest, RegMonitorListRoundTripsAndDropsRejectedAddresses)
{
    CStringArray addresses;
    addresses.Add("D 100");
    addresses.Add("M 7");
    CString path = m_folder.File("Line.rml").c_str();
    EXPECT_EQ(Send(WM_SER_EXPORT_CSV_FILE, reinterpret_cast<WPARAM>(&addresses), &path), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.rml")), "D 100,\r\nM 7,\r\n");

    // The lines test the reader's tolerance: everything from the first comma on is ignored, a
    // blank line is skipped, a bare line feed ends a line, and the last line needs no end. "BAD 2"
    // is turned down by the device manager and left out without failing the import.
    m_folder.Write("Typed.rml", "D 1,,,\r\n\r\nBAD 2,\nM 3");
    CString typed = m_folder.File("Typed.rml").c_str();
    CStringArray read;
    // An entry already in the list has to disappear, since a successful import replaces the list.
    read.Add("old");
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_FILE, reinterpret_cast<WPARAM>(&read), &typed), 1);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_EQ(read[0], "D 1");
    EXPECT_EQ(read[1], "M 3");

    // An empty list is still written: the two lines of the existing file must go, leaving a file
    // of no bytes. Reading that back succeeds and empties the list.
    CStringArray none;
    EXPECT_EQ(Send(WM_SER_EXPORT_CSV_FILE, reinterpret_cast<WPARAM>(&none), &path), 1);
    EXPECT_EQ(TempFolder::Read(m_folder.File("Line.rml")), "");
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_FILE, reinterpret_cast<WPARAM>(&read), &path), 1);
    EXPECT_EQ(read.GetSize(), 0);
}

TEST_F(SideFileListsTest, RegMonitorListAnswersTheRealOutcome)
{
    CStringArray read;
    read.Add("kept");
    CString missing = m_folder.File("missing.rml").c_str();
    EXPECT_EQ(Send(WM_SER_IMPORT_CSV_FILE, reinterpret_cast<WPARAM>(&read), &missing), 0);
    EXPECT_EQ(read.GetSize(), 1) << "a failed read leaves the list";

    CStringArray addresses;
    addresses.Add("D 1");
    // The folder does not exist, so the file cannot be created and the export must answer 0.
    CString badPath = m_folder.File("no-such-folder\\x.rml").c_str();
    EXPECT_EQ(Send(WM_SER_EXPORT_CSV_FILE, reinterpret_cast<WPARAM>(&addresses), &badPath), 0);
}

// Another program's hold on a list file: each question is recorded, and a Yes lets go of the file
// before the worker tries again.
class HeldFile
{
public:
    // Share mode 0 refuses every other open of the file until the handle is closed. OPEN_EXISTING
    // means the file has to be there first, which is why a test checks IsHeld before relying on
    // the hold.
    explicit HeldFile(const std::string& path)
        : m_handle(::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr))
    {
        // The earlier handler and its context are kept so that the destructor can reinstate both.
        m_previous = AfxSetMessageBoxHandler(&HeldFile::Answer, this, &m_previousContext);
    }
    ~HeldFile()
    {
        // The handler goes back before anything else, so no later question can reach this object
        // once it is gone.
        AfxSetMessageBoxHandler(m_previous, m_previousContext);
        Release();
    }
    bool IsHeld() const { return m_handle != INVALID_HANDLE_VALUE; }

    // Read at the time of each question, so a test sets it after construction and before the call
    // that will ask.
    int m_answer = IDYES;
    std::vector<std::string> m_questions;

private:
    void Release()
    {
        if (IsHeld())
            ::CloseHandle(m_handle);
        // Marks the handle as closed, so the destructor does not close it a second time after a
        // Yes has already released it.
        m_handle = INVALID_HANDLE_VALUE;
    }
    // A static function because the handler is called with a bare context pointer, which leads
    // back to the object. Its return value is what the worker sees as the user's choice.
    static int Answer(const AFX_MESSAGEBOX_REQUEST& request, void* context)
    {
        auto* self = static_cast<HeldFile*>(context);
        self->m_questions.push_back(request.lpszText);
        EXPECT_EQ(request.nType, static_cast<UINT>(MB_YESNO));
        // The file must be free before the answer goes back, because the worker tries again as
        // soon as it has the Yes. After a No the hold stays until the object is destroyed.
        if (self->m_answer == IDYES)
            self->Release();
        return self->m_answer;
    }

    HANDLE m_handle;
    AFX_MESSAGEBOX_HANDLER m_previous = nullptr;
    void* m_previousContext = nullptr;
};

TEST_F(SideFileListsTest, RegMonitorListAsksWhileAnotherProgramHoldsTheFile)
{
    CStringArray addresses;
    addresses.Add("D 5");
    const std::string path = m_folder.Write("Held.rml", "M 1,\r\n");
    CString pathText = path.c_str();
    // With no free bytes on the disk, this is just enough room for the one address. At 0 the
    // export would stop at the room check and never get as far as asking about the held file.
    m_existingFileSize = CRegMonitorListFile::BYTES_PER_ADDRESS;
    {
        HeldFile held(path);
        ASSERT_TRUE(held.IsHeld());
        EXPECT_EQ(CRegMonitorListFile::Export(addresses, pathText, &NoFreeBytes), 1)
            << "a Yes writes the list once the file is free";
        ASSERT_EQ(held.m_questions.size(), 1u);
        EXPECT_EQ(held.m_questions[0], path + " file is opened\nPlease close the file and try again");
    }
    // Read outside the block, once the hold has surely ended; while the file is held this read
    // would fail too.
    EXPECT_EQ(TempFolder::Read(path), "D 5,\r\n");
    {
        HeldFile held(path);
        held.m_answer = IDNO;
        // An empty list needs no room, so only the held file can stop this export. The old line
        // must still be there afterwards.
        EXPECT_EQ(CRegMonitorListFile::Export(CStringArray(), pathText, &NoFreeBytes), 0)
            << "giving up is no success";
        EXPECT_EQ(held.m_questions.size(), 1u);
    }
    EXPECT_EQ(TempFolder::Read(path), "D 5,\r\n");

    CStringArray read;
    {
        HeldFile held(path);
        EXPECT_EQ(CRegMonitorListFile::Import(read, pathText), 1) << "a read again that succeeds answers 1";
        EXPECT_EQ(held.m_questions.size(), 1u);
    }
    ASSERT_EQ(read.GetSize(), 1);
    EXPECT_EQ(read[0], "D 5");
    {
        HeldFile held(path);
        held.m_answer = IDNO;
        EXPECT_EQ(CRegMonitorListFile::Import(read, pathText), 0);
        EXPECT_EQ(read.GetSize(), 1) << "the list stays as it was";
    }
}

TEST_F(SideFileListsTest, RoomCheckCountsTheFileBeingReplaced)
{
    // The full disk is reported in a message box; this answers it so the test does not wait for a
    // user, and counts the boxes.
    MessageBoxAnswerer boxes;
    CStringArray addresses;
    for (int i = 0; i < 1000; ++i)
        addresses.Add("D 1");
    const std::string path = m_folder.Write("Full.rml", "old");
    // 1000 addresses at 256 bytes each need 256000. One byte less is refused with the old text
    // kept, and the exact amount is enough. The real file is only three bytes long, so the size
    // must have come from the hub.
    m_existingFileSize = 255999;
    EXPECT_EQ(CRegMonitorListFile::Export(addresses, path.c_str(), &NoFreeBytes), SER_DISK_FULL);
    EXPECT_EQ(TempFolder::Read(path), "old");
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    m_existingFileSize = 256000;
    EXPECT_EQ(CRegMonitorListFile::Export(addresses, path.c_str(), &NoFreeBytes), 1);

    CByteArray empty;
    EXPECT_EQ(CNumberListFile::Save(empty, m_folder.File("empty.nl").c_str(), &NoFreeBytes), 1)
        << "an empty list needs no room";
}

TEST_F(SideFileListsTest, AddressListCsvQuotesValuesAndWritesGroups)
{
    CPtrArray entries;
    entries.Add(NewEntry("D 100", "plain"));
    entries.Add(NewEntry("D 101", "a,b"));
    entries.Add(NewEntry("D 102", "say \"hi\""));
    BrowserAddressEntry* grouped = NewEntry("D 103", "");
    for (const char* text : {"Screen 1", "Part 4", "", "Script 2"})
        grouped->m_ReferenceTexts.Add(text);
    // Each start is closed by the next one: 0 to 3 takes "Screen 1", "Part 4" and the empty text,
    // 3 to 4 takes "Script 2". The empty text is left out together with its comma; the double
    // comma in the expected line comes from the empty comment.
    grouped->m_SectionStarts.Add(0);
    grouped->m_SectionStarts.Add(3);
    grouped->m_SectionStarts.Add(4);
    entries.Add(grouped);
    BrowserAddressEntry* oneStart = NewEntry("D 104", "x");
    // A single start has no following one to end it, so it spans no texts and "unused" must not
    // appear in the line.
    oneStart->m_SectionStarts.Add(0);
    oneStart->m_ReferenceTexts.Add("unused");
    entries.Add(oneStart);
    CString path = m_folder.File("list.csv").c_str();
    EXPECT_EQ(Send(WM_SER_EXPORT_PROJECT_SETTINGS_CSV, reinterpret_cast<WPARAM>(&path), &entries), 1);
    // A value is quoted only if it holds a comma or a quote, and quotes inside it are doubled: say
    // "hi" becomes "say ""hi""".
    EXPECT_EQ(
        TempFolder::Read(m_folder.File("list.csv")),
        "D 100,plain\r\nD 101,\"a,b\"\r\nD 102,\"say \"\"hi\"\"\"\r\nD 103,,Screen 1,Part 4,Script 2\r\n"
        "D 104,x\r\n");

    CPtrArray read;
    EXPECT_EQ(Send(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, reinterpret_cast<WPARAM>(&path), &read), 1);
    ASSERT_EQ(read.GetSize(), 5);
    // Only address and comment are compared; the reference texts after them are not expected back
    // from the file.
    for (int i = 0; i < read.GetSize(); ++i)
    {
        const auto* written = static_cast<BrowserAddressEntry*>(entries[i]);
        const auto* back = static_cast<BrowserAddressEntry*>(read[i]);
        EXPECT_EQ(back->m_AddressText, written->m_AddressText) << i;
        EXPECT_EQ(back->m_Comment, written->m_Comment) << i;
    }
    DeleteEntries(entries);
    DeleteEntries(read);
}

TEST_F(SideFileListsTest, AddressListCsvValueParsing)
{
    // A quoted value ends at the first quote that is not doubled, and only the end, a comma or a
    // blank may follow it in these cases. A value that never closes, or that has text right behind
    // its closing quote, gives an empty string and not a part of itself. In "odd"" the last two
    // quotes count as a doubled one, so it too never closes.
    struct Case
    {
        const char* rest;
        const char* value;
    };
    const Case cases[] = {
        {"", ""},
        {"plain,group", "plain"},
        {"\"a,b\",group", "a,b"},
        {"\"a\"\"b\"", "a\"b"},
        {"\"unbalanced", ""},
        {"\"odd\"\"", ""},
        {"\"x\"y", ""},
        {"\"x\" tail", "x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAddressListCsv::ValueOf(c.rest), c.value) << c.rest;
}

TEST_F(SideFileListsTest, AddressListCsvStopsAtALineWithoutKey)
{
    // Three kinds of bad line: the blank one is skipped, the unbalanced quote gives an entry with
    // an empty comment, and the one without a comma ends the import with 0 before "D 3" is
    // reached.
    m_folder.Write("keyless.csv", "D 1,one\r\n\r\nD 2,\"bad\r\nno comma\r\nD 3,three\r\n");
    CString path = m_folder.File("keyless.csv").c_str();
    CPtrArray read;
    EXPECT_EQ(Send(WM_SER_IMPORT_PROJECT_SETTINGS_CSV, reinterpret_cast<WPARAM>(&path), &read), 0);
    ASSERT_EQ(read.GetSize(), 2) << "nothing is read past the refused line";
    EXPECT_EQ(static_cast<BrowserAddressEntry*>(read[1])->m_AddressText, "D 2");
    EXPECT_EQ(static_cast<BrowserAddressEntry*>(read[1])->m_Comment, "");
    // The entries read before the refusal stay in the array, so the caller has to free them after
    // a failed import too.
    DeleteEntries(read);
}

TEST_F(SideFileListsTest, NumberListRoundTripsAndRefusesNonIntegers)
{
    CByteArray values;
    // 256 entries counting down cover every value a byte can hold, and none except by chance of
    // order would match its own index.
    values.SetSize(256);
    for (int i = 0; i < 256; ++i)
        values[i] = static_cast<BYTE>(255 - i);
    CString path = m_folder.File("numbers.txt").c_str();
    EXPECT_EQ(Send(WM_SER_SAVE_NUMBER_LIST, reinterpret_cast<WPARAM>(&values), &path), 1);
    const std::string written = TempFolder::Read(m_folder.File("numbers.txt"));
    // Fourteen characters are two full lines of six, each a number, a comma and the line end, and
    // the first two digits of 253.
    EXPECT_EQ(written.substr(0, 14), "255,\r\n254,\r\n25");
    CByteArray back;
    // The array must have its size before loading, as values are stored into existing elements and
    // the array is not enlarged.
    back.SetSize(256);
    EXPECT_EQ(Send(WM_SER_LOAD_NUMBER_LIST, reinterpret_cast<WPARAM>(&back), &path), 1);
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(back[i], values[i]) << i;

    m_folder.Write("letter.txt", "1,\r\nx,\r\n3,\r\n");
    CString letter = m_folder.File("letter.txt").c_str();
    EXPECT_EQ(Send(WM_SER_LOAD_NUMBER_LIST, reinterpret_cast<WPARAM>(&back), &letter), 0);
    // The first line holds a good 1, so a loader that stored while checking would have overwritten
    // the 255 before meeting the x. All lines must be checked before the first value is stored.
    EXPECT_EQ(back[0], 255) << "nothing is stored from a refused file";
    // A blank line is refused here, where the address lists skip it: the hub's integer check says
    // no to an empty text.
    m_folder.Write("blank.txt", "1,\r\n\r\n3,\r\n");
    CString blank = m_folder.File("blank.txt").c_str();
    EXPECT_EQ(Send(WM_SER_LOAD_NUMBER_LIST, reinterpret_cast<WPARAM>(&back), &blank), 0);
}

TEST_F(SideFileListsTest, NumberListStoresLowBitsWithinTheArray)
{
    // 300 is 256 + 44, so its low byte is 44. The extra comma after 7 does no harm, and the third
    // line has no element left to go to and is dropped, with the answer still 1.
    m_folder.Write("wide.txt", "300,\r\n7,,\r\n9,\r\n");
    CString path = m_folder.File("wide.txt").c_str();
    CByteArray small;
    small.SetSize(2);
    EXPECT_EQ(Send(WM_SER_LOAD_NUMBER_LIST, reinterpret_cast<WPARAM>(&small), &path), 1);
    ASSERT_EQ(small.GetSize(), 2) << "the store stays within the array";
    EXPECT_EQ(small[0], 44);
    EXPECT_EQ(small[1], 7);
}

TEST_F(SideFileListsTest, FontDownloadWithoutFonts)
{
    FontDownloadRequest request;
    EXPECT_EQ(Send(WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, &request), 1);
    const std::string path = m_folder.File("Common\\RuntimeSys\\TemporaryFontDownloadFile.bin");
    EXPECT_EQ(request.m_FilePath, path.c_str());
    EXPECT_EQ(request.m_FileSize, 65536u);
    // The image is loaded so that it ends at 0x400000; a larger file therefore starts at a lower
    // address.
    EXPECT_EQ(request.m_LoadAddress, 0x400000u - 65536u);
    ExpectedBytes expected;
    // The last 256 bytes are a trailer: 168 bytes of filler, 19 directory words (76 bytes), then
    // three words of 4. Before it lie 65536 - 256 = 65280 bytes for fonts, all filler here.
    expected.Raw(std::string(65280 + 168, '\xFF'));
    for (int i = 0; i < 19; ++i)
        expected.U32(0xFFFFFFFF);
    expected.U32(0x12345678).U32(65536);
    // 16,381 words 0xFFFFFFFF (an odd count), the magic and the size come before the check.
    expected.U32(0xFFFFFFFF ^ 0x12345678 ^ 65536);
    EXPECT_EQ(TempFolder::Read(path), expected.Bytes());
}

TEST_F(SideFileListsTest, FontDownloadPlacesUsedFontsFromSlot17Down)
{
    FontFile(3, 100, '\x03');
    FontFile(5, 200, '\x05');
    FontDownloadRequest request;
    // A font is included by the bit of its slot, so having a font file is not enough; both bits
    // are needed here.
    request.m_FontMask = (1u << 3) | (1u << 5);
    EXPECT_EQ(Send(WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, &request), 1);
    const std::string file = TempFolder::Read(request.m_FilePath.operator LPCSTR());
    ASSERT_EQ(file.size(), 65536u);
    const uint32_t base = 0x400000 - 65536;
    ExpectedBytes expected;
    // The higher slot comes first and the fonts follow each other without a gap: slot 5 fills
    // bytes 0 to 199, slot 3 bytes 200 to 299. Their directory values below are base and base +
    // 200.
    expected.Raw(std::string(200, '\x05')).Raw(std::string(100, '\x03'));
    expected.Raw(std::string(65536 - 256 - 300 + 168, '\xFF'));
    for (int slot = 17; slot >= 14; --slot)
        expected.U32(0xFFFFFFFF);
    // One further word stands between slots 14 and 13. With the four before it and the fourteen
    // after it the directory has 19 words, and slot 0 comes last.
    expected.U32(0xFFFFFFFF);
    for (int slot = 13; slot >= 0; --slot)
        expected.U32(slot == 5 ? base : slot == 3 ? base + 200 : 0xFFFFFFFF);
    expected.U32(0x12345678).U32(65536);
    // The check covers everything before it, the two preceding words included, so it must be
    // worked out only after those have been appended.
    expected.U32(XorOfWords(expected.Bytes()));
    EXPECT_EQ(file, expected.Bytes());
}

TEST_F(SideFileListsTest, FontDownloadSizesAndAnUnreadableFont)
{
    FontFile(0, 100000, 'f');
    FontDownloadRequest request;
    request.m_FontMask = 1;
    EXPECT_EQ(Send(WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, &request), 1);
    // 100000 bytes and the 256 of the trailer do not fit into 65536, so the file grows to the next
    // multiple, 2 * 65536.
    EXPECT_EQ(request.m_FileSize, 131072u);
    const std::string file = TempFolder::Read(request.m_FilePath.operator LPCSTR());
    ASSERT_EQ(file.size(), 131072u);
    const size_t slot0 = 131072 - 256 + 168 + 18 * 4; // the last directory value
    // The load address is 0x400000 - 0x20000 = 0x3E0000, stored with the low byte first. The
    // length 4 is given because the text would otherwise end at its first zero byte.
    EXPECT_EQ(file.substr(slot0, 4), std::string("\x00\x00\x3E\x00", 4));

    FontDownloadRequest failing;
    // Slot 0 still has its font, but one selected slot without a file fails the whole request, and
    // the image from the successful call must stay byte for byte.
    failing.m_FontMask = (1u << 0) | (1u << 7); // slot 7 has no font file
    EXPECT_EQ(Send(WM_SER_WRITE_FONT_DOWNLOAD_FILE, 0, &failing), 0);
    EXPECT_EQ(TempFolder::Read(request.m_FilePath.operator LPCSTR()), file) << "the old file is kept";
}
} // namespace SideFileListsTests
