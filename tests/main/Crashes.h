#pragma once

/// Makes a crash end the program with a failure that names the running test and the exception.
///
/// Under Wine a process that has started and joined any thread, as the watchdog does for every test, ends with exit
/// code 0 when it dies of an unhandled exception; a crash would pass for success, and the tests after it never run
/// unseen. The exit code is the exception's code. A crash in our own code is reported as it happens, before any handler
/// can swallow it: Wine's dispatch of a timer's callback ignores a bad read.
void ReportCrashes();
