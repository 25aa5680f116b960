// POSIX systems let any program with the rights read, replace or delete a file another one holds open: there is no
// hold to make, so `works` stays false and the test that needs it skips itself with its reason.
#include "support/held_file.h"

HeldFile::HeldFile(const std::string &path) {}

HeldFile::~HeldFile() {}
