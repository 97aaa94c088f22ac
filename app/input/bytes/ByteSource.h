#ifndef BYTESOURCE_H
#define BYTESOURCE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The bytes of an input, read front to back in pieces.
class ByteSource {
public:
  virtual ~ByteSource();
  /// Up to size bytes into buffer: how many, 0 at the end, -1 on a fault
  /// that problem() then describes.
  virtual ptrdiff_t read(char* buffer, size_t size) = 0;
  virtual std::string problem() const = 0;
  /// The errno of the system call that the fault came from; 0 for none.
  virtual int errorNumber() const { return 0; }
  /// How many bytes the source gives in all, when it knows beforehand; 0 otherwise.
  virtual uint64_t sizeHint() const { return 0; }
};

/// A file, read through its descriptor without a copy of its own.
class FileSource : public ByteSource {
public:
  FileSource() = default;
  ~FileSource() override;
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  /// False with problem() set when the file cannot be opened.
  bool open(const std::string& path);
  /// Reads the program's standard input, which stays open after; false
  /// with problem() set when the program has none.
  bool openStandardInput();
  ptrdiff_t read(char* buffer, size_t size) override;
  std::string problem() const override { return _problem; }
  int errorNumber() const override { return _error; }
  /// The size of a regular file.
  uint64_t sizeHint() const override { return _size; }

private:
  /// Keeps the fault of the call that failed with error; false.
  bool fail(int error);

  int _fd = -1;
  uint64_t _size = 0;
  bool _owned = true;
  std::string _problem;
  int _error = 0;
};

/// Bytes already in memory.
class MemorySource : public ByteSource {
public:
  explicit MemorySource(std::string_view bytes) : _rest(bytes) {}
  ptrdiff_t read(char* buffer, size_t size) override;
  std::string problem() const override { return {}; }
  uint64_t sizeHint() const override { return _size; }

private:
  std::string_view _rest;
  uint64_t _size = _rest.size();
};

#endif
