#pragma once

#include <sys/types.h>

#include <string>

// What the shared POSIX layer leaves to each system's own folder (files/linux/ for Linux), because POSIX names
// no call for it. Besides these functions, that folder defines three members of the shared headers:
// SystemPlatform::ExecutablePath (platform.h), FileIo::RenameWithoutReplacing and FileIo::Reserve (file_io.h).

// Gives the open file `to` exactly the extended attributes of the file at `from`, access control lists the
// system keeps as attributes included: every one from has, and none it lacks (such as those a new file's folder
// gave it). True when done, or when neither file system keeps any; false when one could not be read, given or
// taken away.
bool CopyExtendedAttributes(const std::string& from, int to);

// Gives the open file `to` the access control list of the file at `from`, where the system keeps one as an
// attribute, or, where from has none beyond its mode, takes away any that `to` has. True when done; false when
// it could not be read, given or taken away.
bool CopyAccessControlList(const std::string& from, int to);

// A new file in folder ("." for the working folder), open for writing with mode, that has no name until
// NameUnnamedFile gives it one; -1 where the system or the file system has no such files, and the caller then
// creates a named one.
int CreateUnnamedFile(const std::string& folder, mode_t mode);

// Gives the unnamed file open as fd the new name `name`; false with errno set (EEXIST: the name is taken).
bool NameUnnamedFile(int fd, const std::string& name);
