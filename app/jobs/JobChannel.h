#ifndef JOBCHANNEL_H
#define JOBCHANNEL_H

#include <string>

#include "failures/Failure.h"
#include "failures/Warning.h"

/// What a job running in a process of its own sends the program over a
/// pipe: its module's progress, its warnings and its failure, as records
/// in the order they were sent, each value whole.
namespace job_channel {

struct Record {
  enum class Kind : char { Progress = 'P', Warning = 'W', Failure = 'F' };
  Kind kind = Kind::Progress;
  /// Of progress: the module's comment and its counts.
  std::string comment;
  int step = 0;
  int max_step = 0;
  ::Warning warning;
  ::Failure failure;
};

/// The bytes of one record of each kind.
std::string encodedProgress(const std::string& comment, int step, int max_step);
std::string encoded(const Warning& warning);
std::string encoded(const Failure& failure);

/// Takes the first complete record out of the bytes received so far;
/// false while none is complete. A record that does not decode is dropped.
bool takeRecord(std::string& received, Record& record);

/// Writes all of bytes to fd; false when it cannot.
bool writeAll(int fd, const std::string& bytes);

}  // namespace job_channel

#endif
