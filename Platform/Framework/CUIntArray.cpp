/*
 * Gives the array of unsigned ints its defaulted construction and destruction; CArray does the
 * element work.
 */
#include "CUIntArray.h"

CUIntArray::CUIntArray() = default;

CUIntArray::~CUIntArray() = default;
