#include "Format200/Records/RecordFactory200.h"

namespace ser200
{
void SetFigureRows200(ser410::CRecordFactory&)
{
}
} // namespace ser200
