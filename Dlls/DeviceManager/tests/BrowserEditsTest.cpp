// The device browser's edits applied through the slot: texts, new addresses, replacements under the
// reference filter with the project manager's remap, the block move and the address list file.
#include "DeviceManagerFixture.h"

#include <algorithm>
#include <array>
#include <map>

#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "MessageBoxAnswerer.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "Records/Project/ProjectSettings.h"

namespace BrowserEditsTests
{
// The only screen the script below reports as a library screen. Its use has to stay with the old
// address when the others move.
constexpr uint32_t kLibraryScreen = 33;

// The tests fill a request from the device manager, mark its entries as the browser would and send
// it back. The uses left on each address and the remap notices recorded by the script then show
// what moved.
class BrowserEditsTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
        // Screens 30 to 33 have the titles below; 33 is a library screen. The project manager records
        // every remap notice and, during it, what a registration of the first moved address answers.
        m_projectManager->m_script = [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)
        {
            // The titles differ in case from the labels given in the filter test, so that the
            // match has to ignore case.
            static const std::map<WPARAM, const char*> titles = {
                {30, "Main"}, {31, "sub"}, {32, "Other"}, {kLibraryScreen, "Parts"}};
            if (message == WM_PM_GET_SCREEN_TITLE && titles.count(wParam) != 0)
            {
                *reinterpret_cast<CString*>(lParam) = titles.at(wParam);
                // The assignment sets the answer and the comparison turns it into the true that
                // marks the message as handled.
                return (answer = 1) != 0;
            }
            // The comma form returns true whatever the answer is. Written like the line above, an
            // answer of 0 would count as not handled.
            if (message == WM_PM_IS_LIBRARY_SCREEN)
                return (answer = wParam == kLibraryScreen ? 1 : 0), true;
            if (message != WM_PM_REMAP_ADDRESS_HANDLES)
                return false;
            auto* notice = reinterpret_cast<DeviceReplacementNotice*>(lParam);
            // The notice is copied into a record of the test's own, so that its content can be
            // checked after the send has returned.
            Notice seen;
            seen.filterMode = static_cast<int32_t>(wParam);
            for (int i = 0; i < notice->m_ScreenKeys.GetSize(); ++i)
                seen.screens.push_back(notice->m_ScreenKeys[i]);
            // The keys come in the usage map's order; the tests name the set.
            std::sort(seen.screens.begin(), seen.screens.end());
            for (POSITION at = notice->m_Handles.GetStartPosition(); at;)
            {
                uint32_t from = 0, to = 0;
                notice->m_Handles.GetNextAssoc(at, from, to);
                seen.handles[from] = to;
            }
            // A remap without handles has no address to ask for, and begin() of an empty map must
            // not be dereferenced.
            if (!seen.handles.empty())
            {
                // This calls back into the device manager while its apply is still running. The
                // old address is read by its handle and registered again, and the handle that
                // comes back shows whether the address already leads to its replacement.
                DeviceAddress old;
                Send(WM_DM_GET_ADDRESS, seen.handles.begin()->first, reinterpret_cast<LPARAM>(&old));
                Send(WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&old),
                     reinterpret_cast<LPARAM>(&seen.registeredDuringRemap));
            }
            // Stored only now, so that the record includes the handle from the registration above.
            m_notices.push_back(seen);
            return (answer = 1) != 0;
        };
    }
    // In these tests the kinds from 30 to 33 are also the keys of the screens. The default
    // reference of 1 matches what KindsOf withdraws; a use added with another reference would not
    // be found there.
    void Use(AddressHandle handle, uint32_t kind, uint32_t reference = 1)
    {
        ReferenceUse use{kind, reference, 0, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handle, use);
    }
    // The usage kinds that remain with the address (each withdrawn and counted once).
    std::vector<uint32_t> KindsOf(AddressHandle handle, std::initializer_list<uint32_t> candidates)
    {
        // This takes the uses away while it looks for them, so a second call for the same handle
        // and kinds finds none. A test that needs a use afterwards has to add it again.
        std::vector<uint32_t> kinds;
        for (uint32_t kind : candidates)
        {
            ReferenceUse use{kind, 1, 0, 0};
            // The modified flag is cleared before each removal. If it is set afterwards, the
            // removal has changed something, so the use was there.
            Send(WM_DM_SET_MODIFIED, 0, 0);
            SendWith(WM_DM_REMOVE_ADDRESS_USE, handle, use);
            int32_t after = 0;
            SendWith(WM_DM_GET_MODIFIED, 0, after);
            if (after != 0)
                kinds.push_back(kind);
        }
        return kinds;
    }
    // Only parses the text; nothing is registered, so a test can name a replacement that doesn't
    // exist yet.
    DeviceAddress AddressOf(const char* text)
    {
        AddressTextRequest request;
        Validate(text, request);
        return request.m_Address;
    }
    // Searches by the text as the device manager writes it, so "DR 0100" is found and "DR100" is
    // not. Returns null for an address that isn't listed, which several tests expect.
    static BrowserAddressEntry* EntryOf(DeviceBrowserRequest& request, const char* text)
    {
        for (int i = 0; i < request.m_Addresses.GetSize(); ++i)
        {
            auto* entry = static_cast<BrowserAddressEntry*>(request.m_Addresses[i]);
            if (entry->m_AddressText == text)
                return entry;
        }
        return nullptr;
    }
    // The browser's replacement of one address by another, as the user makes it.
    static void Replace(DeviceBrowserRequest& request, BrowserAddressEntry& old, const DeviceAddress& by)
    {
        // The bits are added to those the entry already has. The pair of packed addresses goes
        // into both the map and the list, as the request carries replacements in both.
        old.m_StateBits |= BrowserAddressEntry::kReplaced | BrowserAddressEntry::kUsesMovedAway;
        request.m_ReplacementMap[PackAddress(old.m_Address)] = PackAddress(by);
        request.m_Replacements.emplace_back(PackAddress(old.m_Address), PackAddress(by));
    }
    // DR100 to DR102, used by screens 30 to 32 in turn.
    std::array<AddressHandle, 3> ThreeUsedAddresses()
    {
        std::array<AddressHandle, 3> handles{Register("DR100"), Register("DR101"), Register("DR102")};
        // DR100 gets kind 30, DR101 kind 31 and DR102 kind 32, so the kind found on an address
        // after a move tells which source it came from.
        for (uint32_t i = 0; i < 3; ++i)
            Use(handles[i], 30 + i);
        return handles;
    }
    // The message takes its start texts and count from project settings, so the move needs no
    // browser request.
    LRESULT MoveBlock(const char* from, const char* to, uint32_t count)
    {
        ProjectSettings settings;
        settings.m_BlockMoveOldStartText = from;
        settings.m_BlockMoveNewStartText = to;
        settings.m_BlockMoveCount = count;
        return SendWith(WM_DM_MOVE_ADDRESS_BLOCK, 0, settings);
    }
    CString Text(AddressHandle handle, UINT message)
    {
        CString text;
        SendWith(message, handle, text);
        return text;
    }

    struct Notice
    {
        // -1 is no mode the tests use, so a notice whose mode was never filled in can't pass for
        // mode 0.
        int32_t filterMode = -1;
        std::vector<uint32_t> screens;
        std::map<uint32_t, uint32_t> handles;
        // Stays 0 when the remap named no handles.
        AddressHandle registeredDuringRemap = 0;
    };
    std::vector<Notice> m_notices;
};

