#include "CWordArray.h"

CWordArray::CWordArray() = default;

CWordArray::~CWordArray() = default;
