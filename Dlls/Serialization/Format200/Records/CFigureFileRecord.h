// A drawing figure of format 2.00 over the later formats' record that reads the same bytes: only read (a
// 2.00 screen is never written), and it adds nothing to the cross references of the conversion: 2.00
// keeps no picture or position check of its figures.
#pragma once
#include "CCrossRefRegistry.h"
#include "Format260/Records/CLoadOnly260FileRecord.h"

namespace ser200
{
template <class Base> class CFigureFileRecord : public ser260::CLoadOnly260FileRecord<Base>
{
public:
    BOOL AddCrossReferences(int, CCrossRefRegistry&) override { return TRUE; }
};
} // namespace ser200
