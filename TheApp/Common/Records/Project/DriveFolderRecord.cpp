#include "Records/Project/DriveFolderRecord.h"

DriveFolderRecord::~DriveFolderRecord() = default;
