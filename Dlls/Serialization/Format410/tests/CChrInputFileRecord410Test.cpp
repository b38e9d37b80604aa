// The format-4.10 character input against bytes built from its layout table: the extended head, the
// kind part with both design lists, the security groups as two half bytes or two library words, the
// trigger block at its end; loaded and stored back byte for byte and given back to the editor, with
// an input order of -1 reading back as -1 and group numbers above 15 refused outside library screens.
#include "Format410/Records/CChrInputFileRecord.h"

#include <gtest/gtest.h>

#include <memory>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "DisplayParts410Goldens.h"
#include "ExpectedBytes.h"
#include "Format410/Records/CRecordFactory.h"
#include "MessageBox.h"
#include "PartRecordFills.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

using namespace NumericEditorFields;

namespace CChrInputFileRecord410Tests
{
using ChrInput = ser410::CChrInputFileRecord;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

// Stands in for the real message box. The context pointer is the counter given at registration,
// and returning IDOK at once lets the refused save carry on without waiting for a user.
int CountShown(const AFX_MESSAGEBOX_REQUEST&, void* shown)
{
    ++*static_cast<int*>(shown);
    return IDOK;
}

// m_services is declared first because the other doubles are built from its process member, and
// m_input is filled in the constructor body, when m_devices is ready to register its addresses.
class ChrInput410 : public ::testing::Test
{
protected:
    ChrInput410()
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}, {7, "007"}};
        partfills::ChrInput(m_input, m_devices);
    }

    // Checks the bytes in both directions before anything is given to the editor, so a failure
    // there points at loading or storing and not at the conversion. ToEditorObject also passes the
    // designs on to m_designs, where the caller can count what was applied last.
    ChrInputRecord LoadedBack(const std::string& bytes, int32_t screenKind)
    {
        ChrInput loaded;
        loaded.SetScreenKind(screenKind);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
        EXPECT_EQ(bytes, Store(loaded));
        EXPECT_EQ(bytes.size(), loaded.GetRecordSize());
        loaded.m_Anchor = {10, 20};
        ChrInputRecord back;
        loaded.ToEditorObject(back);
        return back;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    DesignDoubles m_designs{m_services.m_process};
    ChrInputRecord m_input;
};

TEST_F(ChrInput410, StoresItsLayoutOnEachScreenKindAndLoadsBackByteForByte)
{
    // Kinds 0 and 1 share one expected image, with the two group numbers in half bytes; kind 2
    // expects them as library words. The values given back to the editor are the same for all
    // three.
    for (int32_t screenKind : {0, 1, 2})
    {
        ChrInput record;
        record.SetScreenKind(screenKind);
        record.FromEditorObject(m_input);
        const std::string expected = golden410::ChrInputGolden(screenKind == 2);
        EXPECT_EQ(expected, Store(record)) << screenKind;
        EXPECT_EQ(expected.size(), record.GetRecordSize()) << screenKind;

        ChrInputRecord back = LoadedBack(expected, screenKind);
        EXPECT_EQ(508, back.m_TypeCode);
        EXPECT_EQ(m_input.m_EndPoint, back.m_EndPoint);
        EXPECT_STREQ(m_input.m_Comment, back.m_Comment);
        EXPECT_EQ(-1, ChrInputFields::InputOrder(back));
        EXPECT_EQ(1, MagnifyY(back)); // 5 is no height code
        EXPECT_EQ(2, MagnifyX(back));
        EXPECT_EQ(7, LevelB(back)) << screenKind;
        EXPECT_EQ(1, LevelA(back)) << screenKind;
        EXPECT_EQ(PlateColour(m_input), PlateColour(back));
        EXPECT_EQ(ChrInputFields::TextColour(m_input), ChrInputFields::TextColour(back));
        // Handles are one-based, so each is looked up at handle minus one. The comparison uses the
        // registered address numbers, which have to match even where the handles do not.
        for (auto handle : {&ChrInputFields::InputAddressHandle, &ChrInputFields::SecondAddressHandle,
                            &ChrInputFields::ThirdAddressHandle})
        {
            const DeviceAddress& registered = m_devices.m_addresses.at(handle(back) - 1);
            EXPECT_EQ(m_devices.m_addresses.at(handle(m_input) - 1).m_AddressNumber, registered.m_AddressNumber);
        }
        // Counts both design lists together as last applied to the double, so an entry dropped
        // from either list shows here.
        EXPECT_EQ(3, m_designs.m_applied.m_FirstItems.GetSize() + m_designs.m_applied.m_SecondItems.GetSize());
    }
}

// Each order goes through a save, a load and the way back to the editor. An offset applied on one
// side only would show at once, for example as 0 coming back as 1 or -1.
TEST_F(ChrInput410, TheInputOrderReadsBackAsTheEditorGaveIt)
{
    for (int32_t order : {-1, 0, 1, 200, 254})
    {
        ChrInputFields::InputOrder(m_input) = order;
        ChrInput record;
        record.FromEditorObject(m_input);
        ChrInputRecord back = LoadedBack(Store(record), 0);
        EXPECT_EQ(order, ChrInputFields::InputOrder(back)) << order;
    }
}

