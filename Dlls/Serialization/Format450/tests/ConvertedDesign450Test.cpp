// A Seva 4.50 meter, numeric input and character input as the older editor stores a new part: its kind's
// first design with the colour lists the representation manager gives for it, the part's first colour
// white. Read by the installed 4.50 library, written by the installed current one and read back there,
// the converted part keeps that colour, and the current file's design block holds the design and the
// 4.50 lists entry for entry as the current records lay them out (the design word, a zero word, the two
// design kinds 1, the list counts, then each entry's item bytes in its bytes 0, 1 and 3, the inputs'
// second list written cleared; the meter's block length 16 + 4 per entry eight bytes before the
// word).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "DeviceManagerDouble.h"
#include "Documents/CRecordFactory.h"
#include "ExpectedBytes.h"
#include "Format450/Serializer450Builds.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "Module.h"
#include "NewPartDesign450.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/DataPartsRecord.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "Records/Values/CByteTripleArrays.h"
#include "ScreenDocumentFixtures.h"
#include "ScreenEntitiesDouble.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "SlotTable.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace ConvertedDesign450Tests
{
constexpr uint32_t kWhite = 0xFFFFFF;

// The kinds stored with their design's colour lists; the inputs clear each entry of their second list
// before writing it.
struct Kind
{
    int32_t typeCode;
    bool secondListCleared;
};
const Kind kKinds[] = {{TYPE_METER, false}, {TYPE_NUM_INPUT, true}, {TYPE_CHR_INPUT, true}};

// A list's entries as a record stores them: bytes 0, 1 and 3 the item's three bytes, byte 2 zero; or
// zero bytes for a list the record writes cleared.
std::string Entries(const ByteTripleArray& items, int count, bool cleared = false)
{
    ExpectedBytes bytes;
    for (int i = 0; i < count; ++i)
        if (cleared)
            bytes.U32(0);
        else
            bytes.U8(items[i].m_Bytes[0]).U8(items[i].m_Bytes[1]).U8(0).U8(items[i].m_Bytes[2]);
    return bytes.Bytes();
}
} // namespace ConvertedDesign450Tests

class ConvertedDesign450Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* file : {"Seva\\SevaRepresentationManager.dll", "Seva\\SevaSerialization_450.dll",
                                 "Seva\\SevaSerialization.dll"})
        {
            m_libraries.push_back(AfxLoadLibrary(InstalledFile(file).c_str()));
            ASSERT_NE(m_libraries.back(), nullptr) << file;
        }
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(
            1, SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0));
        m_services.m_formatVersion = 4.50f;
        m_entities.m_keepPartsWhole = true;
        m_users.SetScript([](UINT, WPARAM, LPARAM) -> LRESULT { return 1; });
        m_services.m_process.Table().RegisterSlot(SLOT_USER_MANAGER, m_users.Handle());
        m_services.m_process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_users.Handle());
    }
    void TearDown() override
    {
        for (auto library = m_libraries.rbegin(); library != m_libraries.rend(); ++library)
            if (*library != nullptr)
                AfxFreeLibrary(*library);
        for (int slot : {SLOT_REPRESENTATION, SLOT_SERIALIZER, SLOT_CURRENT_SERIALIZER})
            m_services.m_process.Table().RegisterSlot(slot, nullptr);
    }

    // The colour lists the older editor stores for a new part of the kind whose first colour is white.
    static CByteTripleArrays NewPartLists(int32_t typeCode)
    {
        std::unique_ptr<ScreenObjectRecord> made(
            ser450::Format450Records(kSevaSerializerSeries).CreateEditorRecord(typeCode));
        auto& part = static_cast<PartsRecord&>(*made);
        EXPECT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(&part)));
        part.PartAppearanceRecord::m_Colour1 = ConvertedDesign450Tests::kWhite;
        CByteTripleArrays lists;
        EXPECT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES, reinterpret_cast<WPARAM>(&part),
                                reinterpret_cast<LPARAM>(&lists)));
        return lists;
    }

    // The one part of the screen file, loaded through the serializer of the slot into the request.
    const PartsRecord* Loaded(int slot, const std::string& file, ScreenFileRequest& request)
    {
        FillBaseRequest(request, file);
        request.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        const size_t created = m_entities.m_createdReferences.size();
        const LRESULT answer = SendToSlot(slot, WM_SER_LOAD_SCREEN, 0, reinterpret_cast<LPARAM>(&request));
        EXPECT_EQ(answer, 1) << (m_boxes.Count() != 0 ? m_boxes.Last().text : std::string());
        EXPECT_EQ(m_entities.m_createdReferences.size(), created + 1);
        if (answer != 1 || m_entities.m_createdReferences.size() != created + 1)
            return nullptr;
        return dynamic_cast<const PartsRecord*>(m_entities.Object(m_entities.m_createdReferences[created]));
    }

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    RecordingWindow m_users;
    std::vector<HINSTANCE> m_libraries;
};

