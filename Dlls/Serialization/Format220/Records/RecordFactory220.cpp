/*
 * Builds the format-2.20 record table on first use and hands out that one instance afterwards.
 */
#include "Format220/Records/RecordFactory220.h"

#include "Format200/Records/RecordFactory200.h"

namespace ser220
{
namespace
{
ser410::CRecordFactory Rows220()
{
    ser410::CRecordFactory factory;
    ser200::SetFigureRows200(factory);
    ser200::SetPartRows200(factory);
    // Runs last, so this format's rows are laid over the 2.00 ones.
    SetPartRows220(factory);
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format220Records()
{
    static const ser410::CRecordFactory factory = Rows220();
    return factory;
}
} // namespace ser220
