#include "Format290/Records/RecordFactory290.h"

#include "Format270/Records/RecordFactory270.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Records/ScreenObjects/TextFigureRecord.h"

namespace ser290
{
namespace
{
ser410::CRecordFactory Rows290()
{
    ser410::CRecordFactory factory = ser270::Format270Records();
    // The text figure converts its bitmap kind (the writing direction) both ways, which 2.70 keeps as
    // read: it is the later formats' record.
    factory.SetRow(ser410::RecordFactoryRowOf<ser410::CTextFigureFileRecord, TextFigureRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format290Records()
{
    static const ser410::CRecordFactory factory = Rows290();
    return factory;
}
} // namespace ser290
