// The tag table through slot 12: the controller tag lists with their keys (1197, 1203, 1171, 1212,
// 1209), the ROC tags (1160, 1161) and their lookup through WM_DM_FIND_TAG, and the readable device
// check (1159).
#include "DeviceManagerFixture.h"

#include <string>
#include <utility>
#include <vector>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/DeviceManager/HostTagLists.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Tags/RocTagRecord.h"
#include "TempFolder.h"

namespace
{
using Listed = std::vector<std::pair<std::string, int32_t>>;

// Wraps the tag messages in helpers so that a test reads as plain calls. The tag lists themselves
// live in the device manager, not in the fixture, so the tests that add controller tags first call
// CreateKeyUsage and then see their own additions through List and ListedTag.
class TagTableTest : public DeviceManagerTest
{
protected:
    // The key flags of every host, as opening the tag files makes them (no serializer: no files).
    void CreateKeyUsage()
    {
        // Kind 2 is the tag protocol with controller tags; the protocol test at the end of the
        // file expects the same number for LogixTag.def.
        int32_t kind = 2;
        // The base is a path without an extension, from which the host files take their names,
        // such as Line.Host1.tag for host 1.
        CString base = m_folder.File("Line").c_str();
        Send(WM_DM_OPEN_TAG_FILE, reinterpret_cast<WPARAM>(&kind), reinterpret_cast<LPARAM>(&base));
    }
    // Sends one tag to a host's list. The key goes both ways: the caller passes the wanted key and
    // gets back the one the manager settled on, which differs when the wanted one lies outside the
    // usage table.
    LRESULT Add(int32_t host, const char* name, int32_t& key, const char* scope = "Controller",
                int32_t deviceNumber = 0x10)
    {
        TagEntry entry;
        entry.m_Name = name;
        entry.m_Scope = scope;
        entry.m_Key = key;
        entry.m_DeviceNumber = deviceNumber;
        const LRESULT answer = SendWith(WM_DM_ADD_HOST_TAG, reinterpret_cast<WPARAM>(&host), entry);
        key = entry.m_Key;
        return answer;
    }
    // Takes the key by value so that a literal can be passed; a key the manager changed is lost
    // here, so tests about assigned keys call Add instead.
    LRESULT AddKey(int32_t host, const char* name, int32_t key) { return Add(host, name, key); }
    // Flattens the host's list into name and key pairs in list order, so comparing with a Listed
    // also checks the order. The message's own answer is handed out only on request, since an
    // empty result alone does not tell what was answered.
    Listed List(int32_t host, LRESULT* answer = nullptr)
    {
        TagEntryList list;
        const LRESULT result = SendWith(WM_DM_GET_HOST_TAG_LIST, reinterpret_cast<WPARAM>(&host), list);
        if (answer)
            *answer = result;
        Listed names;
        for (POSITION at = list.GetHeadPosition(); at;)
        {
            const TagEntry& entry = list.GetNext(at);
            names.emplace_back(static_cast<LPCSTR>(entry.m_Name), entry.m_Key);
        }
        return names;
    }
    // The entry is question and answer in one: name and key go in, the remaining fields come back.
    // On a miss the name and key asked for are still there, so a test has to look at another
    // field, such as the device number or scope, to tell a hit. The host travels as a plain value
    // here, not through a pointer as in Add and List.
    TagEntry ListedTag(int32_t host, const char* name, int32_t key)
    {
        TagEntry wanted;
        wanted.m_Name = name;
        wanted.m_Key = key;
        SendWith(WM_DM_GET_LISTED_TAG, static_cast<WPARAM>(host), wanted);
        return wanted;
    }

