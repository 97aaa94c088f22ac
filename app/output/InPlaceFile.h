#ifndef INPLACEFILE_H
#define INPLACEFILE_H

#include <string>

#include "DescriptorOutput.h"

/// Something at the path that is not a regular file (a named pipe, a
/// device, a socket, a folder): opened as it is and written in place, never
/// replaced; opening fails where the object takes no writes.
class InPlaceFile : public DescriptorOutput {
public:
  InPlaceFile(std::string path, bool compressed);
  ~InPlaceFile() override;

protected:
  std::string where() const override { return _path; }
  OutputBuffer* prepare(std::string& problem) override;
  bool place(std::string& problem) override;

private:
  std::string _path;
  int _fd = -1;
};

#endif
