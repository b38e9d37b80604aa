// The multi-function button (type code 535): a touch button that carries out a list of actions,
// each a whole bit, word, screen, print or script command or a key button's key operation. As a
// button it follows the part pattern; every address and script of its actions is registered and
// checked in its name, through short-lived commands of the actions' classes.
#pragma once
#include "ButtonsAndCommands/CActionList.h"
#include "PartBases/CRecordPart.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"

class CMultiButton : public CRecordPart<MultiButtonRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CMultiButton() = default;
    CMultiButton(int mode, const MultiButtonRecord& record) { Build(mode, record); }

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int SetRecord(DataRecord* record) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int Recalculate(int first, int second) override;
    int Prepare(int first, int second) override;
    int RefreshFromRecord(int code, DataRecord* record) override;
    int CollectReferences(AddressHandleMap* handles) override;
    int ApplyRecordSettings(DataRecord* record) override;

protected:
    PartAddressSet AddressSet(MultiButtonRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void CheckAfterConditions(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(MultiButtonRecord& oldRecord, MultiButtonRecord& newRecord) override;
    bool CountsInObjectTotal() const override { return false; }

private:
    static CActionList ActionsOf(MultiButtonRecord& record) { return CActionList(record.m_SubOperations); }
    static int RegisterActions(MultiButtonRecord& record);
    static int ReleaseActions(MultiButtonRecord& record);
};
