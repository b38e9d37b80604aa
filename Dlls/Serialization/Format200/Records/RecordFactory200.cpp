#include "Format200/Records/RecordFactory200.h"

namespace ser200
{
namespace
{
ser410::CRecordFactory Rows200()
{
    ser410::CRecordFactory factory;
    SetFigureRows200(factory);
    SetPartRows200(factory);
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format200Records()
{
    static const ser410::CRecordFactory factory = Rows200();
    return factory;
}
} // namespace ser200
