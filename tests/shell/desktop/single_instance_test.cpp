/*
 * Tests the single-instance lock, which is built on a Unix domain socket: where its path is
 * placed, how a second start hands over to the first, and how stale or foreign files at that path
 * are treated. acquire gives Primary to the first instance, HandedOver when another instance
 * already listens, and Alone when the socket cannot be used. After listen, the primary runs its
 * callback once for each start handed over to it.
 */
#include "shell/desktop/single_instance.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <thread>

#include "tests/support/temp_folder.h"

namespace norva::desktop {
namespace {

using namespace std::chrono_literals;
using norva::testing::TempFolder;

TEST(SingleInstance, SocketPathPrefersTheRuntimeFolder) {
  const auto with = [](std::optional<std::string> runtime) {
    return [runtime](const char* name) -> std::optional<std::string> {
      // The lookup returns the given value only for XDG_RUNTIME_DIR and nothing for any other
      // variable.
      return std::string(name) == "XDG_RUNTIME_DIR" ? runtime : std::nullopt;
    };
  };
  EXPECT_EQ(instance_socket_path(with("/run/user/7"), "/data"),
            "/run/user/7/com.brenlow.norvacalculator.sock");
  EXPECT_EQ(instance_socket_path(with(std::nullopt), "/data"), "/data/instance.sock");
  // An empty runtime variable counts as unset, so the path falls back to the data folder.
  EXPECT_EQ(instance_socket_path(with(""), "/data"), "/data/instance.sock");
}

TEST(SingleInstance, SecondStartHandsOverToTheFirst) {
  TempFolder folder;
  const auto path = folder / "instance.sock";
  std::atomic<int> activations = 0;
  {
    SingleInstance first(path);
    ASSERT_EQ(first.acquire(), SingleInstance::Role::Primary);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    // The socket file must be readable and writable by its owner only.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    first.listen([&] { ++activations; });
    for (int i = 0; i < 2; ++i) {
      SingleInstance later(path);
      EXPECT_EQ(later.acquire(), SingleInstance::Role::HandedOver);
    }
    // This is checked right after the loop with no wait, so each hand-over must finish only after
    // the primary's callback has run.
    EXPECT_EQ(activations, 2);
  }
  // Destroying the primary instance removes its socket file.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(SingleInstance, HandOverQueuedBeforeListeningIsAnswered) {
  TempFolder folder;
  const auto path = folder / "instance.sock";
  SingleInstance first(path);
  ASSERT_EQ(first.acquire(), SingleInstance::Role::Primary);
  std::atomic<int> activations = 0;
  std::thread later([&] {
    SingleInstance second(path);
    EXPECT_EQ(second.acquire(), SingleInstance::Role::HandedOver);
  });
  // The pause gives the second start time to connect before listen is called. Its hand-over then
  // waits in the queue until the first instance starts listening.
  std::this_thread::sleep_for(200ms);
  first.listen([&] { ++activations; });
  later.join();
  EXPECT_EQ(activations, 1);
}

TEST(SingleInstance, StaleSocketFromACrashIsReplaced) {
  TempFolder folder;
  const auto path = folder / "instance.sock";
  // A socket file nobody listens on, as a killed instance leaves it.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);

  SingleInstance instance(path);
  EXPECT_EQ(instance.acquire(), SingleInstance::Role::Primary);
}

TEST(SingleInstance, ForeignFilesAndOverlongPathsAreLeftAlone) {
  TempFolder folder;
  const auto path = folder / "instance.sock";
  std::ofstream(path) << "not a socket";
  SingleInstance instance(path);
  // A regular file at the path is neither removed nor overwritten. acquire gives Alone and sets an
  // error message.
  EXPECT_EQ(instance.acquire(), SingleInstance::Role::Alone);
  EXPECT_FALSE(instance.error().empty());
  std::ifstream kept(path);
  std::string content;
  std::getline(kept, content);
  EXPECT_EQ(content, "not a socket");

  // The path is longer than sockaddr_un::sun_path can hold, so no socket is made and the result is
  // Alone.
  SingleInstance overlong(folder.path() / std::string(200, 'x'));
  EXPECT_EQ(overlong.acquire(), SingleInstance::Role::Alone);
}

}  // namespace
}  // namespace norva::desktop
