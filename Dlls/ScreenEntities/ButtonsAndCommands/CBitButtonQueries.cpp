// The bit button's answers to the editor: queries, list-number updates and drawing.
#include "ButtonsAndCommands/CBitButton.h"

#include "Records/Editor/EditorViewOptions.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/Screens/ScreenFileRequest.h"

using namespace BitButtonFields;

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
