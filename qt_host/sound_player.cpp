#include "qt_host/sound_player.h"

#include <canberra.h>

#include <filesystem>

namespace vexio::inline qt_host {

namespace {
// One id for every sound, so cancelling it stops whatever plays.
constexpr std::uint32_t kSoundId = 1;
}  // namespace

SoundPlayer::~SoundPlayer() {
    if (context_) ca_context_destroy(context_);
}

bool SoundPlayer::open() {
    if (context_) return true;
    if (failed_) return false;
    if (ca_context_create(&context_) != CA_SUCCESS) {
        context_ = nullptr;
        failed_ = true;
        return false;
    }
    ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "Vexio!", CA_PROP_APPLICATION_ID,
                            "vexio", nullptr);
    if (ca_context_open(context_) != CA_SUCCESS) {
        ca_context_destroy(context_);
        context_ = nullptr;
        failed_ = true;
        return false;
    }
    return true;
}

void SoundPlayer::play(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return;
    if (!open()) return;
    ca_context_cancel(context_, kSoundId);
    ca_proplist* props = nullptr;
    if (ca_proplist_create(&props) != CA_SUCCESS) return;
    ca_proplist_sets(props, CA_PROP_MEDIA_FILENAME, path.c_str());
    ca_proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    // The user may replace the files in the data directory at any time.
    ca_proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    ca_context_play_full(context_, kSoundId, props, nullptr, nullptr);
    ca_proplist_destroy(props);
}

}  // namespace vexio::inline qt_host
