#include "Records/Communication/OwnedRecordArray.h"

OwnedRecordArray::~OwnedRecordArray() = default;
