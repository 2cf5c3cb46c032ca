/*
 * Starts ffmpeg with one end of a socket pair as its input and output, and sends raw frames into
 * the other. Finish ends the input, waits until the child has closed its end, and takes its exit
 * status. An encoder destroyed without a successful Finish kills a child that is still unwaited
 * for and removes the file.
 */
#include "services/video/FfmpegEncoder.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

namespace Pelmar::Services {
namespace {

// Holds for each single send or recv, not for the whole video.
constexpr timeval kPatience{.tv_sec = 10, .tv_usec = 0};
constexpr char kNotWritten[] = "The video couldn't be saved.";

// Raw video has no header, so size, pixel format and rate must be given before the input. The
// "file:" prefix keeps a colon in the path from being read as a protocol, and yuv420p is why sizes
// must be even.
std::vector<std::string> CommandLine(const std::string& program, const std::filesystem::path& file,
                                     VideoFormat format) {
  // clang-format off
  return {program, "-loglevel", "error", "-y",
          "-f", "rawvideo", "-pixel_format", "rgba", "-video_size", fmt::format("{}x{}", format.width, format.height),
          "-framerate", std::to_string(format.framesPerSecond), "-i", "pipe:0",
          "-c:v", "libx264", "-preset", "veryfast", "-crf", "21", "-threads", "2", "-pix_fmt", "yuv420p",
          "-movflags", "+faststart", "-f", "mp4", "file:" + file.string()};
  // clang-format on
}

/// Returns an errno value. The child holds `channel` as its input and its output, so its end can be read from there.
int Spawn(pid_t& child, std::vector<std::string> words, int channel) {
  // These point into `words`, which is this function's own copy and outlives the spawn. The list
  // must end with a null.
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made here stay open in the new program, while the socket's own descriptors close on
  // exec.
  posix_spawn_file_actions_adddup2(&actions, channel, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, channel, STDOUT_FILENO);
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error;
}

bool ExitsWell(pid_t child) {
  int status = -1;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Zero means a normal exit with code 0. Death by a signal, or a failed wait that leaves -1,
  // counts as failure.
  return status == 0;
}

}  // namespace

FfmpegEncoder::FfmpegEncoder(const std::filesystem::path& file, VideoFormat videoFormat, const std::string& program)
    : output(file), format(videoFormat) {
  std::error_code noFolder;
  std::filesystem::create_directories(file.parent_path(), noFolder);
  // A socket, because writing to a pipe whose reader has died would kill the game.
  int ends[2];
  if (noFolder || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw VideoError(kNotWritten);
  const int error = Spawn(child, CommandLine(program, file, format), ends[1]);
  // If the game kept this end open too, Finish would never see the child's end close.
  close(ends[1]);
  if (error != 0) {
    // The destructor doesn't run when a constructor throws, so this end is closed by hand.
    close(ends[0]);
    throw VideoError(error == ENOENT ? "Videos need the program ffmpeg, which isn't installed." : kNotWritten);
  }
  feed = ends[0];
  for (const int option : {SO_SNDTIMEO, SO_RCVTIMEO})
    setsockopt(feed, SOL_SOCKET, option, &kPatience, sizeof kPatience);
}

FfmpegEncoder::~FfmpegEncoder() {
  if (child != 0) {
    // Killed and waited for before the file is removed, so that the child can't go on writing it
    // and leaves no zombie.
    kill(child, SIGKILL);
    ExitsWell(child);
  }
  close(feed);
  std::error_code ignored;
  if (!finished) std::filesystem::remove(output, ignored);
}

void FfmpegEncoder::AddFrame(const Engine::Image& frame) {
  if (frame.width != format.width || frame.height != format.height) throw VideoError(kNotWritten);
  for (std::size_t done = 0; done < frame.pixels.size();) {
    // A send may take only part of a frame: if 200,000 bytes went, the next one starts at byte
    // 200,000. Without MSG_NOSIGNAL a dead child would raise SIGPIPE here.
    const ssize_t sent = send(feed, &frame.pixels[done], frame.pixels.size() - done, MSG_NOSIGNAL);
    if (sent < 0 && errno != EINTR) throw VideoError(kNotWritten);
    if (sent > 0) done += static_cast<std::size_t>(sent);
  }
}

void FfmpegEncoder::Finish() {
  // Closes only the sending direction. The child sees the end of its input and completes the file,
  // while its end can still be watched.
  shutdown(feed, SHUT_WR);
  char unused = 0;
  // Anything the child prints is dropped, and 0 means that it has closed its end.
  while (const ssize_t got = recv(feed, &unused, 1, 0)) {
    if (got < 0 && errno != EINTR) throw VideoError(kNotWritten);
  }
  // Set to 0 so that the destructor doesn't signal a process id that has already been given back.
  finished = child != 0 && ExitsWell(std::exchange(child, 0));
  if (!finished) throw VideoError(kNotWritten);
}

}  // namespace Pelmar::Services
