#ifndef REPLACEDFILE_H
#define REPLACEDFILE_H

#include <memory>
#include <string>

#include "DescriptorBuffer.h"
#include "Output.h"

/// A regular file, or a name with nothing there yet, written all or
/// nothing: the document goes to a temporary file beside the file it
/// replaces, is synced, and takes the file's place by rename only when
/// complete. A symbolic link stays a link: the file it leads to (made if the
/// link dangles) is the one replaced, in that file's folder. An existing
/// file's mode is kept.
class ReplacedFile : public Output {
public:
  ReplacedFile(std::string path, bool compressed);
  ~ReplacedFile() override;

protected:
  std::string where() const override { return _path; }
  OutputBuffer* prepare(std::string& problem) override;
  bool place(std::string& problem) override;

private:
  bool findTarget(std::string& problem);
  bool createTemporary(std::string& problem);
  bool giveMode(std::string& problem);
  bool completeTemporary(std::string& problem);
  void discard();

  std::string _path;
  /// The file that is replaced: _path with symbolic links followed.
  std::string _target;
  int _fd = -1;
  std::unique_ptr<DescriptorBuffer> _buffer;
};

#endif
