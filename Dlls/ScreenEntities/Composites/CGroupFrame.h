// A temporary frame over the members of a group, with which the service window treats the group as
// one rectangle (handles, hit tests, move, resize, alignment). It draws nothing, answers type code 15
// and is never entered in the object table.
#pragma once
#include <cstdint>

#include "Figures/CFigureEntity.h"
#include "Records/ScreenObjects/FigureRecord.h"

class CGroupFrame : public CFigureEntity
{
public:
    // construction
    explicit CGroupFrame(uint32_t ownerKey);

    // operations
    void SetFrameRect(const RECT& rect);
    // Grows the frame to hold the rectangle too (the first rectangle sets it).
    int ExtendFrameRect(const RECT& rect);
    void SetFrameTag(int tag) { m_tag = tag; }
    int GetFrameTag() const { return m_tag; }

    // overridables
    int Query(int code, void* data) override;
    int GetRecord(DataRecord* out) override;
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int Flip(int axisAngle, RECT* centre) override;
    int Rotate(int angle, RECT* centre) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int GetBoundingRect(RECT* out, int mode) override;
    int GetTypeCode() override;
    int RefreshFromRecord(int code, DataRecord* record) override;
    int SaveState() override;
    int RestoreState() override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int EditProperties() override;
    int Notify(int code, void* data) override;
    int SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area) override;
    void SetInputOrder(int order) override;
    int GetInputOrder() override;

    // attributes
    const FigureRecord& FrameRecord() const { return m_record; }

private:
    FigureRecord m_record;
    int32_t m_rectValid = 0;
    int32_t m_tag = 0;
};