// DR100 is used by screens 30, 32 and 33 and replaced by DR200. The uses of 30 and 32 move, and
// the one of library screen 33 stays.
TEST_F(BrowserEditsTest, FilterModeZeroMovesEveryUseButTheLibraryScreensAndTheRemapSeesTheNewHandle)
{
    const AddressHandle old = Register("DR100");
    Use(old, 30);
    Use(old, 32);
    Use(old, kLibraryScreen);
    // Filled only after the uses are added, so that the entry lists them.
    DeviceBrowserRequest request;
    ASSERT_EQ(SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request), 1);
    BrowserAddressEntry* entry = EntryOf(request, "DR 0100");
    ASSERT_NE(entry, nullptr);
    Replace(request, *entry, AddressOf("DR200"));

    EXPECT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request), 1)
        << "the old address keeps only its library use: it may go";
    const AddressHandle replacement = Find("DR200");
    ASSERT_NE(replacement, 0u) << "the new address is registered";
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].filterMode, 0);
    EXPECT_EQ(m_notices[0].screens, (std::vector<uint32_t>{30, 32}));
    EXPECT_EQ(m_notices[0].handles, (std::map<uint32_t, uint32_t>{{old, replacement}}));
    EXPECT_EQ(m_notices[0].registeredDuringRemap, replacement) << "the old address answers its replacement";
    // Both checks withdraw what they find, so each handle is asked once, with all three kinds.
    EXPECT_EQ(KindsOf(replacement, {30, 32, kLibraryScreen}), (std::vector<uint32_t>{30, 32}));
    EXPECT_EQ(KindsOf(old, {30, 32, kLibraryScreen}), (std::vector<uint32_t>{kLibraryScreen}));
    EXPECT_EQ(Find("DR100"), old) << "after the apply no alias is left";
}

