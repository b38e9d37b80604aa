// The device data of the project, the object numbers of screen objects' uses, and the address list
// files read and written through the serializer.
#include "DeviceManagerFixture.h"

#include <set>
#include <utility>

#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "Records/Devices/BrowserAddressEntry.h"
#include "Records/Devices/DeviceFileRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"

namespace
{
// Sends the device manager requests about uses, object numbers and address lists, with doubles
// standing in for the screen-object library and the serializer, and checks the records and arrays
// that come back. ObjectRecord builds a saved screen with one object, whose number sits in the
// upper 16 bits of a packed value, so 6 is passed as 6 << 16. Order matters: an address is
// registered, then given uses, then the object numbers are set, because numbers reach only uses
// that already exist, and the device data is collected last.
ScreenObjectRecord ObjectRecord(uint32_t screen, uint32_t reference, uint32_t objectNumber, const char* name)
{
    ScreenObjectRecord record;
    record.m_OwnerKey = screen;
    // Position -1 appends, so further objects inserted the same way keep their order in the
    // record.
    record.m_Objects.InsertAt(new CObjectGroupItem(reference, static_cast<int32_t>(objectNumber << 16), name),
                              0, -1);
    return record;
}

class ProjectDataTest : public DeviceManagerTest
{
protected:
    void SetUp() override
    {
        DeviceManagerTest::SetUp();
        ASSERT_EQ(Open(), 1);
    }
};

TEST_F(ProjectDataTest, DeviceDataListsUsedAddressesOfOneKindWithTheirUses)
{
    const AddressHandle word = Register("DR100");
    Register("DR200"); // no uses, no tag name: not written
    const AddressHandle panel = Register("PD5");
    // Comes back from the collection as screen number 9, use number 3 and use index 2, with screen
    // kind -1, object number 0 and no name.
    ReferenceUse setting{4, 9, 3, 2};
    SendWith(WM_DM_ADD_ADDRESS_USE, word, setting);
    SendWith(WM_DM_ADD_ADDRESS_USE, panel, setting);
    // An object's use gets its object number, and the name the screen-object library gives it.
    m_screenObjects->m_ObjectNames[501] = "Lamp 6";
    // The use starts with number 0 and no name; the later request finds it by screen 40 and
    // reference 501 and gives it number 6.
    ScreenObjectRecord created = ObjectRecord(40, 501, 0, "");
    SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, word, created);
    ScreenObjectRecord numbered = ObjectRecord(40, 501, 6, "not the record's name");
    EXPECT_EQ(SendWith(WM_DM_SET_OBJECT_NUMBERS, 0, numbered), 1);
    // One query in all, made for the name. The text carried in the record is ignored in favour of
    // the library's "Lamp 6".
    EXPECT_EQ(m_screenObjects->m_QueriedObjects, std::vector<uint32_t>{501});
    m_screenObjects->m_ObjectNames.clear(); // gone from the library: the name kept for number 6 serves

