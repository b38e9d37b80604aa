#include "Format200/Records/CPictureDisplayFileRecord.h"

#include <array>
#include <cstddef>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Format200/Records/ButtonConversion200.h"
#include "Format230/Records/CPictureDisplayFileRecord.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kPictureKind = 1;
constexpr uint32_t kCountBlockSize = sizeof(PictureListBlock);
// The flags byte and seven reserved bytes: the later geometry block up to its size.
constexpr uint32_t kDisplayBlockSize = static_cast<uint32_t>(offsetof(PictureGeometryBlock, m_Width));
} // namespace

void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_StoredKind, sizeof m_StoredKind);
    ReadComment(ar);
    m_Pictures = PictureListBlock();
    ar.ReadExact(&m_Pictures.m_Count, 1);
    std::array<uint8_t, kCountBlockSize - 1> reserved = {};
    ar.ReadExact(reserved.data(), static_cast<UINT>(reserved.size()));
    if (m_Pictures.m_Count > kMostPictures)
        throw new CArchiveException(CArchiveException::badIndex);
    m_Pictures.m_SwitchingMode = m_Pictures.m_PairFlags = m_Pictures.m_DisplayFlags = 0;
    ar.ReadExact(&m_SwitchingRef, sizeof m_SwitchingRef);
    m_Geometry = PictureGeometryBlock();
    ar.ReadExact(&m_Geometry, DisplayBlockSize());
    ser230::CPictureDisplayFileRecord::ReadPictureEntries(ar, m_Pictures.m_Count, m_Entries);
}

uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    return kHeaderSize + sizeof m_StoredKind + PaddedSize(m_ObjectComment) + kCountBlockSize +
           sizeof m_SwitchingRef + DisplayBlockSize() +
           ser230::CPictureDisplayFileRecord::kPictureEntrySize * static_cast<uint32_t>(m_Entries.size());
}

uint32_t CPictureDisplayFileRecord::DisplayBlockSize() const
{
    return kDisplayBlockSize;
}

void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& display = static_cast<PictureDisplayRecord&>(editorRecord);
    DataPartToEditor(display);
    display.DesignKind() = kPictureKind;
    display.m_TypeCode = kKindCode;
    PicturesToEditor(display);
    display.MainAddressHandle() = RegisterTagRef(m_SwitchingRef);
    display.DisplayFlag() = m_Geometry.m_Flags == kDisplayFlagCode ? 1 : 0;
}

// The pictures in stored order; the first one's size, as the picture manager gives it, is the part's.
// Without a size (no picture, or one the picture manager does not know) the part is an empty rectangle
// at its anchor: the record's own corner (0, 0) would turn it inside out, and a save would store the
// anchor's distance from the screen's corner as its size.
void CPictureDisplayFileRecord::PicturesToEditor(PictureDisplayRecord& display) const
{
    display.m_EndPoint = display.m_StartPoint;
    display.m_PictureNumbers.RemoveAll();
    for (const PictureEntry& entry : m_Entries)
        display.m_PictureNumbers.Add(static_cast<DWORD>(PictureNumberToEditor(entry.m_Reference, 0, m_PictureList)));
    if (display.m_PictureNumbers.GetSize() == 0)
        return;
    std::array<int32_t, 2> size = {};
    if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_GET_SIZE, static_cast<WPARAM>(display.m_PictureNumbers[0]),
                   reinterpret_cast<LPARAM>(size.data())) == 0)
        return;
    display.m_EndPoint = CPoint(m_Anchor[0] + size[0] - 1, m_Anchor[1] + size[1] - 1);
}

BOOL CPictureDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_SwitchingRef);
    for (const PictureEntry& entry : m_Entries)
        registry.ForwardPictureReference({entry.m_Reference, m_ObjectComment});
    return TRUE;
}
} // namespace ser200
