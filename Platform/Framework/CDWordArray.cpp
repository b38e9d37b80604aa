#include "CDWordArray.h"

CDWordArray::CDWordArray() = default;

CDWordArray::~CDWordArray() = default;
