#include "Format240/Records/RecordFactory240.h"

#include "Format230/Records/RecordFactory230.h"

namespace ser240
{
const ser410::CRecordFactory& Format240Records()
{
    return ser230::Format230Records();
}
} // namespace ser240
