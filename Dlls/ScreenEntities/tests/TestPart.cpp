/*
 * Keeps one bit button record as the part's whole state and a second one as the saved state that
 * RestoreState goes back to. The methods check their arguments and pass the record to the services
 * of the parts base, answering 0 when they refuse. A record given from outside reaches m_record by
 * several ways: SetRecord exchanges the counted references with it, while RefreshFromRecord and
 * ApplyKindSettings replace the record without that exchange. RegisterReferences and
 * ReleaseReferences count what the current record uses, so they depend on which record is in place
 * when they run.
 */
#include "TestPart.h"

#include "Records/Screens/AddressCollection.h"
#include "PartBases/PartObjectInfo.h"
#include "Records/Editor/EditorViewOptions.h"

CTestPart::CTestPart(int mode, const BitButtonRecord* record)
{
    // The given values go in before the mode's steps, which then number the part and set defaults
    // on top of them; a loaded part takes no further step.
    if (record != nullptr)
        m_record = *record;
    if (mode == CREATION_PLACED)
    {
        AssignDefaultName(m_record);
        TakeObjectSerial(m_record);
        ResetDesign(m_record);
        TakeKindDefaults(m_record, CREATION_PLACED);
        // A copy whose design source is plain serves as the old record, so that ApplyDesignChange
        // sees a change from a plain design to the one just chosen.
        BitButtonRecord none(m_record);
        PartFields::DesignSource(none) = DESIGN_PLAIN;
        ApplyDesignChange(none, m_record);
        PartFields::PanelFontNumber(m_record) = GetDefaultFontNumber();
    }
    else if (mode == CREATION_NAMED)
    {
        AssignDefaultName(m_record);
        TakeObjectSerial(m_record);
        // The pictures are imported only when the flag is 1; if the flag differs or the import
        // answers 0, the design comes from the preset.
        if (m_record.m_PictureImportFlag != 1 || ImportDesignPictures(m_record) == 0)
            ResetDesignFromPreset(m_record);
        TakeKindDefaults(m_record, CREATION_NAMED);
    }
    // Taken last, so that RestoreState returns to the record with its name, serial and defaults,
    // not to the bare input.
    m_saved = m_record;
}

int CTestPart::Query(int code, void* data)
{
    const int answer = QueryPartInfo(m_record, code, data);
    // The cast of data relies on QueryPartInfo having accepted code 5; the texts it does not
    // supply are added here.
    if (code == 5 && answer != 0)
    {
        auto& info = *static_cast<ObjectTextRecord*>(data);
        GetAddressText(&info.m_AddressText, m_record.m_ReferenceHandle);
        GetTagCommentText(&info.m_AddressTip, m_record.m_ReferenceHandle);
        GetTriggerActionText(&info.m_TriggerTypeText, m_record.m_Trigger, 1);
        GetTriggerActionText(&info.m_VisibleTriggerTypeText, m_record.m_Trigger, 2);
        GetListNumberText(&info.m_Security1Text, PartFields::ListNumber1(m_record),
                          PartFields::OwnerScreenKey(m_record));
    }
    return answer;
}

int CTestPart::GetRecord(DataRecord* out)
{
    auto* record = dynamic_cast<BitButtonRecord*>(out);
    if (record == nullptr)
        return 0;
    *record = m_record;
    return 1;
}

int CTestPart::UpdateFromRecord(int code, void* data)
{
    return UpdatePartFromRecord(m_record, code, data);
}

int CTestPart::SetRecord(DataRecord* record)
{
    const auto* given = dynamic_cast<BitButtonRecord*>(record);
    if (given == nullptr)
        return 0;
    // The design change works on a copy, since the caller's record is const here and m_record must
    // survive a refusal.
    BitButtonRecord next(*given);
    if (ApplyDesignChange(m_record, next) == 0)
        return 0;
    PartStateTexts nextTexts = PartStateTexts::Of(next);
    if (SwapRecordReferences(m_record, Texts(), next, nextTexts) == 0)
    {
        // The design change is already done at this point, so it is undone by the same call with
        // old and new exchanged.
        ApplyDesignChange(next, m_record);
        return 0;
    }
    // Has to precede the assignment below, which overwrites the old handle and the old record that
    // this call needs.
    SwapAddressReference(m_record.m_ReferenceHandle, m_record, next.m_ReferenceHandle, next);
    m_record = next;
    return ApplyMinimumSize(m_record, 40);
}

int CTestPart::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    // A part hidden by the list filter counts as drawn and answers 1, even without a device
    // context.
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    const int result = DrawPartDesign(dc, *options, m_record);
    DrawStateText(dc, *options, m_record, Texts(), m_state == 1);
    RECT rect;
    GetNormalizedRect(m_record, &rect);
    // Only the labels move in by 2: a part whose left edge is 10 gets them measured from 12, and
    // the record keeps its 10.
    rect.left += 2;
    DrawNameAndAddressLabels(dc, *options, m_record, &rect, m_record.m_ReferenceHandle, FALSE);
    DrawTriggerTextLabel(dc, *options, m_record, &rect, 1);
    DrawTriggerTextLabel(dc, *options, m_record, &rect, 2);
    if (options->m_ViewKind == 0 && options->m_ShowListNumber1 == 1)
        DrawListNumberLabel(dc, *options, &rect, PartFields::ListNumber1(m_record));
    if (options->m_ViewKind == 0 && options->m_ShowListNumber2 == 1)
        DrawListNumberLabel(dc, *options, &rect, PartFields::ListNumber2(m_record));
    return result;
}