TEST_F(BrowserEditsTest, FilterModeOneMovesOnlyTheNamedLabelsIgnoringCase)
{
    const AddressHandle old = Register("DR100");
    for (uint32_t kind : {30u, 31u, 32u})
        Use(old, kind);
    DeviceBrowserRequest request;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request);
    // Mode 1 limits the move to the screens named in the text, a list with commas. "main, Sub"
    // selects Main and sub, screens 30 and 31, and leaves Other, screen 32, with the old address.
    request.m_ReferenceFilterMode = 1;
    request.m_ReferenceFilterText = "main, Sub";
    Replace(request, *EntryOf(request, "DR 0100"), AddressOf("DR200"));

    SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request);
    const AddressHandle replacement = Find("DR200");
    ASSERT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(m_notices[0].filterMode, 1);
    EXPECT_EQ(m_notices[0].screens, (std::vector<uint32_t>{30, 31}));
    EXPECT_EQ(KindsOf(replacement, {30, 31, 32}), (std::vector<uint32_t>{30, 31}));
    EXPECT_EQ(KindsOf(old, {30, 31, 32}), (std::vector<uint32_t>{32}));
}

// Three requests in turn: the first sets texts, the second empties those of one address and adds a
// new one, and the third holds only entries that can't be applied.
TEST_F(BrowserEditsTest, EditedTextsReplaceOrRemoveAndNewEntriesAreRegistered)
{
    const AddressHandle kept = Register("DR100");
    const AddressHandle emptied = Register("DR101");
    Use(kept, 4);
    Use(emptied, 4);
    DeviceBrowserRequest first;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, first);
    for (const char* text : {"DR 0100", "DR 0101"})
    {
        BrowserAddressEntry* entry = EntryOf(first, text);
        // Assigned and not added, so the text edit is the only change the entry asks for.
        entry->m_StateBits = BrowserAddressEntry::kTextsEdited;
        entry->m_Comment = "Pump";
        entry->m_TagName = "PumpTag";
    }
    EXPECT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, first), 1);
    EXPECT_EQ(Text(kept, WM_DM_GET_ADDRESS_COMMENT), "Pump");

    // A fresh request lists the addresses with the texts just applied; only DR 0101 is changed in
    // it, and DR 0100 has to keep its tag name.
    DeviceBrowserRequest second;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, second);
    BrowserAddressEntry* entry = EntryOf(second, "DR 0101");
    entry->m_StateBits = BrowserAddressEntry::kTextsEdited;
    entry->m_Comment.Empty();
    entry->m_TagName.Empty();
    // The pointer is kept after the entry is handed to the request, because the apply writes the
    // new handle into the entry and the checks below read it there.
    auto* added = new BrowserAddressEntry;
    added->m_StateBits = BrowserAddressEntry::kNewAddress;
    added->m_Address = AddressOf("DR300");
    second.m_Addresses.Add(TakeOwnership(added));
    EXPECT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, second), 1);
    CString gone;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS_COMMENT, emptied, gone), 0) << "an emptied comment is removed";
    EXPECT_EQ(SendWith(WM_DM_GET_TAG_NAME, emptied, gone), 0) << "an emptied tag name is removed";
    EXPECT_EQ(Text(kept, WM_DM_GET_TAG_NAME), "PumpTag");
    EXPECT_NE(added->m_Handle, 0u);
    EXPECT_EQ(Find("DR300"), added->m_Handle);

    DeviceBrowserRequest third;
    // The first entry edits the texts of a handle nothing was registered under, and the second
    // asks for an address on a device the project doesn't have. Neither may stop the apply from
    // returning.
    auto* stray = new BrowserAddressEntry;
    stray->m_StateBits = BrowserAddressEntry::kTextsEdited;
    stray->m_Handle = 9999;
    third.m_Addresses.Add(TakeOwnership(stray));
    auto* nowhere = new BrowserAddressEntry;
    nowhere->m_StateBits = BrowserAddressEntry::kNewAddress;
    nowhere->m_Address.m_DeviceNumber = 0x55;
    third.m_Addresses.Add(TakeOwnership(nowhere));
    EXPECT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, third), 0) << "an address on no device is not registered";
    EXPECT_EQ(nowhere->m_Handle, 0u);
}

