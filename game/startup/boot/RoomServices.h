#pragma once
// Installs the foundation rooms' seams (sound clips, platform sound, sound
// settings, reward grants, effects, pictures) over the start-up services, so
// whatever the owners put into those services reaches the rooms.

namespace Tolvane {

void InstallRoomServices();

}  // namespace Tolvane
