#include "Records/Project/SecurityGroupRecord.h"

SecurityGroupRecord::~SecurityGroupRecord() = default;

SecurityDataRecord::~SecurityDataRecord() = default;