    TempFolder m_folder;
};

// With keys 1 and 2 taken, 70000, 65534 and -7 are replaced by 3, 4 and 5, while 65533 and 6 lie
// inside the table, are free and stay as asked.
TEST_F(TagTableTest, KeysOutsideTheUsageTableTakeTheLowestFreeKey)
{
    CreateKeyUsage();
    ASSERT_EQ(AddKey(1, "A", 1), 0);
    ASSERT_EQ(AddKey(1, "B", 2), 0);
    struct Case
    {
        int32_t key;
        int32_t expected;
    };
    // 65534 lies just outside the flags of keys 0 to 65533 and is treated as the keys above it.
    const Case cases[] = {{70000, 3}, {65534, 4}, {-7, 5}, {65533, 65533}, {6, 6}};
    int n = 0;
    // The cases build on one another, because each leaves its key taken for the next; reordering
    // or removing one changes the expected keys.
    for (const Case& c : cases)
    {
        // A copy, since Add overwrites its key argument and the case's own value is still needed
        // for the messages.
        int32_t key = c.key;
        const std::string name = "T" + std::to_string(n++);
        EXPECT_EQ(Add(1, name.c_str(), key), 0) << c.key;
        EXPECT_EQ(key, c.expected) << c.key;
    }
    // Two tags from the setup and five from the cases.
    EXPECT_EQ(List(1).size(), 7u);

    int32_t zero = 0;
    EXPECT_EQ(Add(1, "Z", zero), 0);
    EXPECT_EQ(Add(4, "Z", zero), 0);
    // Starts at a value the call is not expected to give, so the 0 checked below must have come
    // from the message.
    LRESULT answer = -1;
    EXPECT_TRUE(List(4, &answer).empty());
    EXPECT_EQ(answer, 0) << "a key 0 creates no list";
}

// A tag is identified by name and scope without regard to case; the key takes no part. The second
// add therefore finds the entry with key 9, and its key 12 appears nowhere in the list, while the
// third add differs in scope and gets an entry of its own.
TEST_F(TagTableTest, TheSameTagAddedAgainRaisesItsUseCount)
{
    CreateKeyUsage();
    int32_t key = 9;
    ASSERT_EQ(Add(2, "Speed", key, "Controller"), 0);
    key = 12;
    ASSERT_EQ(Add(2, "SPEED", key, "controller"), 0);
    key = 13;
    ASSERT_EQ(Add(2, "Speed", key, "MainProgram"), 0) << "another scope is another tag";
    EXPECT_EQ(List(2), (Listed{{"Speed", 9}, {"Speed", 13}}));
    EXPECT_EQ(ListedTag(2, "speed", 9).GetUseCount(), 0) << "-1 raised once";
}

// An add to such a host answers 0, just like a successful one, so only the empty list shows that
// nothing was stored. Sorting answers 1 for these hosts as well.
TEST_F(TagTableTest, HostsOutsideTheirRangeHoldNoTags)
{
    CreateKeyUsage();
    // 32 is the case at the edge; -1 and 255 would catch a check that looks at one end only or
    // narrows the number to a byte.
    for (int32_t host : {32, -1, 255})
    {
        int32_t key = 3;
        EXPECT_EQ(Add(host, "X", key), 0) << host;
        LRESULT answer = -1;
        EXPECT_TRUE(List(host, &answer).empty()) << host;
        EXPECT_EQ(answer, 0) << host;
        EXPECT_EQ(Send(WM_DM_SORT_HOST_TAGS, reinterpret_cast<WPARAM>(&host)), 1) << host;
    }
}

// The order after a sort is the exchange sort's, which moves equal keys out of their order.
TEST_F(TagTableTest, SortingExchangesEntriesByKey)
{
    CreateKeyUsage();
    AddKey(3, "C3a", 3);
    AddKey(3, "C3b", 3);
    AddKey(3, "C1", 1);
    int32_t host = 3;
    EXPECT_EQ(Send(WM_DM_SORT_HOST_TAGS, reinterpret_cast<WPARAM>(&host)), 1);
    // Traced from C3a, C3b, C1: the first place is compared with each later one, C3b is not
    // smaller, C1 is, so C3a and C1 change places and the rest is in order. A stable sort would
    // give C3a before C3b and fail here.
    EXPECT_EQ(List(3), (Listed{{"C1", 1}, {"C3b", 3}, {"C3a", 3}}));
    // The number of a host that has no list, not a count; sorting it still answers 1.
    int32_t empty = 9;
    EXPECT_EQ(Send(WM_DM_SORT_HOST_TAGS, reinterpret_cast<WPARAM>(&empty)), 1);
}

// Name and key must both match. The device number 0x44 differs from Add's default, so finding it
// proves that the stored entry came back and not a freshly filled one.
TEST_F(TagTableTest, ListedTagsAreFoundByNameIgnoringCaseAndByKey)
{
    CreateKeyUsage();
    int32_t key = 7;
    Add(1, "Motor.Speed", key, "Controller", 0x44);
    const TagEntry found = ListedTag(1, "MOTOR.SPEED", 7);
    EXPECT_EQ(found.m_Name, "Motor.Speed");
    EXPECT_EQ(found.m_DeviceNumber, 0x44);
    EXPECT_EQ(found.m_Scope, "Controller");
    EXPECT_EQ(ListedTag(1, "Motor.Speed", 8).m_DeviceNumber, 0) << "another key";
    EXPECT_EQ(ListedTag(5, "Motor.Speed", 7).m_Scope, "") << "a host without a list";
}

// The last parameter of the message is a mode: 0 only asks whether a tag of the host has a
// registered address, 1 also unregisters those addresses. The answer is 1 when at least one was
// registered, even if other tags of the host have none.
TEST_F(TagTableTest, ReleasingAHostsTagsUnregistersTheirAddressesOnly)
{
    ASSERT_EQ(Open(), 1);
    CreateKeyUsage();
    const AddressHandle word = Register("DR5");
    ASSERT_NE(word, 0u);
    const AddressHandle other = Register("DR6");
    // Key 5 on Add's default device belongs to DR5. Key 40 belongs to no registered address and
    // must not spoil the answer, and DR6 is registered without a tag and must survive the release.
    AddKey(0, "Speed", 5);
    AddKey(0, "Unregistered", 40);

    EXPECT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 0, 0), 1);
    EXPECT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 2, 0), 0) << "no list";
    EXPECT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 0, 7), 0) << "no such mode";
    // Asking alone must not redraw anything; the one refresh expected further down belongs to the
    // release.
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 0);

    EXPECT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 0, 1), 1);
    DeviceAddress address;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, word, address), 0);
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, other, address), 1);
    EXPECT_EQ(m_core->Count(WM_CORE_REFRESH_ALL_VIEWS), 1);
    EXPECT_EQ(List(0).size(), 2u) << "the list stays";
    EXPECT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 0, 1), 0) << "nothing registered any more";
}

