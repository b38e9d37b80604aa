// What every drawing figure does alike with the record it keeps by value and the saved copy of
// SaveState: record exchange, the rectangle geometry of its record, the screen-area check, the
// property dialog through the dialog loader and the answers of a figure without inputs or
// references. Each figure class derives from it over its drawing level and overrides what differs.
#pragma once
#include "Figures/CFigureEntity.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Editor/EditorViewOptions.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "Figures/HeldScreenSizes.h"

template <class Base, class Record> class CRecordFigure : public Base
{
public:
    // overridables
    int Query(int code, void* data) override
    {
        return CFigureEntity::QueryFigureRecord(m_record, code, data, this->m_PlacementState,
                                                this->m_OutsideFlag);
    }
    int GetRecord(DataRecord* out) override
    {
        Record* target = dynamic_cast<Record*>(out);
        if (target == nullptr)
            return 0;
        target->CopyFrom(m_record);
        return 1;
    }
    int UpdateFromRecord(int code, void* data) override
    {
        return CFigureEntity::UpdateFigureRecord(m_record, code, data, this->GetMinimumSize());
    }
    int SetRecord(DataRecord* record) override
    {
        const Record* source = dynamic_cast<const Record*>(record);
        if (source == nullptr)
            return 0;
        TakeAndSnap(*source);
        return 1;
    }
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override
    {
        return CScreenEntity::DrawSelectionHandles(dc, m_record, *options, handleCount);
    }
    int HitTest(POINT* point, int, EditorViewOptions*) override
    {
        return point != nullptr ? CFigureEntity::HitTestRect(*point, m_record) : 0;
    }
    int HitTestHandle(POINT* point, int handleCount) override
    {
        return point != nullptr ? CFigureEntity::HitTestHandles(*point, m_record, handleCount) : 0;
    }
    int Flip(int axisAngle, RECT* centre) override
    {
        return CFigureEntity::FlipRecordRect(axisAngle, m_record, centre);
    }
    int Rotate(int angle, RECT* centre) override
    {
        return CFigureEntity::RotateRecordRect(angle, m_record, centre);
    }
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override
    {
        return drag != nullptr ? CFigureEntity::DrawMoveOutline(dc, *options, m_record, *drag) : 0;
    }
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int) override
    {
        return target != nullptr ? CFigureEntity::DrawResizeOutline(dc, *options, m_record, *target) : 0;
    }
    int Move(FigureRecord* drag) override
    {
        return drag != nullptr ? CFigureEntity::MoveRecordRect(m_record, *drag) : 0;
    }
    int Resize(FigureRecord* target, int handle) override
    {
        return target != nullptr ? CFigureEntity::ResizeRecordRect(m_record, *target, handle) : 0;
    }
    int GetBoundingRect(RECT* out, int) override
    {
        return out != nullptr ? CFigureEntity::GetNormalizedRect(m_record, out) : 0;
    }
    int GetTypeCode() override { return m_record.m_TypeCode; }
    // Codes 3 and 159 take the record as SetRecord does.
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        return code == 3 || code == 159 ? this->SetRecord(record) : 0;
    }
    int SaveState() override
    {
        m_savedRecord.CopyFrom(m_record);
        return 1;
    }
    int RestoreState() override { return this->SetRecord(&m_savedRecord); }
    int RegisterReferences() override { return 1; }
    int ReleaseReferences() override { return 1; }
    // Code 171 checks the record against the screen's width and height in the lists record.
    int Notify(int code, void* data) override
    {
        auto* lists = static_cast<ObjectListsRecord*>(data);
        if (code != 171 || lists == nullptr)
        {
            this->m_OutsideFlag = 0;
            return 1;
        }
        POINT limit = {static_cast<LONG>(lists->ScreenWidth()), static_cast<LONG>(lists->ScreenHeight())};
        int32_t outside = 0;
        int inside = CFigureEntity::CheckInsideScreen(m_record, limit, &outside);
        lists->OutsideCount() += static_cast<uint32_t>(outside);
        this->m_PlacementState = 2;
        this->m_OutsideFlag = inside ? 0 : 1;
        return 1;
    }
    int SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area) override
    {
        if (operation == nullptr || bitNumber == nullptr)
            return 0;
        return CFigureEntity::SetRecordFlagAndAnchor(m_record, *operation, *bitNumber, area);
    }
    void SetInputOrder(int) override {}
    int GetInputOrder() override { return -1; }

    // attributes
    Record& RecordRef() { return m_record; }
    const Record& SavedRecord() const { return m_savedRecord; }

protected:
    // The whole record; a figure with a rule for taken records (the marker box, the bevel) adds it.
    virtual void TakeRecord(const Record& source) { m_record.CopyFrom(source); }
    void TakeAndSnap(const Record& source)
    {
        TakeRecord(source);
        CFigureEntity::SnapRecordOrigin(m_record, -1);
    }
    // A figure built from a stored record: placement state 2, then the screen-area check against
    // the screen's width and height from the project manager.
    void CheckStoredPlacement()
    {
        this->m_PlacementState = 2;
        int32_t extent[2] = {0, 0};
        HeldScreenSizes::Ask(m_record.m_OwnerKey, extent);
        ObjectListsRecord lists;
        lists.ScreenWidth() = static_cast<uint32_t>(extent[0]);
        lists.ScreenHeight() = static_cast<uint32_t>(extent[1]);
        this->Notify(171, &lists);
    }
    static bool IsStoredMode(int mode)
    {
        return mode == CREATION_LOADED || mode == CREATION_DESIGN_ENTRY || mode == CREATION_SERIALIZER_COPY;
    }
    // Runs the figure's property dialog on the copy; true only on IDOK.
    static bool RunPropertyDialog(WPARAM dialogCode, Record& copy)
    {
        return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, dialogCode,
                          reinterpret_cast<LPARAM>(&copy)) == IDOK;
    }
    // The caller's record as this figure's record class, or null for another kind of record.
    static const Record* AsRecord(const DataRecord* record) { return dynamic_cast<const Record*>(record); }

    Record m_record;
    Record m_savedRecord;
};

// The answers of a figure that refuses every vertex or end-point edit (the line and the flood fill,
// which do not derive from CFigureEntity).
template <class Record> class CPlainRecordFigure : public CRecordFigure<CGraphicEntity, Record>
{
public:
    int CanBeginPointEdit() override { return 0; }
    int BeginPointEdit() override { return 0; }
    int EndPointEdit() override { return 0; }
    int EditPoint(int, void*) override { return 0; }
    int AcceptsUpdate(int, int) override { return 1; }
};
