/*
 * Passes the command line to Trevalo::Program::Main and returns its result as the exit code.
 */
#include "App/Trevalo/Program.h"

int main(int argc, char** argv) { return Trevalo::Program::Main(argc, argv); }
