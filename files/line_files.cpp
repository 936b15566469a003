#include "files/line_files.h"

#include "files/read_file.h"
#include "files/safe_write.h"

void LoadFromFile(TStrings& lines, const std::string& path) { lines.SetText(ReadFileBytes(path, NulByte::IsNotText)); }

void SaveToFile(const TStrings& lines, const std::string& path, FileIo& io) { WriteFileSafely(path, lines.Text(), io); }