// Releasing a host's tags unregisters their addresses but leaves the tag names; such a name must not
// answer the handle that is gone.
TEST_F(TagTableTest, FindTagAnswersNoNameWhoseAddressWasReleased)
{
    ASSERT_EQ(Open(), 1);
    CreateKeyUsage();
    const AddressHandle word = Register("DR5");
    ASSERT_NE(word, 0u);
    ReferenceUse use{4, 1, 0, 0}; // the browser lists used addresses
    SendWith(WM_DM_ADD_ADDRESS_USE, word, use);
    DeviceBrowserRequest browser;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, browser);
    // The browser request is the way to give an address a tag name: the manager fills it with
    // entries, the test changes the entry of its handle in place and sends the same request back.
    BrowserAddressEntry* named = nullptr;
    for (int i = 0; i < browser.m_Addresses.GetSize() && named == nullptr; ++i)
    {
        auto* entry = static_cast<BrowserAddressEntry*>(browser.m_Addresses[i]);
        if (entry->m_Handle == word)
            named = entry;
    }
    ASSERT_NE(named, nullptr);
    // Marks the entry as having edited texts, as the browser does, before the request is applied.
    named->m_StateBits = BrowserAddressEntry::kTextsEdited;
    named->m_TagName = "PumpSpeed";
    ASSERT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, browser), 1);
    AddressTextRequest request;
    request.m_AddressText = "PumpSpeed";
    AddressHandle handle = 0;
    ASSERT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)), 1);
    ASSERT_EQ(handle, word) << "the name answers its address while registered";

    // Puts the address on host 0's list under key 5, which is what lets the release below reach
    // DR5.
    AddKey(0, "Speed", 5);
    ASSERT_EQ(Send(WM_DM_TEST_OR_RELEASE_HOST_TAGS, 0, 1), 1);
    CString left;
    // Without the name left behind, the second look-up would have nothing stale to hit and the
    // test would prove nothing.
    ASSERT_EQ(SendWith(WM_DM_GET_TAG_NAME, word, left), 1) << "the name stays behind";
    // A look-up also writes its result into the request, so a fresh one keeps the first answer
    // from leaking into the second.
    request = AddressTextRequest();
    request.m_AddressText = "PumpSpeed";
    handle = 0;
    const LRESULT answer =
        Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
    EXPECT_NE(handle, word);
    DeviceAddress address;
    // Two outcomes are accepted: the name is not found, or it is answered with another handle that
    // is registered. Only the released handle is ruled out.
    if (answer == 1)
    {
        EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, address), 1) << "only a registered handle is answered";
    }
}

