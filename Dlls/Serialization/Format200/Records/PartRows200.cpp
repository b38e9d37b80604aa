#include "Format200/Records/RecordFactory200.h"

namespace ser200
{
void SetPartRows200(ser410::CRecordFactory&)
{
}
} // namespace ser200
