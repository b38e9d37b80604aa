/*
 * Defines the record's destructor out of line, with the default behaviour.
 */
#include "CommProgressRecord.h"

CommProgressRecord::~CommProgressRecord() = default;
