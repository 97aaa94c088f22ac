/*
 * Hands the arguments after the program's name to runApplication and returns its result.
 */
#include <string>
#include <vector>

#include "command/Application.h"

int main(int argc, char** argv) { return runApplication(std::vector<std::string>(argv + 1, argv + argc)); }
