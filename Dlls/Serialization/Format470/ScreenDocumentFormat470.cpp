// The screen documents' table of format 4.70: its record classes (ScreenRecordClasses), the model
// filter and the scaled linked screens.
#include "Documents/ScreenDocumentFormat.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format470/RecordTextTables.h"
#include "Format470/ScreenRecordClasses.h"
#include "Records/Figures/CFigureGroupFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiButtonFileRecord.h"
#include "Records/ButtonsAndCommands/CMultiFunctionCommandFileRecord.h"
#include "Records/PartBases/CPartGroupFileRecord.h"
#include "Records/PartBases/PartRecordBlocks.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
CFileRecord* Told(CFileRecord* record, int32_t screenKind)
{
    if (record != nullptr)
        record->SetScreenKind(screenKind);
    return record;
}

class Format470Table : public ScreenDocumentFormat
{
public:
    CFileRecord* CreateRecord(int32_t typeCode, int32_t screenKind) const override
    {
        const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
        return row != nullptr && row->m_MakeRecord != nullptr ? Told(row->m_MakeRecord(), screenKind) : nullptr;
    }
    ScreenObjectRecord* CreateEditorRecord(int32_t typeCode) const override
    {
        const ScreenRecordClass* row = FindScreenRecordClass(typeCode);
        return row != nullptr ? row->m_MakeEditorRecord() : nullptr;
    }
    CFileRecord* CreateGroupMarker(int section, int32_t screenKind) const override
    {
        if (section == 0)
            return Told(new CFigureGroupFileRecord, screenKind);
        return Told(new CPartGroupFileRecord, screenKind);
    }
    bool ShapeHasSubKind(uint8_t shapeCode) const override { return FigureKindHasSubKind(shapeCode); }
    CFileRecord* CreateFigureRecord(uint8_t tag, uint8_t shapeCode, uint8_t byte20,
                                    int32_t screenKind) const override
    {
        const int32_t typeCode = FigureTypeCodeOf(tag, shapeCode, byte20);
        if (typeCode == TYPE_GROUP_MARKER)
            return CreateGroupMarker(0, screenKind);
        return typeCode == TYPE_NO_RECORD ? nullptr : CreateRecord(typeCode, screenKind);
    }
    CFileRecord* CreateRecordForKind(const ObjectIndexEntry& entry, const uint8_t kindPart[3],
                                     int32_t screenKind) const override
    {
        const int32_t type = PartTypeCodeOf(entry.m_Family.m_Category, entry.m_Class.m_Category, kindPart);
        if (type == TYPE_NO_RECORD || IsFigureTypeCode(type))
            return nullptr;
        return CreateRecord(type, screenKind);
    }
    CFileRecord* CreateMemberGroup(uint8_t objectClass, int32_t screenKind) const override
    {
        if (objectClass == OBJECT_CLASS_MULTI_BUTTON)
            return Told(new CMultiButtonFileRecord, screenKind);
        if (objectClass == OBJECT_CLASS_MULTI_FUNCTION_COMMAND)
            return Told(new CMultiFunctionCommandFileRecord, screenKind);
        return nullptr;
    }
    bool FiltersOperationsByModel() const override { return true; }
    bool ScalesLinkedScreens() const override { return true; }
    const uint8_t* PopupFlagBits() const override
    {
        static const uint8_t kBits[] = {0, 1, 2, 4, 5};
        return kBits;
    }
    bool StoresPopupMode() const override { return true; }
    bool TextExportTellsFailedRows() const override { return false; }
    UINT PopupTitleSourceLabel(bool reading) const override
    {
        return reading ? TXT_UI_SER_LABEL_TEXT_SOURCE : TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN;
    }
    const CodeTextTable& PopupTitleFontTexts() const override { return kFontTypeTexts; }
    uint32_t HighestSecurityGroup(int32_t) const override { return UINT32_MAX; }
};
} // namespace

const ScreenDocumentFormat& Format470Documents()
{
    static const Format470Table table;
    return table;
}
