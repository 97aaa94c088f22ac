#ifndef EXPORTPLAN_H
#define EXPORTPLAN_H

#include <string>
#include <vector>

#include "Destination.h"

struct Failure;
struct Options;

/// One export of a run: an input ("-": standard input) and where it goes.
struct PlannedExport {
  std::string input;
  Destination to;
};

/// The exports the command line asks for, one per input in the order
/// given, checked as a whole before anything is read or written: each
/// input's module and output, the module's parameters, no two outputs in
/// one place and no output in an input's place. Without -o an output goes
/// beside its input, or to standard output when the input is standard
/// input or no regular file; -o DIR/ puts each into that folder, made
/// once the plan holds when it is not there yet (its parent must be). False,
/// with the failure, when no export may start: of several checks that fail,
/// the worst (1 outranks 2), the first of equals, so that the exit status
/// is the same whatever order the checks and the inputs come in.
bool planExports(const Options& options, std::vector<PlannedExport>& plan, Failure& failure);

#endif
