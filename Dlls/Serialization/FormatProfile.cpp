/*
 * Answers a format's lookups from its profile rows: the layout falls back to a default, model
 * questions go to the series with the format's version number, and revisions come from a table.
 */
#include "FormatProfile.h"

#include "SerializerSeries.h"
#include "SideFiles/ScriptDataFile.h"

const ScriptDataLayout& FormatLayouts::ScriptData() const
{
    return scriptData != nullptr ? *scriptData : kScriptData470;
}

bool FormatProfile::KeepsHeaderModel(int32_t model) const
{
    return series->KeepsModel(model, versionNumber);
}

int32_t FormatProfile::ModelOfHeader(uint8_t stored) const
{
    return KeepsHeaderModel(stored) ? stored : -1;
}

int32_t FormatProfile::ModelOfTransferHeader(uint8_t stored) const
{
    return series->ModelOfTransferHeader(stored, versionNumber);
}

uint16_t RecordProfile::RevisionOf(int32_t typeCode, uint16_t laterRevision) const
{
    // The first matching row wins; with a count of 0 the null table is never read.
    for (int32_t i = 0; i < revisionCount; ++i)
        if (revisions[i].typeCode == typeCode)
            return revisions[i].revision;
    return laterRevision;
}
