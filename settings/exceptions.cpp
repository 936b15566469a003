/*
 * Builds each exception's message from fixed text plus the given index, path or reason;
 * EFOpenError with a reason appends it after ": ".
 */
#include "settings/exceptions.h"

EStringListError::EStringListError(int index)
    : Exception("List index out of bounds (" + std::to_string(index) + ")") {}

EFOpenError::EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception("Cannot open file " + path + ": " + reason) {}

EFCreateError::EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}

EWriteError::EWriteError() : Exception("Stream write error") {}
