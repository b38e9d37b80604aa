/*
 * Reads a picture display whose entries carry file numbers, and on conversion asks the picture
 * manager to turn each one into the editor's picture number. The conversion does not go through
 * the 2.70 one: it runs the common condition-part step, then sets the display's own fields here,
 * all inside the wrapper that puts the editor's name back.
 */
#include "Format260/Records/CPictureDisplayFileRecord.h"

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "SlotTable.h"

namespace ser260
{
namespace
{
#pragma pack(push, 1)
struct PictureEntry260
{
    uint16_t m_Kept = 0;
    int16_t m_Number = 0;
};
#pragma pack(pop)
static_assert(sizeof(PictureEntry260) == 4, "a picture entry is 4 bytes");

constexpr int32_t kPictureDesign = 1;
constexpr uint8_t kFirstPairBit = 0x01, kSecondPairBit = 0x02;
} // namespace

void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Pictures, sizeof m_Pictures);
    ar.ReadExact(&m_SwitchingRef, sizeof m_SwitchingRef);
    ar.ReadExact(&m_Geometry, sizeof m_Geometry);
    ar.ReadExact(m_ExtraRefs.data(), sizeof m_ExtraRefs);
    ClearUnusedBytes(m_SwitchingRef);
    for (UsedTagEntry& address : m_ExtraRefs)
        ClearUnusedBytes(address);
    // The count comes from the list block read earlier; assign also drops the entries of a
    // previous load.
    m_Entries.assign(m_Pictures.m_Count, PictureEntry());
    for (PictureEntry& entry : m_Entries)
    {
        PictureEntry260 stored;
        ar.ReadExact(&stored, sizeof stored);
        // Only the number goes on into the later entry; the two bytes before it are read just to
        // keep the position right.
        entry.m_Reference = stored.m_Number;
    }
    m_Offsets.clear();
    m_Security = PictureSecurityBlock();
    m_LibrarySecurity = LibrarySecurityBlock();
}

uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Pictures + sizeof m_SwitchingRef +
           sizeof m_Geometry + sizeof m_ExtraRefs + sizeof(PictureEntry260) * static_cast<uint32_t>(m_Entries.size());
}

// The picture manager's answer for each number goes into one integer that is not reset between the
// pictures: a picture it does not answer for takes the one before it.
void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<PictureDisplayRecord&>(editorRecord), [this](PictureDisplayRecord& display)
    {
        CConditionPartFileRecord::ToEditorObject(display);
        display.m_TypeCode = kKindCode;
        display.m_Comment = m_ObjectComment;
        display.m_AppearanceMode = kPictureDesign;
        // Without this, converting into a display that already has pictures would append to them.
        display.m_PictureNumbers.RemoveAll();
        // With answers 7, none and 9 the list becomes 7, 7, 9; if the first picture gets no answer
        // it is stored as 0.
        int32_t picture = 0;
        for (const PictureEntry& entry : m_Entries)
        {
            SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_PICTURE_OF_FILE_NUMBER, static_cast<WPARAM>(entry.m_Reference),
                       reinterpret_cast<LPARAM>(&picture));
            display.m_PictureNumbers.Add(static_cast<DWORD>(picture));
        }
        // The end point is inclusive: an anchor at 100 with a width of 50 ends at 149.
        display.m_EndPoint.x = m_Anchor[0] + m_Geometry.m_Width - 1;
        display.m_EndPoint.y = m_Anchor[1] + m_Geometry.m_Height - 1;
        display.m_ReferenceHandle = RegisterTagRef(m_SwitchingRef);
        // A mode above 1 leaves the editor's own value in place.
        if (m_Pictures.m_SwitchingMode <= 1)
            display.SwitchingMode() = m_Pictures.m_SwitchingMode;
        // The two bits are independent: flags of 0x02 clear the first pair and set the second,
        // 0x03 sets both.
        display.FirstPairFlag() = (m_Pictures.m_PairFlags & kFirstPairBit) ? 1 : 0;
        display.SecondPairFlag() = (m_Pictures.m_PairFlags & kSecondPairBit) ? 1 : 0;
        for (int i = 0; i < 4; ++i)
            display.ExtraAddress(i) = RegisterTagRef(m_ExtraRefs[i]);
        // The whole value is compared, not a bit in it, so 0x31 gives 0.
        display.DisplayFlag() = m_Geometry.m_Flags == kDisplayCode ? 1 : 0;
        NumericEditorFields::HeadFlag(display) = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    });
}
} // namespace ser260
