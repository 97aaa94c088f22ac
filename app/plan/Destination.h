#ifndef DESTINATION_H
#define DESTINATION_H

#include <string>

struct Failure;

/// What one export writes, and where.
struct Destination {
  std::string module;
  /// A path, or "-" for standard output.
  std::string output;
  bool compressed = false;
};

/// The module and the output of one export. `output` is the path asked
/// for, or empty: then `beside` with its extension replaced by the
/// module's. A named module gives that extension; otherwise the output's
/// extension chooses the module, ".svgz" (a module's extension and "z")
/// that module compressed. False with the failure.
bool chooseDestination(const std::string& named_module, bool gzip, const std::string& beside,
                       const std::string& output, Destination& to, Failure& failure);

#endif
