// The multi-function command (type code 536): a command whose operation is a list of actions, each
// a whole bit, word, screen, print or script command or a key button's key operation. Its own
// references are its common address and first condition; every address and script of its actions
// is registered and checked in its name.
#pragma once
#include "ButtonsAndCommands/CActionList.h"
#include "ButtonsAndCommands/CCommandPart.h"
#include "Records/ScreenObjects/MultiFunctionCommandRecord.h"

class CMultiFunctionCommand : public CCommandPart<MultiFunctionCommandRecord>
{
public:
    // construction: creation modes 1, 2, 4 and 7; any other mode keeps the defaults
    CMultiFunctionCommand() = default;
    CMultiFunctionCommand(int mode, const MultiFunctionCommandRecord& record) { Build(mode, record); }

    // overridables
    int CollectReferences(AddressHandleMap* handles) override;
    int Recalculate(int first, int second) override;
    int Prepare(int first, int second) override;
    int ApplyRecordSettings(DataRecord* record) override;

protected:
    PartAddressSet AddressSet(MultiFunctionCommandRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem, const ProblemNaming& naming) override;
    bool LabelOf(uint32_t& value, BOOL& isNumber) override;
    void FillAddressInfo(ObjectTextRecord& info) override;
    int RegisterKindReferences(MultiFunctionCommandRecord& record) override;
    int ReleaseKindReferences(MultiFunctionCommandRecord& record) override;
    int MoveKindReferences(MultiFunctionCommandRecord& oldRecord,
                           MultiFunctionCommandRecord& newRecord) override;
    void AdmitRecord(MultiFunctionCommandRecord& record) override;
    bool CountsItself() const override { return false; }
    bool ChecksConditionFirst() const override { return true; }
    int ValidateCopy(MultiFunctionCommandRecord& next, const IncrementSettings& settings) override;
    void AdvanceCopy(MultiFunctionCommandRecord& record, const IncrementSettings& settings) override;

private:
    static CActionList ActionsOf(MultiFunctionCommandRecord& record)
    {
        return CActionList(record.m_SubOperations);
    }
};
