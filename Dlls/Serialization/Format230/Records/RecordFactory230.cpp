#include "Format230/Records/RecordFactory230.h"

#include <algorithm>
#include <iterator>

#include "Format260/Records/RecordFactory260.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace ser230
{
namespace
{
// The 2.60 kinds whose records format 2.30 stores byte for byte the same.
const int32_t kKindsAs260[] = {TYPE_PIE_CHART, TYPE_POTENTIO_METER};

bool IsFigureOrPart(int32_t typeCode)
{
    const ser410::RecordClass kind = ser410::CRecordFactory::ClassifyTypeCode(typeCode);
    return kind == ser410::RecordClass::Figure || kind == ser410::RecordClass::Part;
}

bool KeepsRowOf260(int32_t typeCode)
{
    return !IsFigureOrPart(typeCode) ||
           std::find(std::begin(kKindsAs260), std::end(kKindsAs260), typeCode) != std::end(kKindsAs260);
}

ser410::CRecordFactory Rows230()
{
    ser410::CRecordFactory factory = ser260::Format260Records();
    for (const ser410::RecordFactoryRow& row : ser260::Format260Records().Rows())
        if (!KeepsRowOf260(row.m_TypeCode))
            factory.RemoveRow(row.m_TypeCode);
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format230Records()
{
    static const ser410::CRecordFactory factory = Rows230();
    return factory;
}
} // namespace ser230
