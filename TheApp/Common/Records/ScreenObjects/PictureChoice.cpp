/*
 * Holds only the defaulted destructor of a plain data record.
 */
#include "Records/ScreenObjects/PictureChoice.h"

PictureChoice::~PictureChoice() = default;
