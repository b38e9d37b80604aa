#include "Records/Values/WordArrayRecord.h"

WordArrayRecord::~WordArrayRecord() = default;

PointerArrayRecord::~PointerArrayRecord() = default;