TEST_F(BrowserEditsTest, ABlockMoveCarriesEveryUseToTheNewAddresses)
{
    const auto [first, second, third] = ThreeUsedAddresses();
    // A move that was carried out answers 0, and so does one that was refused further down. Only
    // the notices and the uses tell them apart.
    EXPECT_EQ(MoveBlock("DR100", "DR200", 3), 0);
    ASSERT_EQ(m_notices.size(), 1u);
    // The three addresses travel in one notice and not in one notice each.
    EXPECT_EQ(m_notices[0].handles.size(), 3u);
    EXPECT_EQ(KindsOf(Find("DR200"), {30, 31, 32}), (std::vector<uint32_t>{30}));
    EXPECT_EQ(KindsOf(Find("DR201"), {30, 31, 32}), (std::vector<uint32_t>{31}));
    EXPECT_EQ(KindsOf(Find("DR202"), {30, 31, 32}), (std::vector<uint32_t>{32}));
    EXPECT_TRUE(KindsOf(first, {30, 31, 32}).empty());
    DeviceBrowserRequest content;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, content);
    EXPECT_EQ(EntryOf(content, "DR 0100"), nullptr) << "the moved-away address counts as unused";
    EXPECT_NE(EntryOf(content, "DR 0202"), nullptr);
}

// Source and destination overlap. DR100 moves to DR101, which is itself the next source, so the
// move stops there. DR101 then holds 30 and its own 31, DR102 keeps 32, and DR103 is never
// registered.
TEST_F(BrowserEditsTest, ABlockMoveOntoItselfStopsAtTheFirstSourceAlreadyWritten)
{
    const auto [first, second, third] = ThreeUsedAddresses();
    EXPECT_EQ(MoveBlock("DR100", "DR101", 3), 0);
    EXPECT_EQ(KindsOf(second, {30, 31, 32}), (std::vector<uint32_t>{30, 31}));
    EXPECT_EQ(KindsOf(third, {30, 31, 32}), (std::vector<uint32_t>{32})) << "DR102 was not moved on";
    EXPECT_EQ(Find("DR103"), 0u);
}

TEST_F(BrowserEditsTest, ABlockMoveThatCannotBeMadeChangesNothing)
{
    // Two addresses are left from here to the end at 9999, so a block of three from DR9998 runs
    // out while a block of two fits.
    const AddressHandle start = Register("DR9998");
    Use(start, 30);
    struct Case
    {
        const char* from;
        const char* to;
        uint32_t count;
        LRESULT answer;
    };
    // Equal texts are the one case that answers 1, as there is nothing to move. The other cases
    // answer 0, and none of them may send a notice.
    const Case cases[] = {
        {"DR9998", "DR9998", 2, 1}, // equal texts
        {"DR9998", "DR100", 3, 0},  // the source runs past DR9999
        {"DR100", "DR9998", 3, 0},  // the destination does
        {"DR9998", "QQ12", 1, 0},   // no such device
        {"", "DR100", 1, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MoveBlock(c.from, c.to, c.count), c.answer) << c.from << " -> " << c.to;
        EXPECT_TRUE(m_notices.empty()) << c.from << " -> " << c.to;
        // Asking for the use withdraws it, so the line after puts it back for the next case.
        EXPECT_EQ(KindsOf(start, {30}), std::vector<uint32_t>{30}) << c.from << " -> " << c.to;
        Use(start, 30);
    }
}

