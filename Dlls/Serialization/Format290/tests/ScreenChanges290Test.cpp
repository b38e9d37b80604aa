// The screen button and command of format 2.90: a popup target (action type 70) stores the addresses of
// its position after the screen number's, and the change kinds 6 to 9 keep their fixed targets (7002 and
// 7001, types 70 and 71) and read back as themselves; a later kind, which 2.90 has no form for, is refused
// with the part's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "MessageBoxAnswerer.h"
#include "Records/PartBases/CFileRecord.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ServiceDoubles.h"

namespace ScreenChanges290Test
{
constexpr size_t kAddress = 8;
// A popup target's block (type 70): the position pair, the screen field, the flag byte and a reserved
// byte, then the screen number's, x and y addresses; the one-address block (type 71): a reserved byte,
// the flag byte, the screen field and the screen number's address.
constexpr size_t kPopupBlock = 8 + 3 * kAddress, kPopupScreenField = 4;
constexpr size_t kOneAddressBlock = 4 + kAddress, kOneAddressScreenField = 2;

std::unique_ptr<CFileRecord> Record290(int32_t typeCode)
{
    return std::unique_ptr<CFileRecord>(ser290::kMivo290Profile.records.makeRecord(typeCode, 0));
}

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

uint16_t WordAt(const std::string& bytes, size_t at)
{
    uint16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

std::string AddressBytes(uint8_t device, uint32_t number)
{
    std::string bytes = {static_cast<char>(device), 0, static_cast<char>(255), 0};
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((number >> (8 * i)) & 0xFF);
    return bytes;
}

class ScreenChanges290 : public ::testing::Test
{
protected:
    template <class Editor> void Fill(Editor& editor, int32_t typeCode, uint32_t kind)
    {
        editor.m_TypeCode = typeCode;
        editor.NameText() = "Next";
        editor.m_StartPoint = CPoint(10, 20);
        editor.m_EndPoint = CPoint(109, 59);
        editor.ScreenOperationKind() = kind;
        editor.TargetScreen() = 7;
        editor.PopupX() = 40;
        editor.PopupY() = 60;
    }
    // The record's bytes, checked against its size, read into a fresh record that stores them again and
    // gives the editor record back.
    template <class Editor> std::string StoredAndBack(const Editor& editor, Editor& back)
    {
        std::unique_ptr<CFileRecord> record = Record290(editor.m_TypeCode);
        static_cast<CPartFileRecord&>(*record).ResetObjectNumbers();
        record->FromEditorObject(editor);
        const std::string bytes = Store(*record);
        EXPECT_EQ(bytes.size(), record->GetRecordSize());
        std::unique_ptr<CFileRecord> loaded = Record290(editor.m_TypeCode);
        ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
        EXPECT_EQ(Store(*loaded), bytes);
        loaded->ToEditorObject(back);
        return bytes;
    }

    template <class Editor> void PopupWithPositionAddresses(int32_t typeCode)
    {
        SCOPED_TRACE(typeCode);
        Editor editor;
        Fill(editor, typeCode, 2);
        editor.PositionAddressFlag() = 1;
        editor.XAddressHandle() = m_devices.Add(1, 0, 500, 255, "D500");
        editor.YAddressHandle() = m_devices.Add(1, 0, 501, 255, "D501");
        Editor back;
        const std::string bytes = StoredAndBack(editor, back);
        ASSERT_GT(bytes.size(), kPopupBlock);
        EXPECT_EQ(bytes.substr(bytes.size() - 2 * kAddress), AddressBytes(1, 500) + AddressBytes(1, 501));
        EXPECT_EQ(WordAt(bytes, bytes.size() - kPopupBlock + kPopupScreenField), 7);
        EXPECT_EQ(back.ScreenOperationKind(), 2u);
        EXPECT_EQ(back.PositionAddressFlag(), 1u);
        EXPECT_EQ(AddressNumberOf(back.XAddressHandle()), 500u);
        EXPECT_EQ(AddressNumberOf(back.YAddressHandle()), 501u);
        EXPECT_EQ(back.PopupX(), 40);
    }

    template <class Editor> void FixedTargets(int32_t typeCode)
    {
        const struct
        {
            uint32_t kind;
            size_t block;       // the type's block at the record's end
            size_t screenField; // the screen field in it
            uint16_t stored;
        } kKinds[] = {{6, kPopupBlock, kPopupScreenField, 7002},
                      {8, kPopupBlock, kPopupScreenField, 7001},
                      {7, kOneAddressBlock, kOneAddressScreenField, 7002},
                      {9, kOneAddressBlock, kOneAddressScreenField, 7001}};
        for (const auto& row : kKinds)
        {
            SCOPED_TRACE(std::to_string(typeCode) + " kind " + std::to_string(row.kind));
            Editor editor;
            Fill(editor, typeCode, row.kind);
            Editor back;
            const std::string bytes = StoredAndBack(editor, back);
            ASSERT_GT(bytes.size(), row.block);
            EXPECT_EQ(WordAt(bytes, bytes.size() - row.block + row.screenField), row.stored);
            EXPECT_EQ(back.ScreenOperationKind(), row.kind);
        }
    }

    template <class Editor> void LaterKindRefused(int32_t typeCode)
    {
        Editor editor;
        Fill(editor, typeCode, 11);
        std::unique_ptr<CFileRecord> record = Record290(typeCode);
        const size_t shown = m_boxes.Count();
        EXPECT_TRUE(ArchiveImage::RaisesArchiveError([&] { record->FromEditorObject(editor); }, -1)) << typeCode;
        ASSERT_EQ(m_boxes.Count(), shown + 1) << typeCode;
        EXPECT_NE(m_boxes.Last().text.find("Next"), std::string::npos) << "the part's name";
    }

    // the address a load registered under the handle
    uint32_t AddressNumberOf(uint32_t handle) const
    {
        return handle == 0 ? 0 : m_devices.m_addresses.at(handle - 1).m_AddressNumber;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    MessageBoxAnswerer m_boxes;
};

TEST_F(ScreenChanges290, APopupTargetStoresTheAddressesOfItsPositionAfterTheScreenNumbers)
{
    PopupWithPositionAddresses<ScreenButtonRecord>(TYPE_SCREEN_BUTTON);
    PopupWithPositionAddresses<ScreenCommandRecord>(TYPE_SCREEN_COMMAND);
}

TEST_F(ScreenChanges290, TheKindsSixToNineKeepTheirFixedTargetsAndReadBackAsThemselves)
{
    FixedTargets<ScreenButtonRecord>(TYPE_SCREEN_BUTTON);
    FixedTargets<ScreenCommandRecord>(TYPE_SCREEN_COMMAND);
}

TEST_F(ScreenChanges290, AKindBeyondTenIsRefused)
{
    LaterKindRefused<ScreenButtonRecord>(TYPE_SCREEN_BUTTON);
    LaterKindRefused<ScreenCommandRecord>(TYPE_SCREEN_COMMAND);
}
} // namespace ScreenChanges290Test
