#include "CStringArray.h"

CStringArray::CStringArray() = default;

CStringArray::~CStringArray() = default;
