/*
 * Defines both virtual destructors out of line, leaving cleanup to the members.
 */
#include "Records/Screens/ObjectFileComparison.h"

ObjectFileCompareEntry::~ObjectFileCompareEntry() = default;

ObjectFileComparison::~ObjectFileComparison() = default;
