#include "Records/Monitor/MonitorPlacementRecord.h"

MonitorPlacementRecord::~MonitorPlacementRecord() = default;
