/*
 * Builds the message each file error shows the user from the path, adding ": " and the reason when
 * one is given.
 */
#include "files/file_errors.h"

EFOpenError::EFOpenError(const std::string& path) : Exception("Cannot open file " + path) {}

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception("Cannot open file " + path + ": " + reason) {}

EFCreateError::EFCreateError(const std::string& path) : Exception("Cannot create file " + path) {}

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception("Cannot create file " + path + ": " + reason) {}

EWriteError::EWriteError() : Exception("Stream write error") {}

// Passes the whole message through EWriteError's protected constructor, so it replaces the bare
// "Stream write error" of the default one.
EIncompleteFile::EIncompleteFile(const std::string& path) : EWriteError("Stream write error: " + path + " may be incomplete") {}

EIncompleteFile::EIncompleteFile(const std::string& path, const std::string& backupPath)
    : EWriteError("Stream write error: " + path + " may be incomplete; restore it from " + backupPath) {}
