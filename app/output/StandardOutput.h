#ifndef STANDARDOUTPUT_H
#define STANDARDOUTPUT_H

#include <string>

#include "DescriptorOutput.h"

/// A descriptor the program was started with: standard output, or the one
/// that /dev/stdout or /dev/fd/N names. Written where it stands (its offset,
/// its append mode), never reopened.
class StandardOutput : public DescriptorOutput {
public:
  /// where: what a failure names, e.g. "to standard output".
  StandardOutput(int fd, std::string where, bool compressed);

protected:
  std::string where() const override { return _where; }
  OutputBuffer* prepare(std::string& problem) override;
  bool place(std::string& problem) override { return writeDocument(_fd, problem); }

private:
  int _fd;
  std::string _where;
};

#endif
