#pragma once

#include <string>

// Gives the open file `to` every extended attribute of the file at `from`, POSIX access control lists (kept
// as the attribute system.posix_acl_access) included. True when all were given, or when from's file system
// keeps none; false when one could not be read or given.
bool CopyExtendedAttributes(const std::string& from, int to);

// Gives the open file `to` the POSIX access control list of the file at `from` (its attribute
// system.posix_acl_access). True when given, or when from has none beyond its mode; false when it could not be
// read or given.
bool CopyAccessControlList(const std::string& from, int to);
