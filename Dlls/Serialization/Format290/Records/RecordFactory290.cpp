#include "Format290/Records/RecordFactory290.h"

#include "Format270/Records/RecordFactory270.h"

namespace ser290
{
namespace
{
ser410::CRecordFactory Rows290()
{
    ser410::CRecordFactory factory = ser270::Format270Records();
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format290Records()
{
    static const ser410::CRecordFactory factory = Rows290();
    return factory;
}
} // namespace ser290
