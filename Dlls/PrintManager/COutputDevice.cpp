#include "COutputDevice.h"

COutputDevice::~COutputDevice() = default;