// The second registration differs in name only. It answers 1 as well but neither adds a record nor
// renames the first, which is why "renamed" cannot be found afterwards.
TEST_F(TagTableTest, ARocTagIsRegisteredOnceAndFoundByName)
{
    RocTagRecord tag;
    tag.m_Name = "103-2.4-0[3]";
    tag.m_DeviceNumber = 5;
    // One byte each for point type 103 (0x67), index 3 and logical 4, and a last byte of 0.
    tag.m_AddressNumber = 0x67030400;
    tag.m_Index = 3;
    tag.m_Host = 2;
    EXPECT_EQ(Send(WM_DM_REGISTER_ROC_TAG, reinterpret_cast<WPARAM>(&tag)), 1);
    RocTagRecord same = tag;
    same.m_Name = "renamed"; // the name is no part of a ROC tag's sameness
    EXPECT_EQ(Send(WM_DM_REGISTER_ROC_TAG, reinterpret_cast<WPARAM>(&same)), 1);

    RocTagRecord asked;
    asked.m_Name = "103-2.4-0[3]";
    EXPECT_EQ(Send(WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&asked)), 1);
    EXPECT_EQ(asked.m_AddressNumber, 0x67030400);
    asked.m_Name = "renamed";
    EXPECT_EQ(Send(WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&asked)), 0) << "kept only once";
    // A null record is answered with 0.
    EXPECT_EQ(Send(WM_DM_FIND_ROC_TAG, 0), 0);
}

// Opens the installed ROC definition and its tag document, so that tag texts can be resolved
// without registering ROC tags by hand first.
class RocLookupTest : public TagTableTest
{
protected:
    // The protocol name and the stations are set before WM_DM_OPEN, and the tags are loaded into
    // the opened manager. A failed ASSERT in SetUp keeps googletest from running the test body, so
    // no test works on a half-loaded document.
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        m_projectManager->m_ProtocolName = "ROC Protocol";
        m_projectManager->m_AnswersStations = true;
        CString definition = InstalledFile("CONFIGURATIONDATA\\Devices\\Roc.def").c_str();
        ASSERT_EQ(SendWith(WM_DM_OPEN, 0, definition), 1);
        // The serializer names a folder two levels below the installation's root.
        CString folder = InstalledFile("Seva\\Series\\").c_str();
        ASSERT_EQ(Send(WM_DM_LOAD_ROC_TAGS, reinterpret_cast<WPARAM>(&folder)), 1);
    }
    // Leaves the handle's starting value to the caller, so a test can put in a marker and see
    // whether a failed look-up touched it. The resolved address comes back inside the request and
    // is copied out only when asked for.
    LRESULT Find(const char* text, AddressHandle& handle, DeviceAddress* address = nullptr)
    {
        AddressTextRequest request;
        request.m_AddressText = text;
        const LRESULT answer =
            Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle));
        if (address)
            *address = request.m_Address;
        return answer;
    }
};

