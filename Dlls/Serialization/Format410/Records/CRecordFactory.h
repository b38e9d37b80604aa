// The record factory of format 4.10: the shared factory of the screen documents
// (Documents/CRecordFactory.h) over the 4.10 record classes, one row a kind. A derived format copies
// the table and patches it:
//   ser410::CRecordFactory factory = ser410::CRecordFactory::Format410();
//   factory.SetRow(ser410::RecordFactoryRowOf<CMyLampFileRecord, LampRecord>());
#pragma once
#include "Documents/CRecordFactory.h"
#include "Format410/Records/CFileRecord.h"

namespace ser410
{
using ::MakeEditorRecordOf;
using ::MakeFileRecord;
using ::RecordClass;
using ::RecordFactoryRow;
using ::RecordFactoryRowOf;
using ::SubItemRowOf;

constexpr int kFigureSection = ::CRecordFactory::kFigureSection;
constexpr int kPartSection = ::CRecordFactory::kPartSection;

class CRecordFactory : public ::CRecordFactory
{
public:
    using ::CRecordFactory::CRecordFactory;

    // The table of format 4.10, built once; a derived format copies it.
    static const CRecordFactory& Format410();
    // The group marker of a section: the figure group (tag 4) or the 4.10 named part group ('d').
    static CFileRecord* CreateGroupMarker(int section, int32_t screenKind);
};
} // namespace ser410