TEST_F(BrowserEditsTest, TheSubHostApplyRegistersNewEntriesInTheSubHostRegistry)
{
    CString path = FixturePath("SubHostDevices.def").c_str();
    ASSERT_EQ(SendWith(WM_DM_SUBHOST_OPEN, 0, path), 1);
    DeviceBrowserRequest request;
    // The address is given by device and number and not parsed from a text, since AddressOf asks
    // the main device manager and not the sub-host one.
    auto* added = new BrowserAddressEntry;
    added->m_StateBits = BrowserAddressEntry::kNewAddress;
    added->m_Address.m_DeviceNumber = 0x20;
    added->m_Address.m_AddressNumber = 0x25;
    added->m_SpareText = "Remote valve";
    request.m_Addresses.Add(TakeOwnership(added));
    // Handle 7 was not registered by this test. The apply still accepts the entry and sets its
    // handle to 0.
    auto* moved = new BrowserAddressEntry;
    moved->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    moved->m_Handle = 7;
    request.m_Addresses.Add(TakeOwnership(moved));
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_APPLY_BROWSER_EDITS, 0, request), 1);
    ASSERT_NE(added->m_Handle, 0u);
    DeviceAddress stored;
    EXPECT_EQ(SendWith(WM_DM_SUBHOST_GET_ADDRESS, added->m_Handle, stored), 1);
    EXPECT_EQ(stored.m_AddressNumber, 0x25u);
    EXPECT_EQ(moved->m_Handle, 0u) << "no deletability check for sub-host entries";
    // The same handle is asked of the main registry. The two registries are separate, so a handle
    // means something only in the one that gave it out.
    DeviceAddress main;
    EXPECT_EQ(SendWith(WM_DM_GET_ADDRESS, added->m_Handle, main), 0) << "nothing entered the main registry";
}

TEST_F(BrowserEditsTest, AnAddressListFileAddsItsEntriesAndWarnsOfEntriesWithoutDevice)
{
    // Stands in the serializer's slot and adds two entries to the caller's array, as if they had
    // been read from a file. The path below is therefore never opened here.
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    serializer.m_script = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_SER_IMPORT_PROJECT_SETTINGS_CSV)
            return false;
        // The first text names a device of the fixture, and the second names none and has to bring
        // up the warning.
        for (const char* text : {"DR 0400", "Nowhere 1"})
        {
            auto* entry = new BrowserAddressEntry;
            entry->m_AddressText = text;
            entry->m_Comment = "Imported";
            reinterpret_cast<CPtrArray*>(lParam)->Add(entry);
        }
        return (answer = 1) != 0;
    };
    // Has to exist before the send, since the warning appears while the message is being handled.
    MessageBoxAnswerer boxes;
    CString path = "list.csv";
    EXPECT_EQ(Send(WM_DM_APPLY_ADDRESS_LIST_FILE, reinterpret_cast<WPARAM>(&path)), 1);
    EXPECT_NE(Find("DR400"), 0u);
    EXPECT_EQ(boxes.Count(), 1u) << "one box for the entry without a device";
}

// The address an apply registers for a replacement is listed as a typed one is: a device address of
// its device, with the uses that moved to it.
TEST_F(BrowserEditsTest, TheListingAfterAnApplyShowsTheNewAddressWithItsMovedUses)
{
    const AddressHandle old = Register("DR100");
    Use(old, 30);
    Use(old, 32);
    DeviceBrowserRequest request;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request);
    Replace(request, *EntryOf(request, "DR 0100"), AddressOf("DR200"));
    ASSERT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request), 1);

    DeviceAddress registered;
    ASSERT_EQ(SendWith(WM_DM_GET_ADDRESS, Find("DR200"), registered), 1);
    // The kind is compared with that of a parsed address, both here and in the listing, since an
    // address created by the apply never went through Register.
    EXPECT_EQ(registered.m_AddressKind, AddressOf("DR200").m_AddressKind);
    DeviceBrowserRequest listing;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, listing);
    EXPECT_EQ(EntryOf(listing, "DR 0100"), nullptr) << "the old address has no uses left";
    const BrowserAddressEntry* moved = EntryOf(listing, "DR 0200");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->m_Address.m_AddressKind, AddressOf("DR200").m_AddressKind);
    std::vector<CString> labels;
    // The starts hold one closing value more than there are groups, so two groups have three
    // starts and the loop ends one early. The text at each start is the label of its group. An
    // empty array gives no labels.
    for (int s = 0; s + 1 < moved->m_SectionStarts.GetSize(); ++s)
        labels.push_back(moved->m_ReferenceTexts[static_cast<int>(moved->m_SectionStarts[s])]);
    EXPECT_EQ(labels, (std::vector<CString>{"Main", "Other"})) << "one usage group per moved screen";
}

