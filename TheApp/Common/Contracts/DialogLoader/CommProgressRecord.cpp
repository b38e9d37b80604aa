#include "Contracts/DialogLoader/CommProgressRecord.h"

CommProgressRecord::~CommProgressRecord() = default;
