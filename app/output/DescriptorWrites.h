#ifndef DESCRIPTORWRITES_H
#define DESCRIPTORWRITES_H

#include <cstddef>

/// Writes every byte, through partial writes, EINTR and EAGAIN (waiting
/// until a non-blocking descriptor takes more); 0, or the errno of the
/// call that failed.
int writeAll(int fd, const char* data, size_t size);

/// Starts the writing of what a regular file holds to its disk, without
/// waiting, so that a sync later finds less left to do; nothing for other
/// descriptors, and a failure shows at that sync.
void startWriteback(int fd);

/// fsync when the descriptor is a regular file (pipes and devices have
/// nothing to sync); 0, or the errno of the call that failed.
int syncIfRegular(int fd);

#endif
