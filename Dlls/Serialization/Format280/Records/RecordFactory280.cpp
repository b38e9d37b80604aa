/*
 * Builds the 2.80 record table from the 2.70 one by setting four rows: the two inputs, the screen
 * button and the screen command. Each row pairs a file record class with its editor record class,
 * and the finished table is shared by reference.
 */
#include "Format280/Records/RecordFactory280.h"

#include "Format270/Records/RecordFactory270.h"
#include "Format280/Records/CChrInputFileRecord.h"
#include "Format280/Records/CNumInputFileRecord.h"
#include "Format280/Records/ScreenChangeKinds280.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/ScreenCommandRecord.h"

namespace ser280
{
namespace
{
ser410::CRecordFactory Rows280()
{
    // A local copy, so the rows set below belong to the 2.80 table alone.
    ser410::CRecordFactory factory = ser270::Format270Records();
    // The inputs keep their input order and their option 4 (D).
    factory.SetRow(ser410::RecordFactoryRowOf<CChrInputFileRecord, ChrInputRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CNumInputFileRecord, NumInputRecord>());
    // A popup target keeps the addresses of its position.
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenButtonFileRecord, ScreenButtonRecord>());
    factory.SetRow(ser410::RecordFactoryRowOf<CScreenCommandFileRecord, ScreenCommandRecord>());
    return factory;
}
} // namespace

const ser410::CRecordFactory& Format280Records()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference;
    // C++ runs this initialization once even when threads arrive together.
    static const ser410::CRecordFactory factory = Rows280();
    return factory;
}
} // namespace ser280