// The number is built as point type, index, logical, and a low byte that is 1 for bits 16 to 31.
// So 108-1.1-0.17[1] gives 0x6C, 01, 01, 01, and the bit number stays 17 instead of being reduced
// to 1; a text without a bit gets 255. A bad index answers 5, a bad host 4.
TEST_F(RocLookupTest, TagTextsResolveThroughTheDefaultDocument)
{
    struct Case
    {
        const char* text;
        LRESULT answer;
        uint8_t device;
        uint32_t number;
        int16_t bit;
    };
    // 99999999999 does not fit 32 bits and would wrap to 1215752191; the cases with it check that
    // an overlong index or host is refused like any other bad one.
    const Case cases[] = {
        // point type 103, index 3, logical 4; the area of "FLOAT[7]"
        {"[2:103-2.4-0[3]]", 1, 0x05, 0x67030400u, 255},
        // a bit of 16 to 31 adds one; "UINT32[1]" allows the indexes 0 and 1
        {"2:108-1.1-0.17[1]", 1, 0x04, 0x6C010101u, 17},
        {"2:108-1.2-0.15[0]", 1, 0x04, 0x6C000200u, 15},
        {"2:103-2.4-0[8]", 5, 0, 0, 0}, // beyond the highest index 7
        {"2:103-2.4-0[x]", 5, 0, 0, 0}, // no decimal index
        {"2:103-2.4-0[99999999999]", 5, 0, 0, 0},
        {"16:103-2.4-0[1]", 4, 0, 0, 0}, // no such host
        {"99999999999:103-2.4-0[1]", 4, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        AddressHandle handle = 77;
        DeviceAddress address;
        EXPECT_EQ(Find(c.text, handle, &address), c.answer) << c.text;
        // For a refused text only the answer and the untouched handle are checked; the zeros in
        // its case are fillers.
        if (c.answer != 1)
        {
            EXPECT_EQ(handle, 77u) << c.text << ": a failed lookup registers nothing";
            continue;
        }
        DeviceAddress registered;
        // Reads the address back through the handle, so the checks below cover what was registered
        // and not merely what the request reported.
        ASSERT_EQ(SendWith(WM_DM_GET_ADDRESS, handle, registered), 1) << c.text;
        EXPECT_EQ(registered.m_DeviceNumber, c.device) << c.text;
        EXPECT_EQ(registered.m_AddressNumber, c.number) << c.text;
        EXPECT_EQ(registered.m_BitNumber, c.bit) << c.text;
        EXPECT_EQ(registered.m_StationNumber, 2) << c.text;
        EXPECT_EQ(registered.m_AddressKind, 3) << c.text;
    }
}

// Validating applies the same packing: point type 103, index 1 and logical 5 give 0x67010500, with
// the host as station number.
TEST_F(RocLookupTest, TheValidatorReadsRocTagTexts)
{
    AddressTextRequest request;
    ASSERT_EQ(Validate("2:103-2.5-0[1]", request), 1);
    EXPECT_EQ(request.m_TextKind, 3);
    EXPECT_EQ(request.m_Address.m_AddressNumber, 0x67010500u);
    EXPECT_EQ(request.m_Address.m_StationNumber, 2);
}

// The kept record's name has neither the host prefix nor the outer brackets. Both spellings of the
// text therefore lead to the same record and the same handle.
TEST_F(RocLookupTest, AResolvedTagIsKeptAndShownByItsText)
{
    AddressHandle first = 0;
    ASSERT_EQ(Find("[2:103-2.4-0[3]]", first), 1);
    RocTagRecord kept;
    kept.m_Name = "103-2.4-0[3]";
    ASSERT_EQ(Send(WM_DM_FIND_ROC_TAG, reinterpret_cast<WPARAM>(&kept)), 1);
    EXPECT_EQ(kept.m_Host, 2);
    EXPECT_EQ(kept.m_PointType, 103);
    EXPECT_EQ(kept.m_Logical, 4);
    EXPECT_EQ(kept.m_Index, 3);
    EXPECT_EQ(kept.m_ParameterText, "FLOAT");

    AddressHandle again = 0;
    EXPECT_EQ(Find("2:103-2.4-0[3]", again), 1);
    EXPECT_EQ(again, first);
    CString text;
    ASSERT_EQ(Send(WM_DM_GET_ADDRESS_TEXT, first, reinterpret_cast<LPARAM>(&text)), 1);
    // Checks only that the tag's text is contained, leaving open how the host is written around
    // it.
    EXPECT_NE(text.Find("103-2.4-0[3]"), -1) << static_cast<LPCSTR>(text);
}

// A plain device text such as DR100 gets address kind 0, where ROC tags get 3. Looking it up
// registers it on the first call and answers the same handle on the second.
TEST_F(TagTableTest, FindTagRegistersDeviceAddressesOnce)
{
    ASSERT_EQ(Open(), 1);
    AddressHandle first = 0;
    AddressTextRequest request;
    request.m_AddressText = "DR100";
    ASSERT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&first)), 1);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(request.m_Address.m_AddressKind, 0);
    AddressHandle second = 0;
    request = AddressTextRequest();
    request.m_AddressText = "DR100";
    EXPECT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&second)), 1);
    EXPECT_EQ(second, first);

    // A marker: an unknown name may answer 0 or a negative number, but must leave the handle as it
    // was.
    AddressHandle untouched = 55;
    request = AddressTextRequest();
    request.m_AddressText = "NoSuchTag";
    EXPECT_LE(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&untouched)),
              0);
    EXPECT_EQ(untouched, 55u);
    EXPECT_EQ(Send(WM_DM_FIND_TAG, 0, reinterpret_cast<LPARAM>(&untouched)), 0);
}

