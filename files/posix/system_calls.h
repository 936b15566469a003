#pragma once

#include <sys/types.h>

#include <string>

// What the shared POSIX layer leaves to each system's own folder (files/linux/ for Linux), because POSIX names
// no call for it. Besides these functions, that folder defines three members of the shared headers:
// SystemPlatform::ExecutablePath (platform.h), FileIo::RenameWithoutReplacing and FileIo::Reserve (file_io.h).

// Gives the open file `to` every extended attribute of the file at `from`, access control lists the system
// keeps as attributes included. True when all were given, or when from's file system keeps none; false when one
// could not be read or given.
bool CopyExtendedAttributes(const std::string& from, int to);

// Gives the open file `to` the access control list of the file at `from`, where the system keeps one as an
// attribute. True when given, or when from has none beyond its mode; false when it could not be read or given.
bool CopyAccessControlList(const std::string& from, int to);

// A new file in folder ("." for the working folder), open for writing with mode, that has no name until
// NameUnnamedFile gives it one; -1 where the system or the file system has no such files, and the caller then
// creates a named one.
int CreateUnnamedFile(const std::string& folder, mode_t mode);

// Gives the unnamed file open as fd the new name `name`; false with errno set (EEXIST: the name is taken).
bool NameUnnamedFile(int fd, const std::string& name);
