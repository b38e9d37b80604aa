// A part drawn from a design whose areas the representation manager lays out for the part (a
// selector switch, a potentiometer): besides the usual editing as a whole, the areas can be edited
// one by one, and every change of the rectangle or the design keeps the manager's layout in step.
// The area-edit word of the record says which editing is on; a record change keeps it.
#pragma once
#include "PartBases/CDesignAreaGeometry.h"
#include "PartBases/CRecordPart.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"

template <class KindRecord> class CAreaEditedPart : public CRecordPart<KindRecord>
{
    using Base = CRecordPart<KindRecord>;

public:
    // attributes
    bool IsEditingAreas() { return AreaEditMode(this->m_record) == CDesignAreaGeometry::kAreas; }
    int AreaHandleCount() const { return m_AreaHandleCount; }

    // overridables: record exchange
    int Query(int code, void* data) override
    {
        if (code == kQueryExtended)
            return CPartsObject::AnswerExtendedSettings(this->m_record, data);
        if (code == kQueryListNumbers)
            return MergeListNumbers(data);
        return this->QueryPartInfo(this->m_record, code, data);
    }
    int UpdateFromRecord(int code, void* data) override
    {
        if (code == kQueryListNumbers)
            return TakeListNumbersOf(data);
        const int answer = Base::UpdateFromRecord(code, data);
        if (answer == 0 || code != kUpdatePosition)
            return answer;
        return CDesignAreaGeometry::SendLayoutRequest(WM_REP_SCALE_LAYOUT, this->m_record);
    }
    // A new design is laid out before anything moves, so that a refusal leaves the part and its
    // registrations as they were.
    int SetRecord(DataRecord* record) override
    {
        auto* given = dynamic_cast<KindRecord*>(record);
        if (given == nullptr || CPartsObject::CheckDesignPictures(*given) == 0 ||
            RebuildLayoutFor(*given) == 0)
            return 0;
        const int32_t areaMode = AreaEditMode(this->m_record);
        const int answer = Base::SetRecord(record);
        AreaEditMode(this->m_record) = areaMode;
        return answer;
    }
    int ApplyKindSettings(DataRecord* record) override
    {
        auto* given = dynamic_cast<KindRecord*>(record);
        if (given == nullptr || RebuildLayoutFor(*given) == 0)
            return 0;
        const int32_t areaMode = AreaEditMode(this->m_record);
        const int answer = Base::ApplyKindSettings(record);
        AreaEditMode(this->m_record) = areaMode;
        return answer;
    }
    int RefreshFromRecord(int code, DataRecord* record) override
    {
        const int answer = Base::RefreshFromRecord(code, record);
        if (answer == 1)
        {
            CDesignAreaGeometry::SendLayoutRequest(WM_REP_BUILD_PART_LAYOUT, this->m_record);
            CDesignAreaGeometry::SendLayoutRequest(WM_REP_RESCALE_LAYOUT, this->m_record);
        }
        return answer;
    }
    // Whether the sheet was taken or cancelled, the layout follows the record the part ends with;
    // a taken sheet answers 1 even where the manager keeps no layout, so its undo step stays.
    int EditProperties() override
    {
        const int answer = Base::EditProperties();
        CDesignAreaGeometry::SendLayoutRequest(WM_REP_SCALE_LAYOUT, this->m_record);
        return answer;
    }
    int OnPropertiesCancelled() override
    {
        CPartsObject::ReleaseKindNumber(this->m_record);
        ReleaseSerial();
        return 1;
    }

    // overridables: area editing
    int CanBeginPointEdit() override { return IsEditingAreas() ? 0 : 1; }
    int BeginPointEdit() override
    {
        AreaEditMode(this->m_record) = CDesignAreaGeometry::kAreas;
        m_AreaHandleCount = 4;
        return CDesignAreaGeometry::SendLayoutRequest(WM_REP_ENABLE_DESIGN_AREAS, this->m_record);
    }
    int EndPointEdit() override
    {
        AreaEditMode(this->m_record) = CDesignAreaGeometry::kWholePart;
        return CDesignAreaGeometry::SendLayoutRequest(WM_REP_DISABLE_DESIGN_AREAS, this->m_record);
    }

    // overridables: geometry, of the areas while they are edited
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override
    {
        if (!IsEditingAreas())
            return Base::DrawTracker(dc, options, handleCount);
        if (options == nullptr)
            return 0;
        if (!CPartsObject::PassesListFilter(*options, this->m_record))
            return 1;
        return dc != nullptr
                   ? CDesignAreaGeometry::DrawTrackers(dc, *options, this->m_record, m_AreaHandleCount)
                   : 0;
    }
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override
    {
        if (!IsEditingAreas())
            return Base::HitTest(point, mode, options);
        if (point == nullptr ||
            (options != nullptr && !CPartsObject::PassesListFilter(*options, this->m_record)))
            return 0;
        return CDesignAreaGeometry::HitTest(*point, this->m_record);
    }
    int HitTestHandle(POINT* point, int handleCount) override
    {
        if (!IsEditingAreas())
            return Base::HitTestHandle(point, handleCount);
        return point != nullptr ? CDesignAreaGeometry::HitTestHandle(*point, this->m_record, handleCount)
                                : -1;
    }
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override
    {
        if (!IsEditingAreas())
            return Base::DrawOutline(dc, options, drag);
        if (dc == nullptr || options == nullptr || drag == nullptr)
            return 0;
        return CDesignAreaGeometry::DrawOutline(dc, *options, this->m_record, *drag);
    }
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override
    {
        if (!IsEditingAreas())
            return Base::DrawPreview(dc, options, target, handle);
        if (dc == nullptr || options == nullptr || target == nullptr)
            return 0;
        return CDesignAreaGeometry::DrawPreview(dc, *options, this->m_record, *target);
    }
    int Move(FigureRecord* drag) override
    {
        if (drag == nullptr)
            return 0;
        if (!IsEditingAreas())
            return Base::Move(drag);
        return CDesignAreaGeometry::Move(this->m_record, *drag);
    }
    // A request for a point changes nothing; a whole part rescales its layout to the new rectangle.
    int Resize(FigureRecord* target, int handle) override
    {
        if (target == nullptr)
            return 0;
        if (target->m_StartPoint == target->m_EndPoint)
            return 1;
        if (IsEditingAreas())
            return CDesignAreaGeometry::Resize(this->m_record, *target, handle);
        if (Base::Resize(target, handle) == 0)
            return 0;
        return CDesignAreaGeometry::SendLayoutRequest(WM_REP_SCALE_LAYOUT, this->m_record);
    }
    int GetBoundingRect(RECT* out, int code) override
    {
        if (out == nullptr)
            return 0;
        if (code == kAreaBoundsCode && IsEditingAreas())
            return CDesignAreaGeometry::GetBoundingRect(this->m_record, out);
        return Base::GetBoundingRect(out, code);
    }

protected:
    static constexpr int kUpdatePosition = 8;
    static constexpr int kAreaBoundsCode = 79;

    virtual int32_t& AreaEditMode(KindRecord& record) = 0;
    // The counter a kind gives its serial number back to, when its sheet was cancelled.
    virtual void ReleaseSerial() {}

    // The layout steps of the creation modes: a design entry has its layout made and refilled
    // before it is loaded, a placed or named part has it made once it has its record.
    void BuildWithLayout(int mode, const KindRecord& given, bool scaleNewLayout)
    {
        if (mode == CREATION_DESIGN_ENTRY)
        {
            KindRecord entry(given);
            CDesignAreaGeometry::SendLayoutRequest(WM_REP_BUILD_PART_LAYOUT, entry);
            CDesignAreaGeometry::SendLayoutRequest(WM_REP_REBUILD_LAYOUT, entry);
        }
        this->Build(mode, given);
        if (mode == CREATION_PLACED || mode == CREATION_NAMED)
        {
            CDesignAreaGeometry::SendLayoutRequest(WM_REP_BUILD_PART_LAYOUT, this->m_record);
            // A part placed at a point has no size yet: scaled to it, the layout would keep no size
            // either, whatever size the part takes then, since each scaling goes from the size reached
            // last. It keeps its design's size until the part takes one.
            if (scaleNewLayout && HasSize(this->m_record))
                CDesignAreaGeometry::SendLayoutRequest(WM_REP_SCALE_LAYOUT, this->m_record);
        }
    }
    static bool HasSize(const KindRecord& record)
    {
        return record.m_StartPoint.x != record.m_EndPoint.x && record.m_StartPoint.y != record.m_EndPoint.y;
    }
    // The query code 167 of a selection: each list number stays where it equals this part's, else
    // it becomes mixed.
    int MergeListNumbers(void* data)
    {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        if (PartFields::ListNumber1(*lists) != PartFields::ListNumber1(this->m_record))
            PartFields::ListNumber1(*lists) = kMixed;
        if (PartFields::ListNumber2(*lists) != PartFields::ListNumber2(this->m_record))
            PartFields::ListNumber2(*lists) = kMixed;
        return 1;
    }
    int TakeListNumbersOf(void* data)
    {
        auto* lists = dynamic_cast<PartsRecord*>(static_cast<DataRecord*>(data));
        if (lists == nullptr)
            return 0;
        const int32_t first = PartFields::ListNumber1(*lists);
        const int32_t second = PartFields::ListNumber2(*lists);
        this->TakeListNumbers(first != kMixed ? first : PartFields::ListNumber1(this->m_record),
                              second != kMixed ? second : PartFields::ListNumber2(this->m_record));
        return 1;
    }

    int32_t m_AreaHandleCount = 0;

private:
    // Another design (both numbers set) needs the layout refilled; 0 when the manager cannot.
    int RebuildLayoutFor(KindRecord& given)
    {
        const uint32_t now = this->m_record.SecondDesignNumber();
        const uint32_t next = given.SecondDesignNumber();
        if (now == 0 || next == 0 || now == next)
            return 1;
        return CDesignAreaGeometry::SendLayoutRequest(WM_REP_REBUILD_LAYOUT, given);
    }
};