// A comment typed in the browser for an address not yet registered goes to the handle that a look-up
// registers while the dialog is open, and only to a new one.
TEST_F(TagTableTest, FindTagGivesANewAddressTheCommentWaitingForIt)
{
    ASSERT_EQ(Open(), 1);
    const AddressHandle existing = Register("DR 0300");
    SlotDouble loader(m_process.Table(), SLOT_DIALOG_LOADER);
    CString chosen;
    // Stands in for the browser dialog: it returns the current text as the chosen address together
    // with a comment. Other messages are reported as not handled.
    loader.m_script = [&chosen](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_DLGLOADER_RUN_DIALOG)
            return false;
        auto* request = reinterpret_cast<DeviceBrowserRequest*>(lParam);
        request->m_AddressText = chosen;
        request->m_ChosenComment = "speed";
        answer = 1138; // an address was chosen
        return true;
    };
    // The scope stays open over both passes, so the look-ups happen while the dialog counts as
    // open; it is left only after the loop.
    Send(WM_DM_ENTER_SCOPE, DM_SCOPE_DIALOG);
    for (const char* text : {"DR 0200", "DR 0300"})
    {
        // The script holds a reference to this variable, so it has to be set before the help
        // message runs the dialog.
        chosen = text;
        AddressTextRequest field;
        ASSERT_EQ(SendWith(WM_DM_SHOW_ADDRESS_HELP, DM_BROWSER_ADDRESS_FIELD, field), 1);
        AddressTextRequest request;
        request.m_AddressText = text;
        AddressHandle handle = 0;
        ASSERT_EQ(Send(WM_DM_FIND_TAG, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(&handle)),
                  1);
        CString comment;
        const LRESULT commented = SendWith(WM_DM_GET_ADDRESS_COMMENT, handle, comment);
        // DR 0300 was registered before the dialog, so its look-up finds the old handle and the
        // comment is not applied; DR 0200 is new and receives it.
        EXPECT_EQ(commented, handle == existing ? 0 : 1) << text;
        if (handle != existing)
        {
            EXPECT_EQ(comment, "speed");
        }
    }
    Send(WM_DM_LEAVE_SCOPE, DM_SCOPE_DIALOG);
}