    DeviceFileRecord file;
    // wParam 0 selects the controller's devices and 1 the panel's. The same record is passed to
    // each collection below and holds one address every time, so a collection replaces the earlier
    // content.
    EXPECT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, file), 1);
    ASSERT_EQ(file.m_Addresses.GetSize(), 1) << "controller devices only";
    const auto* record = static_cast<AddressUseRecord*>(file.m_Addresses[0]);
    EXPECT_EQ(record->m_AddressText, "DR 0100");
    ASSERT_EQ(record->m_Uses.GetSize(), 2);
    // The order of the two uses is not relied on: the plain setting is recognised by its fields,
    // and whatever else is there must be the object's use.
    for (int i = 0; i < record->m_Uses.GetSize(); ++i)
    {
        const auto* use = static_cast<AddressUseEntry*>(record->m_Uses[i]);
        if (use->m_ScreenKind == -1 && use->m_ObjectNumber == 0 && use->m_Name.IsEmpty() &&
            use->m_ScreenNumber == 9)
        {
            EXPECT_EQ(use->m_UseNumber, 3);
            EXPECT_EQ(use->m_UseIndex, 2);
        }
        else
        {
            EXPECT_EQ(use->m_ObjectNumber, 6);
            EXPECT_EQ(use->m_Name, "Lamp 6");
        }
    }
    // Names are asked for again at each collection, so a rename shows without setting the numbers
    // anew. The kept name serves only while the library has none.
    m_screenObjects->m_ObjectNames[501] = "Lamp renamed";
    EXPECT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, file), 1);
    ASSERT_EQ(file.m_Addresses.GetSize(), 1);
    bool renamed = false;
    for (int i = 0; i < static_cast<AddressUseRecord*>(file.m_Addresses[0])->m_Uses.GetSize(); ++i)
        renamed |= static_cast<AddressUseEntry*>(static_cast<AddressUseRecord*>(file.m_Addresses[0])->m_Uses[i])
                       ->m_Name == "Lamp renamed";
    EXPECT_TRUE(renamed) << "the library's answer comes first";

    EXPECT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 1, file), 1);
    ASSERT_EQ(file.m_Addresses.GetSize(), 1) << "the panel's devices";
    EXPECT_EQ(static_cast<AddressUseRecord*>(file.m_Addresses[0])->m_AddressText, "PD 0005");
}

// A saved screen of several objects: each object's uses on every address get its number, objects
// without uses (or without a number) are not asked for their names, and the others are asked in the
// order of the record.
TEST_F(ProjectDataTest, ObjectNumbersOfAScreenReachEveryAddressOfEachObject)
{
    const AddressHandle word = Register("DR100");
    const AddressHandle other = Register("DR200");
    // Object 501 is used on both addresses and 502 on DR100 only, so one object number has to
    // reach two addresses.
    for (const auto& [handle, reference] : {std::pair{word, 501u}, {other, 501u}, {word, 502u}})
    {
        ScreenObjectRecord created = ObjectRecord(40, reference, 0, "");
        SendWith(WM_DM_ADD_OBJECT_ADDRESS_USE, handle, created);
    }
    m_screenObjects->m_ObjectNames = {{501, "Lamp"}, {502, "Switch"}, {503, "Text"}};
    // The record's order becomes 503, 502, 504, 501 with numbers 3, 2, 0, 1. Object 503 has no use
    // and 504 has neither use nor number, which leaves 502 and 501 to be asked, and 501 only once
    // despite its two addresses.
    ScreenObjectRecord numbered = ObjectRecord(40, 503, 3, "");
    numbered.m_Objects.InsertAt(new CObjectGroupItem(502, 2 << 16, ""), 0, -1);
    numbered.m_Objects.InsertAt(new CObjectGroupItem(504, 0, ""), 0, -1);
    numbered.m_Objects.InsertAt(new CObjectGroupItem(501, 1 << 16, ""), 0, -1);
    int32_t modified = 1;
    // Registering and adding uses came before, so the flag is cleared here to tie the later
    // reading to the numbering request.
    Send(WM_DM_SET_MODIFIED, 0, 0);
    EXPECT_EQ(SendWith(WM_DM_SET_OBJECT_NUMBERS, 0, numbered), 1);
    EXPECT_EQ(m_screenObjects->m_QueriedObjects, (std::vector<uint32_t>{502, 501}));
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 1) << "numbered uses mark the manager modified";

    // Numbers for objects without uses reach no use: nothing is marked and nobody is asked.
    m_screenObjects->m_QueriedObjects.clear();
    Send(WM_DM_SET_MODIFIED, 0, 0);
    ScreenObjectRecord unused = ObjectRecord(40, 504, 4, "");
    // The request answers 1 even when it changes nothing, so its answer does not tell whether a
    // use was numbered.
    EXPECT_EQ(SendWith(WM_DM_SET_OBJECT_NUMBERS, 0, unused), 1);
    SendWith(WM_DM_GET_MODIFIED, 0, modified);
    EXPECT_EQ(modified, 0);
    EXPECT_TRUE(m_screenObjects->m_QueriedObjects.empty());

    DeviceFileRecord file;
    ASSERT_EQ(SendWith(WM_DM_COLLECT_DEVICE_DATA, 0, file), 1);
    // A multiset ignores the order of addresses and uses but still counts duplicates, so a use
    // written twice would fail the comparison.
    std::multiset<std::pair<std::string, int>> uses;
    for (int i = 0; i < file.m_Addresses.GetSize(); ++i)
    {
        const auto* record = static_cast<AddressUseRecord*>(file.m_Addresses[i]);
        for (int j = 0; j < record->m_Uses.GetSize(); ++j)
            uses.insert({static_cast<const char*>(record->m_AddressText),
                         static_cast<AddressUseEntry*>(record->m_Uses[j])->m_ObjectNumber});
    }
    EXPECT_EQ(uses,
              (std::multiset<std::pair<std::string, int>>{{"DR 0100", 1}, {"DR 0100", 2}, {"DR 0200", 1}}));
}

