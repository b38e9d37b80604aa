#include "InputsAndDisplays/NumericPartFields.h"

int NumericStartPage(int item, uint32_t extendedSettings)
{
    switch (item)
    {
    case 1: return 1;
    case 3: return 2;
    case 4: return 3;
    case 8: return 4;
    case 9: return extendedSettings == 1 ? 5 : 0;
    case 10: return 6;
    default: return 0;
    }
}

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "SlotTable.h"
#include "ScreenObjectSeries.h"

HWND OpenScreenEditor(uint32_t screenKey)
{
    HWND editor = nullptr;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_WINDOW, screenKey, reinterpret_cast<LPARAM>(&editor)) != 1)
        return nullptr;
    return editor;
}

CString DecimalSeparatorText(uint32_t kind)
{
    CString text;
    if (kind <= 4)
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, 40030 + kind, reinterpret_cast<LPARAM>(&text));
    return text;
}

bool DigitCountIsIntegerDigits()
{
    uint8_t option = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_PROJECT_OPTION_A, 0, reinterpret_cast<LPARAM>(&option));
    return option != 0;
}

void ChangeTextAddressUses(PartsRecord& record, int firstText, bool add)
{
    for (int text = firstText; text < 2; ++text)
    {
        if (record.ConditionEnabled(static_cast<size_t>(text)) != 1)
            continue;
        CDWordArray& list = record.m_ConditionTagHandles[static_cast<size_t>(text)];
        for (int i = 0; i < list.GetSize(); ++i)
            if (add)
                CPartsObject::AddAddressReference(list.ElementAt(i), record);
            else
                CPartsObject::ReleaseAddressReference(list.ElementAt(i), record);
    }
}

void CollectTextAddresses(PartsRecord& record, int firstText, ObjectListsRecord& check, int wordCount)
{
    for (int text = firstText; text < 2; ++text)
    {
        if (record.ConditionEnabled(static_cast<size_t>(text)) != 1)
            continue;
        CDWordArray& list = record.m_ConditionTagHandles[static_cast<size_t>(text)];
        for (int i = 0; i < list.GetSize(); ++i)
        {
            const uint32_t handle = list.ElementAt(i);
            CPartsObject::CollectAddress(&handle, 1, check, wordCount);
        }
    }
}

int AddLabelMessage(PartsRecord& record)
{
    using namespace NumericPartFields;
    return LabelFlag(record) == 1 ? CPartsObject::AddMessageReference(&LabelMessage(record), record) : 1;
}

int ReleaseLabelMessage(PartsRecord& record)
{
    using namespace NumericPartFields;
    return LabelFlag(record) == 1 ? CPartsObject::ReleaseMessageReference(LabelMessage(record), record) : 1;
}

void MoveLabelMessage(PartsRecord& oldRecord, PartsRecord& newRecord)
{
    using namespace NumericPartFields;
    const bool before = LabelFlag(oldRecord) == 1;
    const bool after = LabelFlag(newRecord) == 1;
    if (before && after)
        CPartsObject::SwapMessageReference(LabelMessage(oldRecord), oldRecord, &LabelMessage(newRecord), newRecord);
    else if (before)
        ReleaseLabelMessage(oldRecord);
    else if (after)
        AddLabelMessage(newRecord);
}

void TakeProjectDatabaseFlag(DataPartsRecord& record)
{
    int32_t colour = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_IS_COLOUR_DISPLAY, 0, reinterpret_cast<LPARAM>(&colour));
    if (colour == 0)
        NumericPartFields::ProjectDatabaseFlag(record) = 1;
}

void PrepareNamedInput(DataPartsRecord& record)
{
    TakeProjectDatabaseFlag(record);
    NumericPartFields::Alignment(record) = 2;
}

void CopyNamedNumericDefaults(DataPartsRecord& defaults, DataPartsRecord* asked, bool display)
{
    using namespace NumericPartFields;
    if (display)
        FontSizeCode(defaults) = FontSizeCode(*asked);
    StyleWord(defaults) = StyleWord(*asked);
    ValueMagnificationX(defaults) = ValueMagnificationX(*asked);
    ValueMagnificationY(defaults) = ValueMagnificationY(*asked);
    TextSizeByte(defaults) = TextSizeByte(*asked);
    if (defaults.m_PictureImportFlag != 1 || ScreenObjectSeries().namedTextFramesTakeDefaultsFirst)
        Alignment(defaults) = Alignment(*asked);
    if (display)
        DisplayTextColour(defaults) = DisplayTextColour(*asked);
    else
    {
        InputTextColour(defaults) = InputTextColour(*asked);
        SecondColour(defaults) = SecondColour(*asked);
        ProjectDatabaseFlag(defaults) = ProjectDatabaseFlag(*asked);
    }
}

void AlignNamedDisplay(DataPartsRecord& record)
{
    using namespace NumericPartFields;
    if (record.m_PictureImportFlag == 1)
        Alignment(record) = 1;
    else
    {
        TakeProjectDatabaseFlag(record);
        Alignment(record) = 2;
    }
}
