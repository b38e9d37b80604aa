#include "CByteArray.h"

CByteArray::CByteArray() = default;

CByteArray::~CByteArray() = default;