TEST_F(ConvertedDesign450Test, TheFirstDesignsColourListsAndColoursSurviveTheConversion)
{
    using namespace ConvertedDesign450Tests;
    for (const Kind& kind : kKinds)
    {
        SCOPED_TRACE(kind.typeCode);
        const CByteTripleArrays lists = NewPartLists(kind.typeCode);
        ASSERT_GT(lists.m_FirstCount + lists.m_SecondCount, 0) << "the first design lists its colours";
        FixturePart part = {kind.typeCode, "Part", 40, 30};
        part.editedValues = [&](CPartFileRecord& record)
        {
            golden450::TakeFirstDesign(record);
            golden450::TakeDesignLists(record, lists);
        };
        const std::string older = m_folder.File("B0003.scr");
        m_folder.Write("B0003.scr", BaseScreenBytes({part}, ExpectedBytes().U32(0xFFFFFFFF).Bytes(), std::string(),
                                                    3, &ser450::Format450Records(kSevaSerializerSeries),
                                                    std::string(), &ser450::kSeva450Profile));
        ScreenFileRequest loaded;
        const auto* read = dynamic_cast<const DataPartsRecord*>(Loaded(SLOT_SERIALIZER, older, loaded));
        ASSERT_NE(read, nullptr) << "the 4.50 screen loads";
        EXPECT_EQ(read->SecondDesignNumber(), 1u) << "read by the 4.50 library with its first design";
        if (kind.typeCode == TYPE_METER)
        {
            EXPECT_EQ(read->PartAppearanceRecord::m_Colour1, kWhite) << "the meter's first colour is its own";
        }
        // What the current writer stores: the lists the representation manager gives for the part read.
        CByteTripleArrays expected;
        ASSERT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_GET_DESIGN_ATTRIBUTES,
                                reinterpret_cast<WPARAM>(const_cast<DataPartsRecord*>(read)),
                                reinterpret_cast<LPARAM>(&expected)));
        const DataPartsRecord before = *read;

        const std::string converted = m_folder.File("converted.scr");
        loaded.m_FilePath = converted.c_str();
        ASSERT_EQ(SendToSlot(SLOT_CURRENT_SERIALIZER, WM_SER_SAVE_SCREEN, 0, reinterpret_cast<LPARAM>(&loaded)), 1);
        const uint8_t countB = static_cast<uint8_t>(std::min<int>(expected.m_FirstCount, expected.m_FirstItems.GetSize()));
        const uint8_t countA = static_cast<uint8_t>(std::min<int>(expected.m_SecondCount, expected.m_SecondItems.GetSize()));
        const std::string block = ExpectedBytes()
                                      .U16(1)
                                      .U16(0)
                                      .U8(1)
                                      .U8(1)
                                      .U8(countB)
                                      .U8(countA)
                                      .Raw(Entries(expected.m_FirstItems, countB))
                                      .Raw(Entries(expected.m_SecondItems, countA, kind.secondListCleared))
                                      .Bytes();
        const std::string stored = TempFolder::Read(converted);
        const size_t at = stored.find(block);
        ASSERT_NE(at, std::string::npos) << "the design word, kinds, counts and lists";
        if (kind.typeCode == TYPE_METER)
        {
            ASSERT_GE(at, 8u);
            EXPECT_EQ(static_cast<uint8_t>(stored[at - 8]), 16 + 4 * (countB + countA)) << "the meter's block length";
        }

        ScreenFileRequest again;
        const auto* back = dynamic_cast<const DataPartsRecord*>(Loaded(SLOT_CURRENT_SERIALIZER, converted, again));
        ASSERT_NE(back, nullptr) << "the converted screen loads";
        EXPECT_EQ(back->SecondDesignNumber(), 1u) << "the first design";
        auto& first = const_cast<DataPartsRecord&>(before);
        auto& second = const_cast<DataPartsRecord&>(*back);
        EXPECT_EQ(second.PartAppearanceRecord::m_Colour1, first.PartAppearanceRecord::m_Colour1) << "the first colour";
        EXPECT_EQ(second.FirstColour(), first.FirstColour()) << "the value's colour";
        EXPECT_EQ(second.m_Colour2, first.m_Colour2);
        EXPECT_EQ(second.m_Colour3, first.m_Colour3);
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}
