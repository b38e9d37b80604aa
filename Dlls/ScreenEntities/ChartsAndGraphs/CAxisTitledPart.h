// The graph parts whose axis titles may come from the message manager: while they do, the title messages
// are registered with every other reference of the part, moved with its record and refreshed on request.
#pragma once
#include "ChartsAndGraphs/AxisTitle.h"
#include "PartBases/CRecordPart.h"

template <class KindRecord> class CAxisTitledPart : public CRecordPart<KindRecord>
{
public:
    int RegisterReferences() override
    {
        const int others = CRecordPart<KindRecord>::RegisterReferences();
        return RegisterAxisTitleMessages(this->m_record) && others;
    }
    int ReleaseReferences() override
    {
        const int others = CRecordPart<KindRecord>::ReleaseReferences();
        return ReleaseAxisTitleMessages(this->m_record) && others;
    }
    // The message-reference refresh of the part slot table.
    int Validate(int, int) override
    {
        ReleaseAxisTitleMessages(this->m_record);
        return RegisterAxisTitleMessages(this->m_record);
    }

protected:
    void MoveKindReferences(KindRecord& oldRecord, KindRecord& newRecord) override
    {
        MoveAxisTitleMessages(oldRecord, newRecord);
    }
};
