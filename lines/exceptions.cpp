/*
 * Puts the bad index into the message: index 7 gives "(7)".
 */
#include "lines/exceptions.h"

EStringListError::EStringListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
