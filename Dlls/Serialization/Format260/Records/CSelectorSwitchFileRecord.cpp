#include "Format260/Records/CSelectorSwitchFileRecord.h"

#include <algorithm>

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace ser260
{
namespace
{
constexpr uint32_t kModeBlockSize = 4; // mode, flag, value, a kept byte
constexpr uint16_t kValueBits = 0x00FF;
} // namespace

void CSelectorSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    m_Options = SelectorOptionBlock();
    ar.ReadExact(&m_Options, kModeBlockSize);
    m_Options.m_OptionValue &= kValueBits; // the byte after it is kept, not part of the value
    m_LibraryGroups = {};
    ar.ReadExact(&m_Body, sizeof m_Body);
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2);
    ReadOlderLeverSets(ar);
    ReadPositions(ar);
    ar.ReadExact(&m_Tail, sizeof m_Tail);
    m_Tail.m_AddressOption = 0; // a kept byte in 2.60: every position address is written
    ar.ReadExact(&m_KeptWord, sizeof m_KeptWord);
    m_Condition.Read(ar);
    m_Condition.IntoPart(*this);
}

void CSelectorSwitchFileRecord::ReadPositions(CArchive& ar)
{
    for (int index = 0; index < kPositions; ++index)
    {
        ar.ReadExact(&m_Positions[index], PositionBlockSize());
        ReadPaddedString(ar, m_PositionTexts[index]);
    }
    ReadOlderPositionAddresses(ar, AddressCount());
    for (uint32_t index = 0; index < AddressCount(); ++index)
        ClearUnusedBytes(m_Addresses[index]);
}

uint32_t CSelectorSwitchFileRecord::GetRecordSize() const
{
    uint32_t size = kPartHeadSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + kModeBlockSize +
                    sizeof m_Body + 4u * (m_Body.m_Count1 + m_Body.m_Count2) + sizeof m_Tail +
                    sizeof m_KeptWord + m_Condition.Size();
    if (UsesLeverSet1())
        size += m_Levers[0].StoredSize();
    if (UsesLeverSet2())
        size += m_Levers[1].StoredSize();
    for (int index = 0; index < kPositions; ++index)
        size += PositionBlockSize() + PaddedSize(m_PositionTexts[index]);
    return size + AddressCount() * (sizeof(SelectorAddressOption) + sizeof(UsedTagEntry));
}

void CSelectorSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& selector = static_cast<SelectorSwitchRecord&>(editorRecord);
    const uint8_t initialPosition = selector.m_SelectionByte;
    PartToEditor260(selector, [this](SelectorSwitchRecord& converted)
                    { ser330::CSelectorSwitchFileRecord::ToEditorObject(converted); });
    // The final block's byte is kept, not the initial position: that is the marked address's.
    selector.m_SelectionByte = initialPosition;
    MarkedAddressToEditor(selector, AddressCount());
    RectangleToEditor260(selector);
    m_Condition.KeepUnknownKind(selector.m_Trigger);
}

// The frame from the anchor, its right and bottom edges 0 where not positive, grown by every layer in use
// on all four sides.
void CSelectorSwitchFileRecord::RectangleToEditor260(SelectorSwitchRecord& selector) const
{
    const int32_t x = m_Anchor[0], y = m_Anchor[1];
    int32_t left = x, top = y;
    int32_t right = std::max(x + m_Body.m_Width - 1, 0);
    int32_t bottom = std::max(y + m_Body.m_Height - 1, 0);
    for (size_t layer = 0; layer < m_Levers.size(); ++layer)
    {
        if (layer == 0 ? !UsesLeverSet1() : !UsesLeverSet2())
            continue;
        const PotentioRect& rect = m_Levers[layer].m_Block.m_Rect;
        left = std::min(left, x + rect.m_Left);
        top = std::min(top, y + rect.m_Top);
        right = std::max(right, x + rect.m_Right);
        bottom = std::max(bottom, y + rect.m_Bottom);
    }
    selector.m_StartPoint = CPoint(left, top);
    selector.m_EndPoint = CPoint(right, bottom);
}
} // namespace ser260
