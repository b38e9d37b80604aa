// The format's class tables of the screen document: which file record and which editor record a type
// code makes, which type code a stored figure (tag, figure kind, sub-kind) or a stored part (object
// class, file kind code, look-ahead bytes) stands for. A record class joins with one row of
// Format470Rows in ScreenRecordClasses.cpp; a stored kind whose class has no row yet loads as no record.
#pragma once
#include <cstdint>

#include "Documents/CRecordFactory.h"
#include "Records/ButtonsAndCommands/OperationClassLookAhead.h"

constexpr int32_t TYPE_KEY_COMMAND = 537;  // only a member of a multi-object part, or loaded
constexpr int32_t TYPE_SCRIPT_BUTTON = 538; // the same
constexpr int32_t TYPE_NO_RECORD = -1;

using ScreenRecordClass = RecordFactoryRow;

// The record classes of format 4.70, one row a kind, built once; a derived format copies the table.
const CRecordFactory& Format470Records();
// The row of a type code, or null when no record class stores it.
const ScreenRecordClass* FindScreenRecordClass(int32_t typeCode);
// The figure layer holds the type codes 0 to 14; every other code with a class is a part.
bool IsFigureTypeCode(int32_t typeCode);

// The type code of a stored figure by its tag byte, figure kind (record byte 1) and sub-kind (record
// byte 20, read only for the kinds 3, 5 and 6); TYPE_GROUP_MARKER for a group; TYPE_NO_RECORD for
// a combination the format does not know.
int32_t FigureTypeCodeOf(uint8_t tag, uint8_t figureKind, uint8_t subKind);
bool FigureKindHasSubKind(uint8_t figureKind);

// The type code of the part an object entry names by its object class (entry byte 1) and file kind
// code (entry byte 13). classData points at the first bytes of the record's own class data, the
// byte F and, two further on, K, which decide the key, bit or word class of the codes 51, 52, 56
// and 57, in the format's look-ahead form. TYPE_NO_RECORD for an unknown combination.
int32_t PartTypeCodeOf(uint8_t objectClass, uint8_t fileKind, const uint8_t classData[3],
                       const OperationLookAheadForm& form = {});

// The record stores of a multi-object part and a part group: object classes 110, 111 and 100.
constexpr uint8_t OBJECT_CLASS_PART_GROUP = 100;
constexpr uint8_t OBJECT_CLASS_MULTI_BUTTON = 110;
constexpr uint8_t OBJECT_CLASS_MULTI_FUNCTION_COMMAND = 111;
