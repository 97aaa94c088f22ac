#ifndef SYSTEMCAUSE_H
#define SYSTEMCAUSE_H

#include <string>

/// The system's words for an errno value, as the C locale has them
/// ("No space left on device"), whatever locale the process was given:
/// messages are the same bytes under every LANG and LC_ALL.
std::string systemCause(int error);

/// The same for a signal ("Broken pipe").
std::string signalCause(int signal_number);

/// The same for the last failure of dlopen(); "unknown" when none is recorded.
std::string loaderCause();

#endif