int CTestPart::DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    return dc != nullptr ? DrawSelectionHandles(dc, m_record, *options, handleCount) : 0;
}

int CTestPart::HitTest(POINT* point, int, EditorViewOptions* options)
{
    // Without options there is no filter to ask, so the part can be hit. A filtered part answers 0
    // here, where Draw answers 1.
    if (point == nullptr || (options != nullptr && !PassesListFilter(*options, m_record)))
        return 0;
    return HitTestRect(*point, m_record);
}

int CTestPart::HitTestHandle(POINT* point, int handleCount)
{
    return point != nullptr ? HitTestHandles(*point, m_record, handleCount) : 0;
}

int CTestPart::DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag)
{
    return dc != nullptr && options != nullptr && drag != nullptr ? DrawMoveOutline(dc, *options, m_record, *drag) : 0;
}

int CTestPart::DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle)
{
    if (options == nullptr || target == nullptr)
        return 0;
    return DrawResizePreviewWithMargins(dc, *options, m_record, *target, handle);
}

int CTestPart::Move(FigureRecord* drag)
{
    return drag != nullptr ? MoveRecordRect(m_record, *drag) : 0;
}

int CTestPart::Resize(FigureRecord* target, int handle)
{
    return target != nullptr ? ResizeWithMargins(m_record, *target, handle) : 0;
}

int CTestPart::GetBoundingRect(RECT* out, int)
{
    return out != nullptr ? GetNormalizedRect(m_record, out) : 0;
}

int CTestPart::RefreshFromRecord(int code, DataRecord* record)
{
    const auto* given = dynamic_cast<BitButtonRecord*>(record);
    if ((code != 3 && code != 159) || given == nullptr)
        return 0;
    BitButtonRecord next(*given);
    IncrementSettings settings;
    // When no settings can be read the address stays as given and the copy goes on. A failed
    // increment returns before m_record is touched.
    if (ReadIncrementSettings(&settings) != 0 && IncrementAddress(next.m_ReferenceHandle, settings.m_AddressIncrement) == 0)
        return 0;
    m_record = next;
    TakeObjectSerial(m_record);
    IncrementTrigger1Addresses(&m_record, settings);
    IncrementTrigger2Addresses(&m_record, settings);
    return 1;
}

int CTestPart::SaveState()
{
    m_saved = m_record;
    return 1;
}

int CTestPart::RestoreState()
{
    // Goes through SetRecord rather than a plain assignment, so the references move back along
    // with the values and a refusal reaches the caller.
    return SetRecord(&m_saved);
}

int CTestPart::RegisterReferences()
{
    const int designs = RegisterDesignReferences(m_record);
    const int address = AddAddressReference(m_record.m_ReferenceHandle, m_record);
    // Condition number 0 means there is nothing to count and passes as success.
    const int condition1 = PartFields::ConditionNumber(m_record, 1) == 0 ||
                           AddConditionAddressReferences(PartFields::ConditionNumber(m_record, 1), 1, m_record) != 0;
    const int lists = AddListNumberReferences(m_record);
    const int messages = AddStateMessages(m_record, Texts());
    // The results are gathered first and joined here, so one failure does not keep the later
    // references from being counted.
    return designs && address && condition1 && lists && messages;
}

int CTestPart::ReleaseReferences()
{
    const int designs = ReleaseDesignReferences(m_record);
    const int address = ReleaseAddressReference(m_record.m_ReferenceHandle, m_record);
    const int lists = ReleaseListNumberReferences(m_record);
    const int messages = ReleaseStateMessages(m_record, Texts());
    return designs && address && lists && messages;
}

int CTestPart::Notify(int code, void* data)
{
    // The code is what vouches for the type of data: under any other code the cast below would
    // read a foreign object.
    if (code != kTestCollectAddresses || data == nullptr)
        return 0;
    auto& collection = *static_cast<AddressCollection*>(data);
    CollectAddress(&m_record.m_ReferenceHandle, 1, collection, 1);
    if (PartFields::ConditionNumber(m_record, 1) != 0)
        CollectConditionAddresses(PartFields::ConditionNumber(m_record, 1), 1, collection);
    return 1;
}

int CTestPart::SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area)
{
    if (operation == nullptr || bitNumber == nullptr)
        return 0;
    return SetRecordFlagAndAnchor(m_record, *operation, *bitNumber, area);
}

int CTestPart::OnPropertiesCancelled()
{
    ReleaseKindNumber(m_record);
    return ReleaseObjectSerial();
}

int CTestPart::SetState(int state)
{
    m_state = state;
    return 1;
}

int CTestPart::CollectReferences(AddressHandleMap* handles)
{
    if (handles == nullptr)
        return 0;
    // Each call runs before the results are joined; joined directly with ||, a hit in the first
    // would leave the condition handles unmapped.
    const int own = RemapHandle(&m_record.m_ReferenceHandle, *handles);
    const int first = RemapConditionHandles(m_record, 1, *handles);
    const int second = RemapConditionHandles(m_record, 2, *handles);
    return own != 0 || first != 0 || second != 0;
}

int CTestPart::ApplyKindSettings(DataRecord* record)
{
    auto* given = dynamic_cast<BitButtonRecord*>(record);
    if (given == nullptr)
        return 0;
    const int answer = ApplyDesignChange(m_record, *given);
    if (answer != 0)
    {
        // The design change has to see the old record, so it is replaced only after a non-zero
        // answer; the minimum size of 40 is then applied to the new one.
        m_record = *given;
        ApplyMinimumSize(m_record, 40);
    }
    return answer;
}
