#include "Records/Values/PatternChoice.h"

PatternChoice::~PatternChoice() = default;
