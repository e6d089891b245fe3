/*
 * Writes a requested resolution to the record and the camera together, so the two agree
 * afterwards.
 */
#include "platform/recording_app_services.h"

namespace pa {

void RecordingAppServices::SetResolution(int width, int height, bool full_screen) {
  record_.width = width;
  record_.height = height;
  record_.full_screen = full_screen;
  camera_.design_width = width;
  camera_.design_height = height;
}

}  // namespace pa
