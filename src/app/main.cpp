// The game's entry point: the working directory is the game folder (GDF/, SE/ and save/ beside it).
#include "app/shell.h"

int main() { return Main(); }
