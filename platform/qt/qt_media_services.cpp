/*
 * Each request makes a new backend that the caller owns; only players are handed the start-up
 * hold, recorders just their name.
 */
#include "platform/qt/qt_media_services.h"

#include "platform/qt/qt_player_backend.h"
#include "platform/qt/qt_recorder_backend.h"

namespace qthost {

// With a null hold, a player's open() never defers its pipeline.
QtMediaServices::QtMediaServices(StartUpHold* hold) : hold_(hold) {}

std::unique_ptr<media::PlayerBackend> QtMediaServices::createPlayer(std::string_view name) {
    return std::make_unique<QtPlayerBackend>(std::string(name), hold_);
}

std::unique_ptr<media::RecorderBackend> QtMediaServices::createRecorder(std::string_view name) {
    return std::make_unique<QtRecorderBackend>(std::string(name));
}

}  // namespace qthost