TEST_F(ProjectDataTest, ImportedListsAreValidatedAndExportedListsSkipStationlessDevicesForTags)
{
    SlotDouble serializer(m_process.Table(), SLOT_CURRENT_SERIALIZER);
    std::vector<std::string> written;
    // The script returns whether it handled the message; the result the sender gets goes out
    // through the answer reference.
    serializer.m_script = [&written](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        auto* entries = reinterpret_cast<CPtrArray*>(lParam);
        if (message == WM_SER_IMPORT_PROJECT_SETTINGS_CSV)
        {
            for (const char* text : {"DR 0100", "nonsense"})
            {
                auto* entry = new BrowserAddressEntry;
                entry->m_AddressText = text;
                entries->Add(entry);
            }
            answer = 1;
            return true;
        }
        if (message == WM_SER_WRITE_ITEM_LIST)
        {
            for (int i = 0; i < entries->GetSize(); ++i)
                written.emplace_back(
                    static_cast<LPCSTR>(static_cast<BrowserAddressEntry*>((*entries)[i])->m_AddressText));
            answer = 1;
            return true;
        }
        return false;
    };
    CString path = "list.dat";
    CPtrArray entries;
    EXPECT_EQ(
        Send(WM_DM_IMPORT_ADDRESS_LIST, reinterpret_cast<WPARAM>(&path), reinterpret_cast<LPARAM>(&entries)),
        1);
    // The text that does not parse stays in the list beside the valid one, so the array's size
    // does not tell how many entries are usable.
    ASSERT_EQ(entries.GetSize(), 2);
    const auto* valid = static_cast<BrowserAddressEntry*>(entries[0]);
    EXPECT_EQ(valid->m_Address.m_AddressNumber, 0x100u);
    EXPECT_EQ(valid->m_DeviceText, "DR");
    // CPtrArray holds bare pointers and deletes nothing, so the entries are freed here, cast back
    // to their real type.
    for (int i = 0; i < entries.GetSize(); ++i)
        delete static_cast<BrowserAddressEntry*>(entries[i]);

    CDWordArray handles;
    handles.Add(Register("DR100"));
    handles.Add(Register("PD5"));
    // A number that Register did not return: the export passes over it and still answers 1.
    handles.Add(999);
    // Both real addresses get a use, so PD5 is missing from the export because of its stationless
    // device and not for want of uses.
    for (int i = 0; i < 2; ++i)
    {
        ReferenceUse use{4, 1, 0, 0};
        SendWith(WM_DM_ADD_ADDRESS_USE, handles[i], use);
    }
    EXPECT_EQ(
        Send(WM_DM_EXPORT_TAG_LIST, reinterpret_cast<WPARAM>(&handles), reinterpret_cast<LPARAM>(&path)), 1);
    EXPECT_EQ(written, std::vector<std::string>{"DR 0100"});
}
} // namespace
