#include "CPtrArray.h"

CPtrArray::CPtrArray() = default;

CPtrArray::~CPtrArray() = default;
