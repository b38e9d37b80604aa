#include "Format410/Records/CPictureDisplayFileRecord.h"

#include "CArchive.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/PictureDisplayRecord.h"

using namespace FixedBlockExchange;

namespace ser410
{
namespace
{
constexpr uint8_t kDisplayFlagBit = 0x01, kAlwaysSetBit = 0x10;
constexpr uint8_t kHighestListMode = 1;
// The kind block, list block, main address, size block, four pair addresses, 16 zero bytes and the
// group block.
constexpr uint32_t kFixedBlocksSize = 8 + 4 + 8 + 12 + 32 + 16 + 4;
constexpr uint32_t kBytesPerPicture = sizeof(PictureTableEntry) + sizeof(PictureEntry);

PictureDisplayRecord& AsPictureDisplay(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PictureDisplayRecord&>(static_cast<const PictureDisplayRecord&>(editorRecord));
}
} // namespace

CPictureDisplayFileRecord::CPictureDisplayFileRecord()
{
    m_Geometry.m_Flags = 0;
}

void CPictureDisplayFileRecord::Serialize(CArchive& ar)
{
    const bool storing = ar.IsStoring();
    if (storing)
    {
        m_Pictures.m_Count = StoredTableCount(static_cast<uint32_t>(m_Entries.size()), kLargestBlockLength);
        m_Offsets.resize(m_Entries.size());
    }
    ::CConditionPartFileRecord::Serialize(ar);
    SerializeDisplayCondition(ar);
    Exchange(ar, &m_Kind, sizeof m_Kind);
    if (!storing)
    {
        m_ObjectName.Empty();
        m_ObjectComment.Empty();
    }
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Pictures, sizeof m_Pictures);
    Exchange(ar, &m_SwitchingRef, sizeof m_SwitchingRef);
    Exchange(ar, &m_Geometry, sizeof m_Geometry);
    Exchange(ar, m_ExtraRefs.data(), sizeof m_ExtraRefs);
    Exchange(ar, m_Reserved.data(), m_Reserved.size());
    Exchange(ar, &m_Security, sizeof m_Security);
    if (IsLibraryRecord())
        Exchange(ar, &m_LibrarySecurity, sizeof m_LibrarySecurity);
    // both lists take as many entries as the count names, cleared before they are read
    if (!storing)
    {
        m_Offsets.assign(m_Pictures.m_Count, PictureTableEntry());
        m_Entries.assign(m_Pictures.m_Count, PictureEntry{0, 0, 0, {}}); // every byte 0, the flags too
    }
    Exchange(ar, m_Offsets.data(), m_Offsets.size() * sizeof(PictureTableEntry));
    Exchange(ar, m_Entries.data(), m_Entries.size() * sizeof(PictureEntry));
}

uint32_t CPictureDisplayFileRecord::GetRecordSize() const
{
    return ::CConditionPartFileRecord::GetRecordSize() + StoredDisplayConditionSize() + kFixedBlocksSize +
           PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           kBytesPerPicture * static_cast<uint32_t>(m_Entries.size()) + (IsLibraryRecord() ? 8 : 0);
}

void CPictureDisplayFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    const uint8_t modeBefore = m_Pictures.m_SwitchingMode;
    const uint8_t reservedBefore = m_SwitchingRef.m_Reserved;
    ::CPictureDisplayFileRecord::FromEditorObject(editorRecord);
    if (display.SwitchingMode() > kHighestListMode)
        m_Pictures.m_SwitchingMode = modeBefore;
    m_SwitchingRef = TagRefFromAddress(display.m_ReferenceHandle);
    m_SwitchingRef.m_Reserved = reservedBefore;
    m_Pictures.m_DisplayFlags = 0;
    m_Geometry.m_Flags = static_cast<uint8_t>(kAlwaysSetBit | (display.DisplayFlag() == 1 ? kDisplayFlagBit : 0));
    const size_t count = m_Entries.size();
    for (size_t i = 0; i < count; ++i)
        m_Offsets[i] = {static_cast<uint16_t>(4 * count + 12 * i), 0};
}

// The display option and the interval have no bytes here and stay as they are.
void CPictureDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PictureDisplayRecord& display = AsPictureDisplay(editorRecord);
    const uint32_t optionBefore = display.DisplayOption(), intervalBefore = display.Interval();
    const uint32_t modeBefore = display.SwitchingMode();
    const uint8_t storedMode = m_Pictures.m_SwitchingMode;
    if (storedMode > kHighestListMode)
        m_Pictures.m_SwitchingMode = 0; // read by the main address all the same
    ::CPictureDisplayFileRecord::ToEditorObject(editorRecord);
    m_Pictures.m_SwitchingMode = storedMode;
    if (storedMode > kHighestListMode)
        display.SwitchingMode() = modeBefore;
    display.DisplayOption() = optionBefore;
    display.Interval() = intervalBefore;
    display.DisplayFlag() = (m_Geometry.m_Flags & kDisplayFlagBit) ? 1 : 0;
}
} // namespace ser410
