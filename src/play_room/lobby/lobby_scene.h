#pragma once

/// The play room, "05.Lobby".
void BuildLobbyScene();
