// A read-only folder on Windows: the read-only attribute of a folder does not stop files being made in it, and
// an access list that would is more than these tests need, so `works` stays false and the test that needs it
// skips itself with its reason.
#include "support/read_only_dir.h"

ReadOnlyDirectory::ReadOnlyDirectory(const std::string &dir) : dir(dir) {}

ReadOnlyDirectory::~ReadOnlyDirectory() {}

bool ReadOnlyDirectory::CanCreateFile() { return true; }
