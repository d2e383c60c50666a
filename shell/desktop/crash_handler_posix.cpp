/*
 * Writes the crash report on POSIX systems. install_crash_handler does the work a signal handler
 * may not do: it builds the LOCALAPPDATA log path into a fixed buffer, gives handlers a stack of
 * their own, registers on_fatal_signal for the five fatal signals and sets the terminate handler.
 * On a signal, the handler formats "PANIC: fatal signal NAME (N)" into a stack buffer, adding the
 * fault address when the kernel raised the fault. It hands the line to write_crash_report and
 * raises the signal again. write_crash_report writes only the first report of a run, to panic.txt
 * and to the prepared log path.
 */
#include "shell/desktop/crash_handler.h"
#include "shell/desktop/crash_report_writer.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

namespace norva::desktop {

namespace {

// Everything the signal handler touches is prepared beforehand; inside it only open, write,
// close, sigaction and raise run.
char g_panic_log_path[4096];
// Set by the first report, so a later one is dropped: a second signal, or a terminate after a
// signal.
volatile sig_atomic_t g_reported = 0;
// 64 KiB the handler runs on through SA_ONSTACK, so a stack overflow can still be reported.
alignas(16) char g_alternate_stack[64 * 1024];

// The signals install_crash_handler hooks; signal_name names the same five.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// O_TRUNC makes each report replace the file's earlier content. The loop repeats because write may
// take fewer bytes than asked, and it stops on an error or on zero progress. A file that cannot be
// opened is skipped without notice.
void write_whole(const char* path, const char* text, std::size_t length) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  while (length > 0) {
    const ssize_t written = ::write(fd, text, length);
    if (written <= 0) break;
    text += written;
    length -= static_cast<std::size_t>(written);
  }
  ::close(fd);
}

const char* signal_name(int signal_number) {
  switch (signal_number) {
    case SIGSEGV:
      return "SIGSEGV";
    case SIGBUS:
      return "SIGBUS";
    case SIGFPE:
      return "SIGFPE";
    case SIGILL:
      return "SIGILL";
    case SIGABRT:
      return "SIGABRT";
    default:
      return "?";
  }
}

// Appends `text` to `buffer` at `used`, never past `capacity` - 1.
void append(char* buffer, std::size_t capacity, std::size_t& used, const char* text) {
  while (*text != '\0' && used + 1 < capacity) buffer[used++] = *text++;
  // Terminates the buffer even when nothing more fit, so capacity must be at least 1.
  buffer[used] = '\0';
}

// Decimal formatting without library calls. The magnitude is negated in unsigned arithmetic, so
// the most negative long converts without overflow. Digits are collected least significant first
// and then reversed: 123 gives "321", reversed to "123".
void append_number(char* buffer, std::size_t capacity, std::size_t& used, long value) {
  char digits[24];
  int count = 0;
  unsigned long magnitude =
      value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  do {
    digits[count++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0 && count < 23);
  if (value < 0) append(buffer, capacity, used, "-");
  char reversed[24];
  for (int i = 0; i < count; ++i) reversed[i] = digits[count - 1 - i];
  reversed[count] = '\0';
  append(buffer, capacity, used, reversed);
}

// Everything is built in a 160-byte stack buffer, and append clips the text at that size.
void on_fatal_signal(int signal_number, siginfo_t* info, void*) {
  char line[160];
  std::size_t used = 0;
  line[0] = '\0';
  append(line, sizeof line, used, "PANIC: fatal signal ");
  append(line, sizeof line, used, signal_name(signal_number));
  append(line, sizeof line, used, " (");
  append_number(line, sizeof line, used, signal_number);
  append(line, sizeof line, used, ")");
  // Only a fault the kernel raised has a meaningful address.
  if (info != nullptr && info->si_code > 0 && signal_number != SIGABRT) {
    // Fixed width, zero-padded: two hex digits per pointer byte, filled from the last digit
    // backwards.
    append(line, sizeof line, used, " at address 0x");
    char hex[2 * sizeof(void*) + 1];
    auto address = reinterpret_cast<unsigned long>(info->si_addr);
    // Example on a 64-bit build: address 0x1f gives "000000000000001f".
    for (int i = static_cast<int>(sizeof hex) - 2; i >= 0; --i) {
      hex[i] = "0123456789abcdef"[address & 0xF];
      address >>= 4;
    }
    hex[sizeof hex - 1] = '\0';
    append(line, sizeof line, used, hex);
  }
  append(line, sizeof line, used, "\n");
  // `used` leaves out the terminator, so only the text is written.
  write_crash_report(line, used);
  // The handler was installed with SA_RESETHAND: raising again ends the process the usual way.
  raise(signal_number);
}

}  // namespace

// Called from the signal handler and from the terminate path alike.
void write_crash_report(const char* text, std::size_t length) {
  if (g_reported) return;
  g_reported = 1;
  write_whole(kPanicFileName, text, length);
  if (g_panic_log_path[0] != '\0') write_whole(g_panic_log_path, text, length);
}

// The path is built here with std::string because the handler cannot allocate. A path that does
// not fit the buffer leaves it empty, and then only panic.txt is written.
void install_crash_handler() {
  g_panic_log_path[0] = '\0';
  if (const char* local = std::getenv("LOCALAPPDATA"); local != nullptr && *local != '\0') {
    const std::string path = std::string(local) + "/" + kPanicLogFileName;
    if (path.size() < sizeof g_panic_log_path) {
      std::memcpy(g_panic_log_path, path.c_str(), path.size() + 1);
    }
  }

  // A stack overflow leaves no stack for the handler: give it its own.
  stack_t alternate{};
  alternate.ss_sp = g_alternate_stack;
  alternate.ss_size = sizeof g_alternate_stack;
  sigaltstack(&alternate, nullptr);

  struct sigaction action {};
  action.sa_sigaction = on_fatal_signal;
  // SA_SIGINFO supplies siginfo for the address. SA_RESETHAND restores the default action, so the
  // re-raise ends the process. SA_ONSTACK selects the alternate stack.
  action.sa_flags = SA_SIGINFO | SA_RESETHAND | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : kFatalSignals) sigaction(signal_number, &action, nullptr);

  // Uncaught exceptions reach report_uncaught_exception, which shares the once-per-run guard.
  std::set_terminate(report_uncaught_exception);
}

}  // namespace norva::desktop
