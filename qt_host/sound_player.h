#pragma once

#include <string>

struct ca_context;

namespace vexio::inline qt_host {

// Short feedback sounds through libcanberra: each sound replaces the one
// playing, plays in the background and fails silently. The sound system is
// opened at the first sound so that start-up does not wait for it.
class SoundPlayer {
  public:
    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    void play(const std::string& path);

  private:
    bool open();

    ca_context* context_ = nullptr;
    bool failed_ = false;
};

}  // namespace vexio::inline qt_host
