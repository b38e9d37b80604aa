// A part class for the tests: a bit button that does a part's duties through the services of the
// parts base, in the order the part classes follow. Its record's reference handle is its one device
// address; it shows the on state while its state is 1.
#pragma once
#include "PartBases/CPartsObject.h"
#include "Records/ScreenObjects/BitButtonRecord.h"

// The Notify code under which the test part fills an AddressCollection.
constexpr int kTestCollectAddresses = 172;

class CTestPart : public CPartsObject
{
public:
    // construction: a record of its own kind, taken as creation mode 1 (new), 159 (named) or 2
    explicit CTestPart(int mode = CREATION_LOADED, const BitButtonRecord* record = nullptr);

    BitButtonRecord& Record() { return m_record; }
    PartStateTexts Texts() { return PartStateTexts::Of(m_record); }

    int Query(int code, void* data) override;
    int GetRecord(DataRecord* out) override;
    int UpdateFromRecord(int code, void* data) override;
    int SetRecord(DataRecord* record) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int DrawTracker(CDC* dc, EditorViewOptions* options, int handleCount) override;
    int HitTest(POINT* point, int mode, EditorViewOptions* options) override;
    int HitTestHandle(POINT* point, int handleCount) override;
    int DrawOutline(CDC* dc, EditorViewOptions* options, FigureRecord* drag) override;
    int DrawPreview(CDC* dc, EditorViewOptions* options, FigureRecord* target, int handle) override;
    int Move(FigureRecord* drag) override;
    int Resize(FigureRecord* target, int handle) override;
    int GetBoundingRect(RECT* out, int mode) override;
    int GetTypeCode() override { return m_record.m_TypeCode; }
    int RefreshFromRecord(int code, DataRecord* record) override;
    int SaveState() override;
    int RestoreState() override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int EditProperties() override { return 0; }
    int Notify(int code, void* data) override;
    int SetFlagAndAnchor(int* operation, int* bitNumber, RECT* area) override;
    int OnPropertiesCancelled() override;
    int SetState(int state) override;
    void SetInputOrder(int) override {}
    int GetInputOrder() override { return -1; }
    int CollectReferences(AddressHandleMap* handles) override;
    int ApplyKindSettings(DataRecord* record) override;

private:
    BitButtonRecord m_record;
    BitButtonRecord m_saved;
    int m_state = 0;
};