// An address registered in the browser with a comment and used nowhere yet goes into the device data
// the project is saved with; one with neither comment, tag name nor use does not.
TEST_F(BrowserEditsTest, ANewAddressWithACommentIsWrittenWithTheDeviceData)
{
    DeviceBrowserRequest request;
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request);
    // Both addresses are new and unused, and only the comment tells them apart. DR301 is
    // registered too but has to be missing from the collected data.
    for (const char* text : {"DR300", "DR301"})
    {
        auto* added = new BrowserAddressEntry;
        added->m_StateBits = BrowserAddressEntry::kNewAddress;
        added->m_Address = AddressOf(text);
        // The std::string makes this a comparison of characters; two const char pointers would be
        // compared by address.
        added->m_Comment = text == std::string("DR300") ? "Pump running" : "";
        request.m_Addresses.Add(TakeOwnership(added));
    }
    ASSERT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request), 1);
    DeviceFileRecord data;
    ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, data), 1);
    ASSERT_EQ(data.m_Addresses.GetSize(), 1);
    const auto& record = *static_cast<AddressUseRecord*>(data.m_Addresses[0]);
    EXPECT_EQ(record.m_AddressText, "DR 0300");
    EXPECT_EQ(record.m_Comment, "Pump running");
    EXPECT_EQ(record.m_Uses.GetSize(), 0);
}
// Addresses the browser deleted: one registered there that nothing uses leaves the browser's next
// listing, and registering it again brings it back; one a screen uses fails the deletability check and
// stays listed.
TEST_F(BrowserEditsTest, ADeletedUnusedAddressIsListedNoMoreUntilItIsRegisteredAgain)
{
    const AddressHandle used = Register("DR100");
    Use(used, 30);
    // Asks for a new listing on each call, so it shows the state after the last apply. The texts
    // are sorted so that the checks don't depend on the order of the listing.
    const auto listed = [this]
    {
        DeviceBrowserRequest content;
        SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, content);
        std::vector<CString> texts;
        for (int i = 0; i < content.m_Addresses.GetSize(); ++i)
            texts.push_back(static_cast<BrowserAddressEntry*>(content.m_Addresses[i])->m_AddressText);
        std::sort(texts.begin(), texts.end());
        return texts;
    };
    const auto apply = [this](const char* text, uint32_t stateBits)
    {
        DeviceBrowserRequest request;
        SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request);
        BrowserAddressEntry* entry = EntryOf(request, text);
        // An address that isn't listed, such as DR 0200 before its first registration or after its
        // deletion, gets an entry of its own. The parsed address is what a new registration needs.
        if (entry == nullptr)
        {
            entry = new BrowserAddressEntry;
            entry->m_Address = AddressOf(text);
            entry->m_AddressText = text;
            entry->m_Comment = "spare";
            request.m_Addresses.Add(TakeOwnership(entry));
        }
        // Set last and for both kinds of entry, replacing any bits a listed entry came with.
        entry->m_StateBits = stateBits;
        return SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request);
    };
    EXPECT_EQ(apply("DR 0200", BrowserAddressEntry::kNewAddress), 1);
    EXPECT_EQ(listed(), (std::vector<CString>{"DR 0100", "DR 0200"}));
    EXPECT_EQ(apply("DR 0200", BrowserAddressEntry::kUsesMovedAway), 1);
    EXPECT_EQ(listed(), std::vector<CString>{"DR 0100"}) << "the unused address went";
    EXPECT_EQ(apply("DR 0100", BrowserAddressEntry::kUsesMovedAway), 0) << "a used address cannot go";
    EXPECT_EQ(listed(), std::vector<CString>{"DR 0100"}) << "and stays";
    EXPECT_EQ(apply("DR 0200", BrowserAddressEntry::kNewAddress), 1);
    EXPECT_EQ(listed(), (std::vector<CString>{"DR 0100", "DR 0200"})) << "registered again";

    // One the browser listed with a use whose use the device manager has lost meanwhile (a refresh
    // that missed a screen) is not hidden.
    DeviceBrowserRequest request;
    // The request has to be filled before the use is withdrawn. Its entry then still lists the use
    // of screen 30, while the device manager no longer has it.
    SendWith(WM_DM_FILL_BROWSER_REQUEST, 0, request);
    ReferenceUse use{30, 1, 0, 0};
    SendWith(WM_DM_REMOVE_ADDRESS_USE, used, use);
    EntryOf(request, "DR 0100")->m_StateBits = BrowserAddressEntry::kUsesMovedAway;
    // The deletability check now passes and answers 1, unlike the earlier attempt on the same
    // address, yet the address has to stay listed.
    EXPECT_EQ(SendWith(WM_DM_APPLY_BROWSER_EDITS, 0, request), 1);
    EXPECT_EQ(listed(), (std::vector<CString>{"DR 0100", "DR 0200"})) << "the address listed with a use";
}

} // namespace BrowserEditsTests