// On screen kinds 0 and 1 a group number has half a byte, which holds 0 to 15; 16 is 0x10 and
// needs a fifth bit. Either group alone is enough for a refusal, 15 in both still passes, and on
// kind 2 the wider words take 16 and 200.
TEST_F(ChrInput410, GroupNumbersAboveFifteenAreRefusedOutsideLibraryScreens)
{
    int shown = 0;
    void* previousContext = nullptr;
    AFX_MESSAGEBOX_HANDLER previous = AfxSetMessageBoxHandler(&CountShown, &shown, &previousContext);
    const struct
    {
        int32_t first;
        int32_t second;
        int32_t screenKind;
        bool refused;
    } cases[] = {{16, 0, 0, true}, {0, 16, 1, true}, {15, 15, 0, false}, {16, 200, 2, false}};
    for (const auto& c : cases)
    {
        LevelB(m_input) = c.first;
        LevelA(m_input) = c.second;
        ChrInput record;
        record.SetScreenKind(c.screenKind);
        // The bytes of the still empty record, taken before the save is tried. A refused save must
        // leave the record storing exactly these, so the group numbers have to be checked before
        // any stored field changes.
        const std::string before = Store(record);
        // The second argument is the cause the archive exception must carry, here -1.
        EXPECT_EQ(c.refused, ArchiveImage::RaisesArchiveError([&] { record.FromEditorObject(m_input); }, -1))
            << c.first << " " << c.second;
        if (c.refused)
            EXPECT_EQ(before, Store(record));
        else
        {
            ChrInputRecord back = LoadedBack(Store(record), c.screenKind);
            EXPECT_EQ(c.first, LevelB(back));
            EXPECT_EQ(c.second, LevelA(back));
        }
    }
    // One message for each of the two refused cases and none for the two accepted ones.
    EXPECT_EQ(2, shown);
    // The registered context points at the local counter, so the previous handler has to be back
    // before this function returns. A failed EXPECT does not leave the test early, so this line is
    // still reached.
    AfxSetMessageBoxHandler(previous, previousContext);
}

TEST_F(ChrInput410, ItsIndexEntryPointsPastTheExtendedHead)
{
    ChrInput record;
    record.FromEditorObject(m_input);
    // The reset comes first so that the numbering starts afresh: the next number given out is 1,
    // which the last check of this test expects.
    record.ResetObjectNumbers();
    record.AssignObjectNumber();
    record.m_Anchor = {10, 20};
    ObjectIndexEntry entry{};
    // 1000 is the position at which the record is taken to start. The class entry must point 24
    // bytes further on, to 1024, past the extended head.
    record.FillIndexEntry(entry, 1000);
    EXPECT_EQ(2, entry.m_Family.m_Category);
    EXPECT_EQ(27, entry.m_Class.m_Category);
    EXPECT_EQ(1000u + 24u, entry.m_Class.m_Position);
    EXPECT_EQ(1, record.m_Head.m_Head.m_Number);
}

TEST_F(ChrInput410, TheFormatsTableMakesItAndItsCsvRowReadsBack)
{
    std::unique_ptr<CFileRecord> made(ser410::CRecordFactory::Format410().CreateRecord(508, 0));
    auto* record = dynamic_cast<ChrInput*>(made.get());
    // An ASSERT and not an EXPECT, because the rest of the test works through this pointer. It is
    // only a view; the object stays owned by made.
    ASSERT_NE(nullptr, record);
    std::unique_ptr<ScreenObjectRecord> editor(ser410::CRecordFactory::Format410().CreateEditorRecord(508));
    EXPECT_NE(nullptr, dynamic_cast<ChrInputRecord*>(editor.get()));

    // Declared before the csv object, so it is destroyed after it.
    TempFolder folder;
    CCsvFile csv;
    CsvRows::Write(folder, [&](CCsvFile& out) { EXPECT_TRUE(record->ExportCsvGeneral(&m_input, 0, out, 2)); }, csv);
    // A copy of the source with its three address handles set to 0. They can point at the right
    // addresses again only if the import finds these in the row.
    ChrInputRecord read(m_input);
    for (auto handle : {&ChrInputFields::InputAddressHandle, &ChrInputFields::SecondAddressHandle,
                        &ChrInputFields::ThirdAddressHandle})
        handle(read) = 0;
    EXPECT_TRUE(record->ImportCsvGeneral(&read, 0, csv, 2));
    EXPECT_FALSE(csv.HasErrors());
    for (auto handle : {&ChrInputFields::InputAddressHandle, &ChrInputFields::SecondAddressHandle,
                        &ChrInputFields::ThirdAddressHandle})
        EXPECT_EQ(m_devices.m_addresses.at(handle(m_input) - 1).m_AddressNumber,
                  m_devices.m_addresses.at(handle(read) - 1).m_AddressNumber);
}
} // namespace CChrInputFileRecord410Tests