// A name must belong to the device it is asked with, compared without regard to case. A mismatch
// or an unknown device is refused silently, and only a known device that cannot be read brings up
// a message box.
TEST_F(TagTableTest, OnlyReadableDevicesPassTheReadCheck)
{
    ASSERT_EQ(Open(), 1);
    MessageBoxAnswerer boxes;
    struct Case
    {
        WPARAM device;
        const char* name;
        LRESULT answer;
        size_t boxes;
    };
    const Case cases[] = {
        {0x10, "Data register", 1, 0},                            // read and write
        {0x10, "DATA REGISTER", 1, 0}, {0x11, "Bit relay", 1, 0}, // read only
        {0x13, "File register", 0, 1},                            // write only: told why
        {0x10, "Bit relay", 0, 0},                                // another device's name
        {0x99, "Data register", 0, 0},
    };
    for (const Case& c : cases)
    {
        // The answerer counts over all cases, so each case compares the difference.
        const size_t before = boxes.Count();
        CString name = c.name;
        EXPECT_EQ(SendWith(WM_DM_CHECK_DEVICE_READABLE, c.device, name), c.answer) << c.name;
        EXPECT_EQ(boxes.Count() - before, c.boxes) << c.name;
    }
}
} // namespace

namespace
{
// The installed definition files of the two tag protocols: one area per data type, found by name.
TEST_F(TagTableTest, TagProtocolDefinitionFilesHoldAnAreaPerDataType)
{
    struct Protocol
    {
        const char* name;
        const char* file;
        int32_t kind;
        std::vector<std::pair<const char*, int32_t>> areas; // symbol and unit (0 bit, 1 word)
    };
    const Protocol protocols[] = {
        {"Ethernet/IP(Logix Native Tag)",
         "LogixTag.def",
         2,
         {{"BOOL", 0}, {"SINT", 1}, {"INT", 1}, {"DINT", 1}, {"REAL", 1}, {"SINT(STRING)", 1}}},
        {"ROC Protocol", "Roc.def", 3, {{"BIN", 0}, {"UINT8", 1}, {"INT16", 1}, {"UINT32", 1}, {"FLOAT", 1}}},
    };
    for (const Protocol& protocol : protocols)
    {
        AfxFreeLibrary(m_library); // a second open adds to the devices of the first
        m_library = AfxLoadLibrary(InstalledFile("Seva\\SevaDeviceManager.dll").c_str());
        ASSERT_NE(m_library, nullptr);
        m_projectManager->m_ProtocolName = protocol.name;
        m_projectManager->m_AnswersStations = true;
        CString definition =
            InstalledFile(std::string("CONFIGURATIONDATA\\Devices\\") + protocol.file).c_str();
        ASSERT_EQ(SendWith(WM_DM_OPEN, 0, definition), 1) << protocol.file;
        // Starts at a kind that neither protocol expects, so an unanswered message fails the
        // check.
        int32_t kind = 0;
        Send(WM_DM_GET_TAG_PROTOCOL_KIND, reinterpret_cast<WPARAM>(&kind));
        EXPECT_EQ(kind, protocol.kind) << protocol.file;
        for (const auto& area : protocol.areas)
        {
            CString symbol = area.first;
            uint8_t code = 0;
            // The area's code is written by this message and is the input of the unit query below,
            // so a failure here has to stop the test.
            ASSERT_EQ(
                Send(WM_DM_GET_AREA_INFO, reinterpret_cast<WPARAM>(&symbol), reinterpret_cast<LPARAM>(&code)),
                1)
                << area.first;
            // -1 is neither bit nor word; starting at 0 would let a missing answer pass for BOOL
            // and BIN.
            int32_t unit = -1;
            Send(WM_DM_GET_DEVICE_UNIT, code, reinterpret_cast<LPARAM>(&unit));
            EXPECT_EQ(unit, area.second) << area.first;
        }
    }
}
} // namespace
