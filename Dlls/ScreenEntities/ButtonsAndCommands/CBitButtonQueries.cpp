// The bit button's answers to the editor: queries, group updates and drawing.
#include "ButtonsAndCommands/CBitButton.h"

#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

using namespace BitButtonFields;

namespace
{
constexpr int kQueryGroupSheet = 95;

// The settings a group property sheet shows and applies for many parts at once: design, texts,
// fonts, colours, alignments and the rectangle. The owner, the objects, the addresses and the
// conditions stay the part's own.
void CopyAppearance(BitButtonRecord& to, const BitButtonRecord& from)
{
    const uint32_t owner = to.m_OwnerKey;
    const CObjectGroupList objects(to.m_Objects);
    to.PartAppearanceRecord::CopyFrom(from);
    to.m_OwnerKey = owner;
    to.m_Objects = objects;
    to.m_TargetAddress = from.m_TargetAddress;
    to.m_SourceAddress = from.m_SourceAddress;
    to.m_OnStateColour = from.m_OnStateColour;
    to.m_OnStateText = from.m_OnStateText;
    to.m_Font = from.m_Font;
    to.m_SecondFont = from.m_SecondFont;
    to.m_VerticalAlignment = from.m_VerticalAlignment;
    to.m_HorizontalAlignment = from.m_HorizontalAlignment;
    to.m_ButtonColour = from.m_ButtonColour;
    to.m_SourceWordCount = from.m_SourceWordCount;
    to.m_SecondByte = from.m_SecondByte;
    to.m_OnStateColour = from.m_OnStateColour;
    to.m_OnStateText = from.m_OnStateText;
    to.m_SeparateOffTextFlag = from.m_SeparateOffTextFlag;
    to.m_OffStateMessageNumber = from.m_OffStateMessageNumber;
    to.m_OnStateMessageNumber = from.m_OnStateMessageNumber;
}

} // namespace

int CBitButton::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryOwnFont:
        return MessageHasOwnFont(data == nullptr ? Texts().offMessage[0] : Texts().onMessage[0], m_record);
    case kQueryExtended:
        return AnswerExtendedSettings(m_record, data);
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo:
        return data != nullptr && QueryPartInfo(m_record, code, data) != 0 &&
               FillObjectInfo(*static_cast<ObjectTextRecord*>(data));
    case kQueryGroupSheet: {
        auto* sheet = dynamic_cast<BitButtonRecord*>(static_cast<DataRecord*>(data));
        if (sheet == nullptr)
            return 0;
        CopyAppearance(*sheet, m_record);
        sheet->m_Objects = m_record.m_Objects;
        sheet->m_OwnerKey = m_record.m_OwnerKey;
        ExtendedSettings(*sheet) = ExtendedSettings(m_record);
        return QueryPartInfo(m_record, code, data);
    }
    case kQueryListNumbers: {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        if (PartFields::ListNumber1(*lists) != PartFields::ListNumber1(m_record))
            PartFields::ListNumber1(*lists) = kMixed;
        if (PartFields::ListNumber2(*lists) != PartFields::ListNumber2(m_record))
            PartFields::ListNumber2(*lists) = kMixed;
        return 1;
    }
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

int CBitButton::FillObjectInfo(ObjectTextRecord& info)
{
    FillPartTexts(info, &TargetAddress(m_record));
    return 1;
}

int CBitButton::UpdateFromRecord(int code, void* data)
{
    if (code == kQueryGroupSheet)
    {
        const auto* sheet = dynamic_cast<BitButtonRecord*>(static_cast<DataRecord*>(data));
        if (sheet == nullptr)
            return 0;
        BitButtonRecord old(m_record);
        BitButtonRecord next(m_record);
        CopyAppearance(next, *sheet);
        if (ApplyDesignChange(old, next) != 0)
        {
            PartStateTexts nextTexts = PartStateTexts::Of(next);
            SwapStateMessages(old, Texts(), next, nextTexts);
            m_record = next;
            ApplyMinimumSize(m_record, 40);
        }
        return UpdatePartFromRecord(m_record, code, data);
    }
    if (code == kQueryListNumbers)
    {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        const int32_t first = PartFields::ListNumber1(*lists);
        const int32_t second = PartFields::ListNumber2(*lists);
        TakeListNumbers(first != kMixed ? first : PartFields::ListNumber1(m_record),
                        second != kMixed ? second : PartFields::ListNumber2(m_record));
        return 1;
    }
    return UpdatePartFromRecord(m_record, code, data);
}

// --- drawing and geometry

int CBitButton::Draw(CDC* dc, EditorViewOptions* options)
{
    return DrawButton(dc, options, ShowsOnState(), TargetAddress(m_record));
}
